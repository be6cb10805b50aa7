#include "questions/ui/AnswerBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "questions/ui/FocusStep.h"

namespace quarnell {

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {}

void AnswerBox::setDropHover(bool hover) { setLook(kDropHover, hover); }

void AnswerBox::showDropped() { setLook(kDropped, true); }

// The window's style sheet colours the box by these properties.
void AnswerBox::setLook(const char* property, bool on) {
    if (this->property(property).toBool() == on) return;
    setProperty(property, on);
    style()->unpolish(this);
    style()->polish(this);
    update();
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
    paintFocusFrame(*this);
}

}  // namespace quarnell
