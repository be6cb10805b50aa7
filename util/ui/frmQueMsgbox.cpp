/*
 * Adds a hidden list beneath the inherited prompt text and filters the buttons' key presses. While
 * the list shows, Up and Down move its entry; unloading reports that entry to the owner and hides
 * the list.
 */
#include "util/ui/frmQueMsgbox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "util/ui/TabChain.h"

namespace quarnell {

frmQueMsgbox::frmQueMsgbox(AppState& app, Platform& platform, QWidget* parent)
    : frmOneMsgbox(app, platform, parent) {
    setObjectName(QStringLiteral("frmQueMsgbox"));
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("cmbMsgBox"));
    list_->setEditable(false);
    list_->hide();
    promptColumn()->insertWidget(1, list_);
    for (QPushButton* button : buttons()) button->installEventFilter(this);
    // Assumes the base box provides at least two buttons.
    setTabChain({{list_, buttons()[0], buttons()[1]}});
}

bool frmQueMsgbox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !list_->isHidden()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
        const int wanted = list_->currentIndex() + step;
        if (step != 0) {
            if (wanted >= 0 && wanted < list_->count()) list_->setCurrentIndex(wanted);
            // Arrow keys are swallowed even at either end: with three entries at index 2, Down
            // keeps index 2.
            return true;
        }
    }
    return frmOneMsgbox::eventFilter(watched, event);
}

void frmQueMsgbox::unloadPrompt(PromptOwner* owner) {
    // isHidden: the list's own state, not whether the dialog around it is still on screen.
    if (owner) {
        const bool listShown = !list_->isHidden();
        // Read before the hide below, or a Yes would always yield -1.
        owner->MsgboxResp = listShown && owner->iReply == kReplyYes ? list_->currentIndex() : -1;
    }
    list_->hide();
}

}  // namespace quarnell
