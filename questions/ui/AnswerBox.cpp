#include "questions/ui/AnswerBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/ui/FocusFrame.h"
#include "questions/ui/FocusStep.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The line edit's own margins around its text inside the contents rectangle.
constexpr int kTextSideMargin = 2;
constexpr int kTextTopMargin = 1;
// The caret needs a pixel beside the last letter.
constexpr int kCaretWidth = 1;

}  // namespace

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &AnswerBox::updateToolTip);
}

void AnswerBox::setDropHover(bool hover) {
    dropHover_ = hover;
    applyLook();
}

void AnswerBox::showDropped() {
    dropped_ = true;
    applyLook();
}

void AnswerBox::applyLook() {
    QPalette colours = QApplication::palette(this);
    if (dropHover_) {
        colours.setColor(QPalette::Base, colours.color(QPalette::Highlight));
        colours.setColor(QPalette::Text, colours.color(QPalette::HighlightedText));
    } else if (dropped_) {
        // The highlight's own hue where it reads on the box, in the dark look too.
        colours.setColor(QPalette::Text, Theme::current().colours().emphasis);
    }
    setPalette(colours);
}

QRect AnswerBox::textRoom() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(kTextSideMargin, kTextTopMargin, -kTextSideMargin, -kTextTopMargin);
}

int AnswerBox::widthToShow(const QString& text) const {
    return width() - textRoom().width() + fontMetrics().horizontalAdvance(text) + kCaretWidth;
}

bool AnswerBox::showsWhole() const { return widthToShow(text()) <= width(); }

void AnswerBox::updateToolTip() { setToolTip(showsWhole() ? QString() : text()); }

void AnswerBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    updateToolTip();
}

void AnswerBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit clickedToPut();
}

// Space types a space here.
void AnswerBox::keyPressEvent(QKeyEvent* event) {
    const PickKey meaning = pickKeyOf(*event, false);
    if (meaning == PickKey::PickOrPut) {
        emit enterPressed();
    } else if (meaning == PickKey::GiveUp) {
        emit escapePressed();
    } else if (!stepFocusByArrow(*this, *event, ArrowKeys::UpAndDown)) {
        QLineEdit::keyPressEvent(event);
    }
}

// With the keyboard in the box the line edit scrolls its text under the caret as usual.
void AnswerBox::paintEvent(QPaintEvent* event) {
    if (hasFocus() || showsWhole()) {
        QLineEdit::paintEvent(event);
    } else {
        paintElided();
    }
    paintFocusFrame(*this, *this, Theme::current().colours().accent);
}

void AnswerBox::paintElided() {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect room = textRoom();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

}  // namespace quarnell
