#pragma once

#include <QWidget>
#include <array>

#include "content/AppState.h"
#include "platform/Platform.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarnell {

class ClickableLabel;

// The start page: the candidate picks a kind of exam (and which practice exam), reads what it
// is about and presses Start. It also carries the testimonials, the links to the revision notes
// and the tips page, and the product strip. It lives as long as the main window and refuses to
// be closed.
class frmFirstScreen : public QWidget {
    Q_OBJECT

  public:
    frmFirstScreen(AppState& app, Platform& platform, QWidget* parent = nullptr);

    static constexpr int kPracticeChoices = 10;

    // The six kinds of exam can be chosen.
    void enableTestChoices();
    // Makes practice choice `number` (1..10) visible; other numbers have no choice on the page.
    void showPracticeChoice(int number);
    void setTipsNTricksShown(bool shown);
    void setRevisionNotesShown(bool shown);

    static constexpr std::string_view kTestimonialsPage = "\\Database\\Testimonials.html";
    static constexpr std::string_view kTipsNTricksPage = "/database/TipsNTricks.html";

  signals:
    void trialRequested();
    void diagnosticRequested();
    void practiceRequested(int number);
    void customizedRequested();
    void quizRequested();
    void finalRequested();
    void revisionNotesRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildTabs();
    QWidget* buildChoices();
    QWidget* buildKinds();
    QWidget* buildDetails();
    QWidget* buildTestimonials();
    QRadioButton* addKind(QLayout* column, int bullet, const char* name, const QString& caption,
                          const QString& description);
    QFrame* buildPracticeChoices();
    void chooseKind(QRadioButton* option, const QString& description);
    // "Study mode" beside Start, remembered in the settings; offered for the kinds that can be
    // studied.
    QCheckBox* buildStudyChoice(QWidget* parent);
    // "Shuffle" beside it: whether the chosen kind takes a fresh order each attempt, remembered
    // per kind.
    QCheckBox* buildShuffleChoice(QWidget* parent);
    // The settings key of the chosen kind that can shuffle; "" for the others.
    std::string_view shuffleKey() const;
    void cmdStart_Click();
    void openPage(std::string_view page);

    AppState& app_;
    Platform& platform_;
    QButtonGroup* kinds_;
    QButtonGroup* practiceTests_;
    QRadioButton* optTrial_;
    QRadioButton* optDiagnostic_;
    QRadioButton* optPractice_;
    QRadioButton* optCustomized_;
    QRadioButton* optQuiz_;
    QRadioButton* optFinal_;
    std::array<QRadioButton*, kPracticeChoices> optTest_{};
    QFrame* fraPracticeTest_;
    QLabel* kindTitle_;
    QLabel* lblTestwise_;
    QPushButton* cmdStart_;
    QCheckBox* chkStudy_;
    QCheckBox* chkShuffle_;
    ClickableLabel* label6_;
    ClickableLabel* label7_;
    ClickableLabel* label5_;
};

}  // namespace quarnell
