#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <string_view>

#include "app/ui/ExamLauncher.h"
#include "content/AppState.h"
#include "platform/Platform.h"
#include "testing/AttemptState.h"
#include "testing/ExamLaunch.h"

namespace quarnell {

class MDImain;
class RunnerWindow;

// Takes every kind of exam from the start to its report: the common opening of the Trial,
// Diagnostic, Practice and Final exams (answer bank, repeat question, instructions), the
// customized-exam builder, the quiz settings, the runner or the quiz in the main window, and the
// report window when the candidate finishes to see it.
class ExamWindows : public ExamLauncher {
  public:
    ExamWindows(AppState& app, Platform& platform, MDImain& main);
    ~ExamWindows() override;

    void startTrialTest() override;
    void startDiagnosticTest() override;
    void startPracticeTest(int16_t number) override;
    void startCustomizedTest() override;
    void startQuiz() override;
    void startFinalTest() override;
    void offerKeptAttempt() override;
    void startRetake(const std::string& resultDocument, RetakeChoice choice) override;
    void startDrill() override;

    static constexpr std::string_view kNoQuizMessage = "No quiz is currently available.";
    static constexpr std::string_view kResumeQuestion =
        "An exam was left unfinished when the program last closed:\n\n";
    static constexpr std::string_view kResumeChoices =
        "\n\nYes - Resume it where it stopped, with the time it had left.\nNo - Discard it.";
    static constexpr std::string_view kDiscardQuestion =
        "Discard the unfinished exam? Its answers cannot be brought back.\n\nYes - Discard "
        "it.\nNo - Resume it.";
    static constexpr std::string_view kCannotResumeMessage =
        "The unfinished exam cannot be resumed: some of its questions are no longer in the "
        "question bank. It has been kept aside as\n";
    static constexpr std::string_view kStudiedSuffix = " (studied)";
    static constexpr std::string_view kDrillType = "Drill Test";
    static constexpr size_t kDrillQuestions = 10;
    static constexpr int16_t kDrillMinutesPerQuestion = 2;

  private:
    void start(const ExamLaunch& launch);
    // The repeat question and the instructions; false when the candidate stepped back.
    bool candidateGoesAhead(const ExamLaunch& launch);
    bool takesItAgain(const ExamLaunch& launch);
    bool instructionsAccepted(const ExamLaunch& launch);
    void runExam(const ExamLaunch& launch, pugi::xml_node assessment, int16_t minutes);
    bool quizLoaded();
    // The System file's exam time is no whole number: the start page comes back with the message.
    void refuseWithoutTime();
    void runQuiz(const std::string& objective, int16_t secondsPerQuestion);
    // Shows the window of a run that started; one that could not start (a content error) goes,
    // with its message, and the start page comes back.
    void startRun(RunnerWindow* runner, const std::function<void()>& start);
    void connectRunner(RunnerWindow* runner);
    void showReport(const QString& resultDocument, const QString& reportTitle);
    // Takes a kept run up again; false when its questions cannot be made again.
    bool resume(const AttemptState& state);

    AppState& app_;
    Platform& platform_;
    MDImain& main_;
    // The exam or quiz under way; empty once it has ended.
    QPointer<RunnerWindow> runner_;
    // The assessment the candidate composed, read by the runner until its exam ends.
    pugi::xml_document customExam_;
    // An exam in the fresh order of its attempt, and where the orders come from.
    pugi::xml_document shuffledExam_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace quarnell
