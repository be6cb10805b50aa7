#include "util/ui/frmQueMsgbox.h"

#include <QBoxLayout>
#include <QComboBox>

namespace quarnell {

frmQueMsgbox::frmQueMsgbox(AppState& app, Platform& platform, QWidget* parent)
    : frmOneMsgbox(app, platform, parent) {
    setObjectName(QStringLiteral("frmQueMsgbox"));
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("cmbMsgBox"));
    list_->setEditable(false);
    list_->hide();
    promptColumn()->insertWidget(1, list_);
}

void frmQueMsgbox::unloadPrompt(PromptOwner* owner) {
    // isHidden: the list's own state, not whether the dialog around it is still on screen.
    if (owner) {
        const bool listShown = !list_->isHidden();
        owner->MsgboxResp = listShown && owner->iReply == kReplyYes ? list_->currentIndex() : -1;
    }
    list_->hide();
}

}  // namespace quarnell
