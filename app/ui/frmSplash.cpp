#include "app/ui/frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/ui/QtText.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

constexpr int kSplashTickMilliseconds = 1;
// The size of the window when its picture cannot be loaded.
constexpr QSize kSizeWithoutPicture(480, 300);
// How long the loading waits for the window system to put the picture on screen.
constexpr int kScreenPatienceMilliseconds = 500;
// The status line sits on the picture's dark foot, below its last line of text.
constexpr int kStatusLeft = 32;
constexpr int kStatusBottomGap = 26;

}  // namespace

frmSplash::frmSplash(AppState& app, Platform& platform, QWidget* parent)
    : frmSplash(app, platform, kSplashTickMilliseconds, toQString(kLoadingText), parent) {}

frmSplash::frmSplash(AppState& app, Platform& platform, int tickMilliseconds, const QString& status,
                     QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      timer1_(platform.makeTicker()),
      tickMilliseconds_(tickMilliseconds) {
    setObjectName(QStringLiteral("frmSplash"));
    const QPixmap picture(toQString(app.folder.resolve(kPicturePath).string()));
    auto* imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(picture);
    imgLogo->setScaledContents(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgLogo);

    setFixedSize(picture.isNull() ? kSizeWithoutPicture : picture.size());
    auto* lblStatus = new QLabel(status, imgLogo);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    setThemedStyleSheet(*lblStatus, QStringLiteral("color: {onStrip}; background: transparent;"));
    const int statusHeight = lblStatus->sizeHint().height();
    lblStatus->setGeometry(kStatusLeft, height() - kStatusBottomGap - statusHeight / 2,
                           width() - 2 * kStatusLeft, statusHeight);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

frmSplash::~frmSplash() = default;

void frmSplash::startTicking(std::function<void()> onSecondTick) {
    onSecondTick_ = std::move(onSecondTick);
    timer1_->start(tickMilliseconds_, [this] { tick(); });
}

void frmSplash::tick() {
    // A window system that is slow to map the window gets a little while before the work blocks.
    const int patienceTicks = kScreenPatienceMilliseconds / tickMilliseconds_;
    if (ticks_ < 1 || (!pictureOnScreen() && ticks_ < patienceTicks)) {
        ++ticks_;
        return;
    }
    timer1_->stop();
    repaint();
    onSecondTick_();
    close();
}

bool frmSplash::pictureOnScreen() const { return windowHandle() && windowHandle()->isExposed(); }

}  // namespace quarnell
