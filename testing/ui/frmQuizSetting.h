#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "testing/QuizSettings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnell {

// The quiz settings: the objective (or "All") with its number of quiz questions, and the seconds
// each question is shown. Start accepts the dialog when the time is a whole number 1..99;
// otherwise it says so and empties the box. Closing the dialog starts nothing.
class frmQuizSetting : public QDialog {
    Q_OBJECT

  public:
    frmQuizSetting(AppState& app, Platform& platform, const QuizSettings& settings,
                   QWidget* parent = nullptr);

    // What Start accepted: the objective and the seconds per question.
    std::string MyQuizTopic() const;
    int16_t MyQuizTime() const { return chosenTime_.value_or(0); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmbTopic_Click();
    void cmdStartQuiz_Click();

    AppState& app_;
    Platform& platform_;
    const QuizSettings& settings_;
    std::optional<int16_t> chosenTime_;

    QComboBox* cmbTopic_;
    QLineEdit* txtQuizTime_;
    QLabel* lblNumber_;
    QPushButton* cmdStartQuiz_;
};

}  // namespace quarnell
