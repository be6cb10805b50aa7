#include "app/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>

#include "platform/ui/QtText.h"

namespace quarnell {

namespace {

constexpr int kConnectTimeoutMs = 1000;

// One name per folder and account, short enough for a socket path.
QString serverNameFor(const AppFolder& folder) {
    const QByteArray path = toQString(folder.root().string()).toUtf8();
    return QStringLiteral("quarnell-") +
           QString::fromLatin1(
               QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace

SingleInstance::SingleInstance(const AppFolder& folder, QObject* parent)
    : QObject(parent),
      lock_(std::make_unique<FileLock>(folder.resolve(kLockPath), FileLock::Waiting::Not)),
      heldByAnother_(!lock_->held() && lock_->failure() == std::errc::resource_unavailable_try_again),
      serverName_(serverNameFor(folder)) {
    if (lock_->held()) listen();
}

SingleInstance::~SingleInstance() = default;

// A server left behind by a killed program would refuse the name; the lock says it is gone.
void SingleInstance::listen() {
    server_ = new QLocalServer(this);
    QLocalServer::removeServer(serverName_);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            socket->deleteLater();
            emit comeForwardRequested();
        }
    });
}

void SingleInstance::askFirstToComeForward() const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(kConnectTimeoutMs)) socket.disconnectFromServer();
}

}  // namespace quarnell
