/*
 * Reloads the answer bank from the app folder, then checks that it decodes with the answer key in
 * the settings. A ContentError goes to the content error box and a wrong key to an error message;
 * both give false.
 */
#include "testing/ui/AnswerBankReload.h"

#include "content/ContentError.h"
#include "content/AnswerCode.h"
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

bool reloadAnswerBank(AppState& app, Platform& platform) {
    try {
        app.answerBank.load(app.folder);
    } catch (const ContentError& error) {
        showContentError(platform.messages, app.system, app.strAppTitle, error);
        return false;
    }
    // The key is checked only after a load that threw nothing.
    if (!decodesWithKey(app.answerBank, app.settings.answerKey)) {
        platform.messages.inform(AnswerBank::kWrongKeyMessage, app.strAppTitle, PromptIcon::Error);
        return false;
    }
    return true;
}

}  // namespace quarnell
