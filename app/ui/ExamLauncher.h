#pragma once

#include <cstdint>
#include <string_view>

#include "app/AppState.h"
#include "platform/Platform.h"

namespace quarnell {

// Starts the kinds of exam chosen on the start page or in the "&Mock Exam" menu. This base tells
// the candidate, in an information message, that an exam's windows are still to come; the exam
// windows replace the starts they bring by overriding them.
class ExamLauncher {
  public:
    ExamLauncher(AppState& app, Platform& platform) : app_(app), platform_(platform) {}
    virtual ~ExamLauncher() = default;

    virtual void startTrialTest();
    virtual void startDiagnosticTest();
    virtual void startPracticeTest(int16_t number);
    virtual void startCustomizedTest();
    virtual void startQuiz();
    virtual void startFinalTest();

  protected:
    AppState& app_;
    Platform& platform_;

  private:
    void announceComing(std::string_view examName);
};

// Reads the answer bank again, so an exam scores against the file as it is now. A file that
// cannot be used is shown in its error box and the answer is false: nothing is to start.
bool reloadAnswerBank(AppState& app, Platform& platform);

}  // namespace quarnell
