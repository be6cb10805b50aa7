/*
 * The header strip: the picture sits in the Image1 label at the strip's left, and the strip fills
 * the rest with the strip colour and the picture's last column. An event filter on the label turns
 * pointer positions into twips, which HeaderLinks checks against its regions. A press opens the
 * region's link through the shell, and a move sets the pointer shape. The links and the shell are
 * held by reference, so they must outlive the strip.
 */
#include "util/ui/HeaderStrip.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/QtText.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The height of the strip when its picture cannot be loaded.
constexpr int kStripHeightWithoutPicture = 70;

float twipsAt(const QMouseEvent* event) {
    // Label pixels times 15: a press at x 20 is checked at 300 twips.
    return static_cast<float>(event->position().x() * HeaderStrip::kTwipsPerPixel);
}

}  // namespace

HeaderStrip::HeaderStrip(AppState& app, Platform& platform, QWidget* parent)
    : HeaderStrip(app.strHeaderImage, app.product.largeHeader, platform.shell, parent) {}

HeaderStrip::HeaderStrip(const std::string& picturePath, const HeaderLinks& links, Shell& shell,
                         QWidget* parent)
    : QWidget(parent), links_(links), shell_(shell), picture_(toQString(picturePath)) {
    setObjectName(QStringLiteral("Picture1"));
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPixmap(picture_);
    // Fixing the label to the picture's size keeps pointer positions inside it equal to picture
    // pixels.
    image1_->setFixedSize(picture_.size());
    image1_->setMouseTracking(true);
    image1_->installEventFilter(this);

    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->hide();

    // A picture that fails to load is a null pixmap, and the strip is then 70 pixels high.
    setFixedHeight(picture_.isNull() ? kStripHeightWithoutPicture : picture_.height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

bool HeaderStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image1_) {
        if (event->type() == QEvent::MouseButtonPress) {
            openHeaderLink(twipsAt(static_cast<QMouseEvent*>(event)));
        } else if (event->type() == QEvent::MouseMove) {
            updateHeaderPointer(twipsAt(static_cast<QMouseEvent*>(event)));
        }
    }
    // The event is passed on, not consumed, so the label still gets it.
    return QWidget::eventFilter(watched, event);
}

void HeaderStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::current().colours().strip);
    // The picture's last column carries on to the right edge, so a wide window shows one strip.
    const int pictureWidth = picture_.width();
    if (pictureWidth > 0 && width() > pictureWidth) {
        // For a 600-wide picture in a 900-wide strip, column 599 is stretched across x 600 to 899.
        painter.drawPixmap(QRect(pictureWidth, 0, width() - pictureWidth, picture_.height()),
                           picture_, QRect(pictureWidth - 1, 0, 1, picture_.height()));
    }
}

void HeaderStrip::openHeaderLink(float x) {
    const int link = links_.linkAt(x);
    // A negative index means no region holds x, and nothing opens.
    if (link >= 0) openWithShell(shell_, links_.url[static_cast<size_t>(link)]);
}

void HeaderStrip::updateHeaderPointer(float x) {
    // WhatsThisCursor is the question-mark pointer. It is set on the label as well, because the
    // pointer is over the label when this runs.
    const QCursor pointer = links_.pointsAtLink(x) ? Qt::WhatsThisCursor : Qt::ArrowCursor;
    setCursor(pointer);
    image1_->setCursor(pointer);
}

}  // namespace quarnell
