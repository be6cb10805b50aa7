#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "util/AppFolder.h"
#include "util/FileLock.h"

class QLocalServer;

namespace quarnell {

// One program per application folder: two writing the same report store and log beside each other
// would each take the other's work for their own. The first holds a lock file in the folder and
// listens; a second one finds the lock held, asks the first to come to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    explicit SingleInstance(const AppFolder& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // False when another program already runs on this folder (a folder that cannot hold the lock
    // file, being read-only, lets every program run: none of them can write there).
    bool isFirst() const { return lock_->held() || !heldByAnother_; }

    // A second program: asks the first to bring its window to the front.
    void askFirstToComeForward() const;

    static constexpr std::string_view kLockPath = "/quarnell.lock";
    static constexpr std::string_view kAlreadyRunningMessage =
        "The program is already running from this folder. Its window has been brought to the "
        "front.";

  signals:
    // Another program was started on this folder: the window should come to the front.
    void comeForwardRequested();

  private:
    void listen();

    std::unique_ptr<FileLock> lock_;
    bool heldByAnother_ = false;
    QString serverName_;
    QLocalServer* server_ = nullptr;
};

}  // namespace quarnell
