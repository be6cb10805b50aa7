#include "questions/ui/AnswerBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/FocusFrame.h"
#include "questions/ui/FocusStep.h"
#include "util/ui/Theme.h"

namespace quarnell {

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {}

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
        colours.setColor(QPalette::Text, colours.color(QPalette::Window));
    } else if (dropped_) {
        colours.setColor(QPalette::Text, colours.color(QPalette::Highlight));
    }
    setPalette(colours);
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

void AnswerBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    paintFocusFrame(*this, *this, Theme::current().colours().accent);
}

}  // namespace quarnell
