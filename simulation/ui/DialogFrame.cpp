/*
 * Helpers that give the simulator's small dialogs a shared frame, named buttons and a
 * console-connection picture. frameFixedDialog is called last, once the dialog's layout exists, to
 * fix its flags, modality and size. dialogButton and okCancelButtons create buttons parented to
 * the dialog, and connectionHeading puts the painted connectionIcon beside a text widget.
 */
#include "simulation/ui/DialogFrame.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace quarnell {

void frameFixedDialog(QDialog& dialog, const char* objectName, const QString& caption) {
    dialog.setObjectName(QLatin1String(objectName));
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setModal(true);
    // layout() is dereferenced, so the dialog's layout must be installed before this call;
    // SetFixedSize then pins the dialog to its layout's size hint.
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* dialogButton(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumWidth(84);
    return button;
}

OkCancel okCancelButtons(QDialog& dialog, const char* okName, const char* cancelName) {
    const OkCancel buttons{dialogButton(QStringLiteral("OK"), okName, &dialog),
                           dialogButton(QStringLiteral("Cancel"), cancelName, &dialog)};
    // Being the default button, OK answers Enter; only Cancel is wired here, so the caller
    // connects OK's clicked signal itself.
    buttons.ok->setDefault(true);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

QBoxLayout* connectionHeading(QWidget* text) {
    // The icon takes the text widget's parent, so the text must already have a parent widget when
    // this is called.
    auto* icon = new QLabel(text->parentWidget());
    icon->setPixmap(connectionIcon(text->devicePixelRatioF()));
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    // Stretch 1 gives the text all spare width while the icon keeps its pixmap size.
    heading->addWidget(text, 1);
    return heading;
}

QPixmap connectionIcon(qreal pixelRatio) {
    constexpr int kSize = 32;
    // The pixmap is made in device pixels and then tagged with the ratio, so it still draws at 32
    // logical pixels and the coordinates below stay logical; a ratio of 2 gives 64 by 64 device
    // pixels.
    QPixmap icon(QSize(kSize, kSize) * pixelRatio);
    icon.setDevicePixelRatio(pixelRatio);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(24, 66, 120), 1.2));
    painter.setBrush(QColor(38, 98, 170));
    painter.drawRoundedRect(QRectF(3, 3, 22, 16), 2, 2);
    painter.setBrush(QColor(214, 232, 250));
    painter.drawRect(QRectF(6, 6, 16, 10));
    painter.setBrush(QColor(24, 66, 120));
    painter.drawRect(QRectF(11, 19, 6, 3));
    painter.drawRoundedRect(QRectF(7, 22, 14, 3), 1, 1);
    painter.setPen(QPen(QColor(196, 72, 60), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath([] {
        // The cable leaves the middle of the monitor's right edge (3 + 22 = 25 across, 3 + 16 / 2
        // = 11 down) and curls to the lower right.
        QPainterPath cable(QPointF(25, 11));
        cable.cubicTo(QPointF(32, 11), QPointF(24, 29), QPointF(30, 29));
        return cable;
    }());
    return icon;
}

}  // namespace quarnell
