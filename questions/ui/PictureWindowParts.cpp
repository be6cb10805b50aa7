#include "questions/ui/PictureWindowParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "util/ui/ShellStyle.h"

namespace quarnell {

namespace {

QString pictureWindowStyleSheet() {
    return QStringLiteral(
               "QDialog { background: #eef1f6; }"
               "QScrollArea { background: #c0c0c0; border: 1px solid #d5dbe6; }"
               "QPushButton { background: %1; color: #ffffff; font-weight: bold; border: none;"
               "  border-radius: 5px; padding: 6px 22px; }"
               "QPushButton:hover { background: #4e66a6; }"
               "QPushButton:disabled { background: #a9b3c9; }"
               "QPushButton:focus { outline: 2px solid %2; }")
        .arg(kStripColour.name(), kAccentColour.name());
}

}  // namespace

void preparePictureWindow(QDialog& window, const QString& name, const QString& caption,
                          const QString& extraStyle) {
    window.setObjectName(name);
    window.setWindowTitle(caption);
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    window.setStyleSheet(pictureWindowStyleSheet() + extraStyle);
}

QString indexedName(const char* group, size_t index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

QScrollArea* pictureScrollArea(const QString& name, QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(content);
    area->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    area->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    return area;
}

QSize scrollBarRoom(const QScrollArea& area) {
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    return {bar, bar};
}

QPushButton* commandButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

}  // namespace quarnell
