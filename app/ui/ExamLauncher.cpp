/*
 * Reloads the answer bank before an exam; a content error is shown and gives false, so the caller
 * stops there.
 */
#include "app/ui/ExamLauncher.h"

#include "content/ContentError.h"
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

bool reloadAnswerBank(AppState& app, Platform& platform) {
    try {
        app.answerBank.load(app.folder);
        return true;
    } catch (const ContentError& error) {
        showContentError(platform.messages, app.system, app.strAppTitle, error);
        return false;
    }
}

}  // namespace quarnell
