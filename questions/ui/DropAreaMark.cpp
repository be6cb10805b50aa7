/*
 * Gives a keyboard-only target area its drawing and its keys: it paints the accent focus frame
 * over itself and turns Enter, Space and Escape into signals and the arrows into focus steps.
 */
#include "questions/ui/DropAreaMark.h"

#include <QKeyEvent>

#include "platform/ui/FocusFrame.h"
#include "questions/ui/FocusStep.h"
#include "util/ui/Theme.h"

namespace quarnell {

DropAreaMark::DropAreaMark(QWidget* parent) : FocusFramedWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void DropAreaMark::paintEvent(QPaintEvent*) { paintFocusFrame(*this, *this, Theme::current().colours().accent); }

void DropAreaMark::keyPressEvent(QKeyEvent* event) {
    const PickKey meaning = pickKeyOf(*event, true);
    if (meaning == PickKey::PickOrPut) {
        emit enterPressed();
    } else if (meaning == PickKey::GiveUp) {
        emit escapePressed();
    } else if (!stepFocusByArrow(*this, *event, ArrowKeys::All)) {
        FocusFramedWidget::keyPressEvent(event);
    }
}

}  // namespace quarnell
