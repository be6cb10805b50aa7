#pragma once

#include <cstdint>
#include <string>

#include "reports/RetakeSelection.h"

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
    // At start-up: an exam or quiz kept unfinished by the last session is offered to be resumed.
    virtual void offerKeptAttempt() = 0;
    // An exam of the questions of a result (its document) that the choice picks.
    virtual void startRetake(const std::string& resultDocument, RetakeChoice choice) = 0;
    // A quiz of the weakest topics of the saved results.
    virtual void startDrill() = 0;
};

}  // namespace quarnell
