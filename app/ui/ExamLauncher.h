#pragma once

#include <cstdint>

#include "app/AppState.h"
#include "platform/Platform.h"

namespace quarnell {

// Starts the kinds of exam chosen on the start page or in the "&Mock Exam" menu.
class ExamLauncher {
  public:
    virtual ~ExamLauncher() = default;

    virtual void startTrialTest() = 0;
    virtual void startDiagnosticTest() = 0;
    virtual void startPracticeTest(int16_t number) = 0;
    virtual void startCustomizedTest() = 0;
    virtual void startQuiz() = 0;
    virtual void startFinalTest() = 0;
};

// Reads the answer bank again, so an exam scores against the file as it is now. A file that
// cannot be used is shown in its error box and the answer is false: nothing is to start.
bool reloadAnswerBank(AppState& app, Platform& platform);

}  // namespace quarnell
