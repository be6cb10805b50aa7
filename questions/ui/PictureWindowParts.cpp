/*
 * Builds the parts the picture-question windows share: the dialog's name, caption and themed
 * background, a scroll area for the picture, indexed control names and themed command buttons.
 * Colours are read from the current Theme at the time each part is made.
 */
#include "questions/ui/PictureWindowParts.h"

#include <QBoxLayout>
#include <QColor>
#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// Only the few command buttons carry a style sheet: one on the window would restyle every
// statement, box and piece and make opening the window several times slower.
QString commandButtonStyle() {
    return QStringLiteral(
        "QPushButton { background: {strip}; color: {onStrip}; font-weight: bold; border: none;"
        "  border-radius: 5px; padding: 6px 22px; }"
        "QPushButton:hover { background: {stripHover}; }"
        "QPushButton:disabled { background: {primaryDisabled}; }"
        "QPushButton:focus { outline: 2px solid {accent}; }");
}

}  // namespace

void preparePictureWindow(QDialog& window, const QString& name, const QString& caption) {
    window.setObjectName(name);
    window.setWindowTitle(caption);
    // Drops the context-help button that a dialog can show in its title bar.
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fillBackground(window, Theme::current().colours().window);
}

void fillBackground(QWidget& widget, const QColor& colour) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, colour);
    widget.setPalette(colours);
    // Without auto-fill the palette's Window colour is not painted behind the widget.
    widget.setAutoFillBackground(true);
}

QString indexedName(const char* group, size_t index) {
    // For group "picChild" and index 0 this gives "picChild(0)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

QScrollArea* pictureScrollArea(const QString& name, QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(name);
    // Content smaller than the viewport sits at its top left.
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(content);
    // The pieces, boxes and pictures inside take the keyboard; the area follows them.
    area->setFocusPolicy(Qt::NoFocus);
    // The viewport shows the field-border colour around content smaller than itself.
    fillBackground(*area->viewport(), Theme::current().colours().fieldBorder);
    // Both bars get fixed object names, the same in every area.
    area->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    area->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    return area;
}

QSize scrollBarRoom(const QScrollArea& area) {
    // One style metric serves both: the width of the vertical bar and the height of the horizontal
    // one.
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    return {bar, bar};
}

QPushButton* commandButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    setThemedStyleSheet(*button, commandButtonStyle());
    return button;
}

}  // namespace quarnell
