#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <pugixml.hpp>

#include "app/ui/ExamLauncher.h"
#include "testing/ExamLaunch.h"

namespace quarnell {

class MDImain;
class frmQuestion;

// Takes the Trial, Diagnostic, Practice and Final exams from the start to their report: the
// common opening (answer bank, repeat question, instructions), the test runner in the main
// window, and the report window when the candidate finishes to see it. The customized exam and
// the quiz are still announced as coming.
class ExamWindows : public ExamLauncher {
  public:
    ExamWindows(AppState& app, Platform& platform, MDImain& main);

    void startTrialTest() override;
    void startDiagnosticTest() override;
    void startPracticeTest(int16_t number) override;
    void startFinalTest() override;

  private:
    void start(const ExamLaunch& launch);
    // The repeat question and the instructions; false when the candidate stepped back.
    bool candidateGoesAhead(const ExamLaunch& launch);
    bool takesItAgain(const ExamLaunch& launch);
    bool instructionsAccepted(const ExamLaunch& launch);
    void runExam(const ExamLaunch& launch, pugi::xml_node assessment, int16_t minutes);
    void connectRunner(frmQuestion* runner);
    void showReport(const QString& resultDocument, const QString& reportTitle);

    MDImain& main_;
    // The runner of the exam under way; empty once it has ended.
    QPointer<frmQuestion> runner_;
};

}  // namespace quarnell
