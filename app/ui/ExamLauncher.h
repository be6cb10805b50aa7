#pragma once

#include <cstdint>
#include <string_view>

#include "app/AppState.h"
#include "platform/Platform.h"

namespace quarnell {

// Starts the kinds of exam chosen on the start page or in the "&Mock Exam" menu. This version
// has no exam windows yet: every start tells the candidate so, in an information message.
// The exam windows replace these starts by overriding them.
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

}  // namespace quarnell
