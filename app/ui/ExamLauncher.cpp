#include "app/ui/ExamLauncher.h"

#include <string>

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

}  // namespace quarnell
