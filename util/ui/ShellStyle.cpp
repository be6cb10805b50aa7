/*
 * Gives the whole application one look: the Fusion style, a light palette with the strip colour
 * for selections and links, and a 9-point sans-serif font.
 */
#include "util/ui/ShellStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace quarnell {

namespace {

constexpr int kFontPointSize = 9;

QPalette shellPalette() {
    // Building on the style's standard palette keeps every role not set below at the style's
    // value.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(244, 246, 250));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(238, 241, 246));
    palette.setColor(QPalette::Button, QColor(240, 242, 246));
    // Selected rows show white text on the strip colour.
    palette.setColor(QPalette::Highlight, kStripColour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, kStripColour);
    palette.setColor(QPalette::WindowText, QColor(33, 37, 46));
    palette.setColor(QPalette::Text, QColor(33, 37, 46));
    palette.setColor(QPalette::ButtonText, QColor(33, 37, 46));
    return palette;
}

}  // namespace

void applyShellStyle(QApplication& application) {
    // The style is set before shellPalette runs, so the palette starts from Fusion's standard
    // palette.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setPalette(shellPalette());
    QFont font(QStringLiteral("DejaVu Sans"), kFontPointSize);
    // The first installed family of the list is used.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                      QStringLiteral("Segoe UI"), QStringLiteral("Helvetica")});
    application.setFont(font);
}

}  // namespace quarnell
