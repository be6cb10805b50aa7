/*
 * Implements MessageBoxes with the program's own prompt dialog. showPrompt builds an frmOneMsgbox
 * over the active window, links it to a local PromptOwner through SetParent and lets the caller
 * arrange its buttons. It then runs the dialog modally and reads the reply back from the owner.
 */
#include "util/ui/PromptMessageBoxes.h"

#include <QApplication>

#include "platform/ui/QtText.h"
#include "util/ui/PromptOwner.h"
#include "util/ui/frmOneMsgbox.h"

namespace quarnell {

namespace {

int showPrompt(AppState& app, std::string_view text, std::string_view title, PromptIcon icon,
               const auto& arrange) {
    frmOneMsgbox box(app, QApplication::activeWindow());
    // The owner is local, so it lasts exactly as long as the modal run. Its iReply stays 0 if the
    // box never sets one.
    PromptOwner owner;
    box.SetParent(owner, text);
    box.setWindowTitle(toQString(title));
    box.setIcon(icon);
    arrange(box);
    box.exec();
    return owner.iReply;
}

}  // namespace

void PromptMessageBoxes::inform(std::string_view text, std::string_view title, PromptIcon icon) {
    showPrompt(app_, text, title, icon,
               [](frmOneMsgbox& box) { box.showOneButton(QStringLiteral("&OK")); });
}

int PromptMessageBoxes::ask(std::string_view text, std::string_view title, PromptIcon icon,
                            PromptDefault byDefault) {
    const int reply = showPrompt(app_, text, title, icon, [byDefault](frmOneMsgbox& box) {
        box.setDefaultReply(byDefault);
    });
    // Every reply other than Yes (6), including the 0 of a box that set none, is reported as No.
    return reply == kReplyYes ? kReplyYes : kReplyNo;
}

}  // namespace quarnell
