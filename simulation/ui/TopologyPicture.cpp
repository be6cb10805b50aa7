/*
 * Paints a fixed network picture and tracks which host zone the pointer is over. paintEvent draws
 * the cables first, then the routers and switches with their captions, then the hosts, all from
 * constant pixel positions, so device bodies cover the cable ends. The host labels are child
 * QLabels laid across the bottom of each zone in kHostZones. mouseMoveEvent turns the pointer into
 * zone units, asks hostAt for the host name, recolours the labels through markHost and emits
 * hostHovered; the handShown_ flag that markHost sets then decides whether a click is reported.
 */
#include "simulation/ui/TopologyPicture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/QtText.h"
#include "simulation/TopologyZones.h"

namespace quarnell {

namespace {

constexpr QColor kBackdrop{250, 251, 254};
constexpr QColor kCable{120, 130, 150};
constexpr QColor kSerial{196, 72, 60};
constexpr QColor kDevice{38, 98, 170};
constexpr QColor kDeviceDark{24, 66, 120};
constexpr QColor kScreen{214, 232, 250};
constexpr QColor kCaption{70, 78, 94};
constexpr QColor kLabelIdle{0, 0, 0};
constexpr QColor kLabelHot{220, 0, 0};

constexpr int kLabelHeight = 16;

// Zone bounds are held in hostAt's units; dividing by kTwipsPerPixel gives widget pixels, the
// reverse of the multiplication in mouseMoveEvent.
QRectF zoneRect(const HostZone& zone) {
    return QRectF(QPointF(zone.left, zone.top) / kTwipsPerPixel,
                  QPointF(zone.right, zone.bottom) / kTwipsPerPixel);
}

// The host icon stands in the upper part of its zone, its label below it.
QPointF hostTop(const HostZone& zone) {
    const QRectF area = zoneRect(zone);
    // The monitor's top centre sits 6 pixels below the zone's top edge.
    return {area.center().x(), area.top() + 6};
}

// The routers and switches, in picture pixels: three routers joined by serial lines, each with
// a switch below it that serves two of the hosts.
// Each caption stands beside its device, clear of the cables.
enum class Side { Left, Right, Above };
struct Device {
    QPointF centre;
    const char* name;
    Side side;
};
// Router_2 stands above the middle; Routers 1 and 3 share its switch's height of 112, so the
// serial lines slope down to them.
constexpr Device kRouters[] = {{{84, 112}, "Router_1", Side::Left},
                               {{240, 44}, "Router_2", Side::Above},
                               {{397, 112}, "Router_3", Side::Right}};
constexpr Device kSwitches[] = {{{84, 205}, "Switch_1", Side::Left},
                                {{240, 112}, "Switch_2", Side::Right},
                                {{397, 205}, "Switch_3", Side::Right}};

// The body path runs down the left side, along the lower half of an ellipse (start 180°, sweep
// 180°), and up the right side; the lighter lid ellipse is drawn afterwards so it covers the
// body's top edge.
void drawRouter(QPainter& painter, QPointF centre) {
    const QRectF body(centre.x() - 22, centre.y() - 10, 44, 20);
    painter.setPen(QPen(kDeviceDark, 1.2));
    painter.setBrush(kDevice);
    QPainterPath cylinder;
    cylinder.moveTo(body.left(), body.top());
    cylinder.lineTo(body.left(), body.bottom());
    cylinder.arcTo(QRectF(body.left(), body.bottom() - 6, body.width(), 12), 180, 180);
    cylinder.lineTo(body.right(), body.top());
    cylinder.closeSubpath();
    painter.drawPath(cylinder);
    painter.setBrush(kDevice.lighter(125));
    painter.drawEllipse(QRectF(body.left(), body.top() - 6, body.width(), 12));
    // The four arrows of a router's symbol, across its top.
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF top(centre.x(), body.top());
    painter.drawLine(top + QPointF(-12, -2), top + QPointF(-4, 1));
    painter.drawLine(top + QPointF(12, -2), top + QPointF(4, 1));
    painter.drawLine(top + QPointF(-12, 2), top + QPointF(-4, -1));
    painter.drawLine(top + QPointF(12, 2), top + QPointF(4, -1));
}

void drawSwitch(QPainter& painter, QPointF centre) {
    const QRectF body(centre.x() - 24, centre.y() - 9, 48, 18);
    painter.setPen(QPen(kDeviceDark, 1.2));
    painter.setBrush(kDevice);
    painter.drawRoundedRect(body, 3, 3);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The rows lie 3.5 pixels above and below the centre; the upper row gets direction 1, so its
    // head is at x + 14, and the lower row gets -1, so its head is at x - 14, giving two opposite
    // arrows.
    for (const qreal y : {centre.y() - 3.5, centre.y() + 3.5}) {
        const qreal direction = y < centre.y() ? 1 : -1;
        painter.drawLine(QPointF(centre.x() - 14, y), QPointF(centre.x() + 14, y));
        painter.drawLine(QPointF(centre.x() + 14 * direction, y),
                         QPointF(centre.x() + 10 * direction, y - 2.5));
        painter.drawLine(QPointF(centre.x() + 14 * direction, y),
                         QPointF(centre.x() + 10 * direction, y + 2.5));
    }
}

void drawHost(QPainter& painter, QPointF top) {
    // The monitor is 38 by 27, and the stand and base add 5 pixels each, so a host is 37 pixels
    // tall from its top.
    const QRectF monitor(top.x() - 19, top.y(), 38, 27);
    painter.setPen(QPen(kDeviceDark, 1.2));
    painter.setBrush(kDevice);
    painter.drawRoundedRect(monitor, 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kScreen);
    painter.drawRect(monitor.adjusted(3.5, 3.5, -3.5, -3.5));
    painter.setBrush(kDeviceDark);
    painter.drawRect(QRectF(top.x() - 3, monitor.bottom(), 6, 5));
    painter.drawRoundedRect(QRectF(top.x() - 15, monitor.bottom() + 5, 30, 5), 2, 2);
}

// kGap keeps the caption clear of bodies up to 24 pixels half-wide; for Switch_2 at (240, 112) on
// the right the text box spans x 268 to 348 and y 105 to 119.
void drawCaption(QPainter& painter, const Device& device) {
    constexpr qreal kWidth = 80;
    constexpr qreal kHeight = 14;
    constexpr qreal kGap = 28;
    const QPointF c = device.centre;
    painter.setPen(kCaption);
    switch (device.side) {
        case Side::Left:
            painter.drawText(QRectF(c.x() - kGap - kWidth, c.y() - kHeight / 2, kWidth, kHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(device.name));
            break;
        case Side::Right:
            painter.drawText(QRectF(c.x() + kGap, c.y() - kHeight / 2, kWidth, kHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(device.name));
            break;
        case Side::Above:
            painter.drawText(QRectF(c.x() - kWidth / 2, c.y() - kGap - kHeight, kWidth, kHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, QString::fromLatin1(device.name));
            break;
    }
}

void drawCables(QPainter& painter) {
    painter.setPen(QPen(kSerial, 2));
    painter.drawLine(kRouters[0].centre, kRouters[1].centre);
    painter.drawLine(kRouters[1].centre, kRouters[2].centre);
    painter.setPen(QPen(kCable, 2));
    for (size_t k = 0; k < 3; ++k) painter.drawLine(kRouters[k].centre, kSwitches[k].centre);
    // Hosts 1 and 2 hang off the first switch, 3 and 4 off the second, 5 and 6 off the third.
    for (size_t k = 0; k < kHostZones.size(); ++k) {
        // Each line ends 14 pixels below the monitor's top, inside the monitor, which is painted
        // over it later.
        painter.drawLine(kSwitches[k / 2].centre, hostTop(kHostZones[k]) + QPointF(0, 14));
    }
}

}  // namespace

TopologyPicture::TopologyPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    // Tracking makes move events arrive without a button held, so hovering alone updates the
    // labels.
    setMouseTracking(true);
    // The size is fixed because the zones and drawing positions are absolute.
    setFixedSize(pictureSize());
    for (size_t k = 0; k < lblHost_.size(); ++k) {
        const HostZone& zone = kHostZones[k];
        // The label's text is the zone's host name, which markHost compares with the hovered name.
        auto* label = new QLabel(toQString(zone.host), this);
        label->setObjectName(QStringLiteral("lblHost(%1)").arg(k + 1));
        label->setAlignment(Qt::AlignCenter);
        // Moves over a label pass through to the picture, so hovering stays live across the label
        // strip.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRectF area = zoneRect(zone);
        // Each label spans the whole zone width, kLabelHeight tall, with its bottom 4 pixels above
        // the zone's bottom.
        label->setGeometry(
            QRectF(area.left(), area.bottom() - kLabelHeight - 4, area.width(), kLabelHeight)
                .toAlignedRect());
        lblHost_[k] = label;
    }
    // An empty name starts every label black, with the arrow pointer and clicks ignored.
    markHost(QString());
}

QSize TopologyPicture::pictureSize() { return {480, 340}; }

void TopologyPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kBackdrop);
    drawCables(painter);
    for (const Device& router : kRouters) {
        drawRouter(painter, router.centre);
        drawCaption(painter, router);
    }
    for (const Device& networkSwitch : kSwitches) {
        drawSwitch(painter, networkSwitch.centre);
        drawCaption(painter, networkSwitch);
    }
    for (const HostZone& zone : kHostZones) drawHost(painter, hostTop(zone));
}

void TopologyPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Widget pixels are multiplied into zone units before the lookup; the result is empty over no
    // host.
    const QString host = toQString(hostAt(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel));
    markHost(host);
    emit hostHovered(host);
}

void TopologyPicture::mousePressEvent(QMouseEvent* event) {
    // A click carries no name; it fires only while the last move left the pointer over a host, so
    // listeners use the last hostHovered name.
    if (event->button() == Qt::LeftButton && handShown_) emit hostClicked();
}

void TopologyPicture::markHost(const QString& hostName) {
    for (QLabel* label : lblHost_) {
        QPalette palette = label->palette();
        // Only a label whose text equals the name turns red; all others go back to black.
        palette.setColor(QPalette::WindowText, label->text() == hostName ? kLabelHot : kLabelIdle);
        label->setPalette(palette);
    }
    // handShown_ follows the hovered name being non-empty, and mousePressEvent reads it.
    handShown_ = !hostName.isEmpty();
    setCursor(handShown_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace quarnell
