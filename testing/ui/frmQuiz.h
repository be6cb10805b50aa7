#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "testing/QuizSession.h"
#include "testing/ui/RunnerWindow.h"

class QPushButton;

namespace quarnell {

// The quiz: the quiz bank's questions of one objective, each shown for MyQuizTime seconds, after
// which the quiz moves on by itself. No Prev, no Go, no review list, no marking; the
// interactive kinds are not offered. At the end it finishes through the runner's finish dialog
// with the quiz form of the result document. The host sets MyQuizTopic and MyQuizTime, calls
// startQuiz and listens as RunnerWindow says.
class frmQuiz : public RunnerWindow {
    Q_OBJECT

  public:
    frmQuiz(AppState& app, Platform& platform, QWidget* parent = nullptr);
    ~frmQuiz() override;

    std::string MyQuizTopic;  // the objective, or "All"
    int16_t MyQuizTime = 0;   // seconds per question
    TimeAllowance MyTimeAllowance = TimeAllowance::Standard;  // stretches MyQuizTime

    // Makes the questions of MyQuizTopic, shows question 1 and starts its countdown. Throws
    // ContentError for a quiz item that cannot become a question, before anything starts.
    void startQuiz();
    // Takes up a kept quiz where it stopped: its questions as restored, the question it showed and
    // the seconds that question had left.
    void resumeQuiz(const AttemptState& state, QuestionList questions);
    const clsQuestion* shownQuestion() const override {
        return session_ ? session_->current() : nullptr;
    }

  protected:
    void cmdFinish_Click() override;
    bool runStarted() const override { return session_ != nullptr; }
    bool runFinished() const override { return session_->finished(); }
    bool runOver() const override { return session_->over(); }
    std::string finishRun() override { return session_->finish(); }
    QString reportTitle() const override;
    void stopRun() override;
    std::optional<AttemptState> attemptState() override;

  private:
    QWidget* buildNavigation();
    void connectControls();

    void InitializeClass();
    void web_DocumentComplete();
    void cmdNext_Click();
    void cmdExhibit_Click();
    void timQuestion_Timer();
    void startCountdown();
    void quizOver();

    std::unique_ptr<QuizSession> session_;
    std::unique_ptr<Ticker> ticker_;

    QPushButton* cmdNext_;
};

}  // namespace quarnell
