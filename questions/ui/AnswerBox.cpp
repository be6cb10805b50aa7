#include "questions/ui/AnswerBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "questions/ui/FocusStep.h"

namespace quarnell {

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent), restPalette_(palette()) {}

void AnswerBox::setDropHover(bool hover) {
    QPalette colours = restPalette_;
    if (hover) {
        colours.setColor(QPalette::Base, restPalette_.color(QPalette::Highlight));
        colours.setColor(QPalette::Text, restPalette_.color(QPalette::Window));
    }
    setPalette(colours);
}

void AnswerBox::showDropped() {
    restPalette_.setColor(QPalette::Text, restPalette_.color(QPalette::Highlight));
    setPalette(restPalette_);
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
