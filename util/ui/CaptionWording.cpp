/*
 * Rewords a window's caption and the captions of its labels, buttons and group frames in one pass,
 * each QString going through a standard string, the rule of util/CaptionRule.h and back.
 */
#include "util/ui/CaptionWording.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/ui/QtText.h"
#include "util/CaptionRule.h"

namespace quarnell {

namespace {

QString controlWording(const QString& caption) {
    return toQString(controlCaptionWording(toStdString(caption)));
}

// Controls without a caption (pictures, empty labels) are left alone.
void rewordControl(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->text().isEmpty()) label->setText(controlWording(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (!button->text().isEmpty()) button->setText(controlWording(button->text()));
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        if (!frame->title().isEmpty()) frame->setTitle(controlWording(frame->title()));
    }
}

}  // namespace

void applyCaptionWording(QWidget* window) {
    // A null window is ignored.
    if (!window) return;
    window->setWindowTitle(toQString(windowCaptionWording(toStdString(window->windowTitle()))));
    // findChildren searches at every depth, so controls inside frames and panels are reworded too;
    // a control added after this call keeps the caption it is given.
    for (QWidget* control : window->findChildren<QWidget*>()) rewordControl(control);
}

}  // namespace quarnell
