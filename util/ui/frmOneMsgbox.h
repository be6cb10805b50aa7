#pragma once

#include <QDialog>
#include <array>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "util/ui/PromptOwner.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quarnell {

// The program's own Yes/No prompt: an icon, the prompt text and two buttons. The reply goes into
// the owner given by SetParent: iReply 6 for Yes, 7 for No, Escape or the close box.
class frmOneMsgbox : public QDialog {
    Q_OBJECT

  public:
    frmOneMsgbox(AppState& app, Platform& platform, QWidget* parent = nullptr);
    frmOneMsgbox(AppState& app, QWidget* parent);

    // The badge beside the prompt: a question, a notice or an error; none leaves the room empty.
    void setIcon(PromptIcon icon);
    // The button Enter presses.
    void setDefaultReply(PromptDefault byDefault);
    // A message rather than a question: one button with the caption, answering Yes.
    void showOneButton(const QString& caption);

    // The owner that receives the reply, and the prompt; the caption becomes the product title.
    void SetParent(PromptOwner& owner, std::string_view strPrompt);

    void reject() override;

  protected:
    // Runs as the dialog unloads, after the reply was written into the owner.
    // Without an owner (SetParent never called) nothing is written, but the unload still runs.
    virtual void unloadPrompt(PromptOwner* owner);

    void setButtonCaptions(const QString& yes, const QString& no);
    // The column under the prompt text, where a list can be added.
    QVBoxLayout* promptColumn() const { return promptColumn_; }
    // Turns the picture into a banner across the top of the window.
    void placePictureAsBanner();
    // The Yes and No buttons, in this order.
    std::array<QPushButton*, 2> buttons() const { return {yes_, no_}; }

  private:
    void answer(int reply);

    AppState& app_;
    PromptOwner* owner_ = nullptr;
    QLabel* picture_;
    QLabel* prompt_;
    QPushButton* yes_;
    QPushButton* no_;
    QVBoxLayout* windowLayout_;
    QHBoxLayout* pictureRow_;
    QVBoxLayout* promptColumn_;
};

}  // namespace quarnell
