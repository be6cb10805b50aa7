#pragma once

#include "util/ui/frmOneMsgbox.h"

class QComboBox;

namespace quarnell {

// The Yes/No prompt with an optional list under the text. The list stays hidden unless the
// caller shows and fills it; when the candidate answers Yes with the list showing, the owner's
// MsgboxResp receives the chosen entry, otherwise -1. Every unload hides the list again. While a
// button has the keyboard, Up and Down still change the entry chosen in the list shown.
class frmQueMsgbox : public frmOneMsgbox {
    Q_OBJECT

  public:
    frmQueMsgbox(AppState& app, Platform& platform, QWidget* parent = nullptr);

    QComboBox* cmbMsgBox() const { return list_; }

  protected:
    void unloadPrompt(PromptOwner* owner) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QComboBox* list_;
};

}  // namespace quarnell
