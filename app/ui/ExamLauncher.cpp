#include "app/ui/ExamLauncher.h"

#include <string>

#include "content/ContentError.h"
#include "questions/AnswerCode.h"
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

void ExamLauncher::startTrialTest() { announceComing("Trial Exam"); }

void ExamLauncher::startDiagnosticTest() { announceComing("Diagnostic Exam"); }

void ExamLauncher::startPracticeTest(int16_t number) {
    announceComing("Practice Exam " + std::to_string(number));
}

void ExamLauncher::startCustomizedTest() { announceComing("Customized Exam"); }

void ExamLauncher::startQuiz() { announceComing("Quiz"); }

void ExamLauncher::startFinalTest() { announceComing("Final Exam"); }

void ExamLauncher::announceComing(std::string_view examName) {
    platform_.messages.inform(std::string(examName) +
                                  " cannot be started yet: the exam windows are coming in the "
                                  "next version of " +
                                  app_.strAppTitle + ".",
                              app_.strAppTitle, PromptIcon::Information);
}

bool reloadAnswerBank(AppState& app, Platform& platform) {
    try {
        app.answerBank.load(app.folder);
    } catch (const ContentError& error) {
        showContentError(platform.messages, app.system, app.strAppTitle, error);
        return false;
    }
    if (!decodesWithKey(app.answerBank, app.settings.answerKey)) {
        platform.messages.inform(AnswerBank::kWrongKeyMessage, app.strAppTitle, PromptIcon::Error);
        return false;
    }
    return true;
}

}  // namespace quarnell
