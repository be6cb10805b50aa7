#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "questions/QuestionMode.h"
#include "app/ui/ApplicationStart.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"

class QAction;
class QDialog;
class QWidget;

namespace quarnell {

class MDImain;
class frmReport;

namespace test {

// Plays the candidate in the modal dialogs that open, one queued action per dialog in turn, and
// keeps the object names of the dialogs in the order they opened. A dialog that opens with no
// action left is a failure and is cancelled, so the test does not hang in it.
class DialogHands : public QObject {
  public:
    using Action = std::function<void(QDialog&)>;

    DialogHands();
    ~DialogHands() override;

    void then(Action action) { actions_.push_back(std::move(action)); }
    const QStringList& opened() const { return opened_; }
    size_t waiting() const { return actions_.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void act(QDialog& dialog);

    std::deque<Action> actions_;
    QStringList opened_;
};

// The candidate's answers in the dialogs of the exam road.
DialogHands::Action acceptInstructions(bool dontShowAgain);
DialogHands::Action cancelInstructions();
DialogHands::Action closeInstructions();
DialogHands::Action chooseFinish(int entry);
DialogHands::Action cancelFinish();
DialogHands::Action answerPrompt(int reply);

// Finish dialog entries.
inline constexpr int kSeeReport = 0;
inline constexpr int kSaveReport = 1;
inline constexpr int kJustFinish = 2;

// The program started as its entry routine starts it, on an application folder built from the
// bundled sample, and the candidate's hands on its windows (controls found by object name).
class ExamRoadTest : public ::testing::Test {
  protected:
    // Which bank the folder holds: the tests' own (their texts and keys), or the bundled one.
    enum class Bank { TestBank, Bundled };

    explicit ExamRoadTest(Bank bank = Bank::TestBank);
    ~ExamRoadTest() override;

    // Runs start-up through the splash; the main window opens with the start page.
    void openApplication();
    // The program ends without a word, as when it is killed, and starts again on the same folder.
    void restartProgram();
    // Replaces the TestTime of the System file; before openApplication.
    void setTestTime(std::string_view minutes) const;
    // The answer bank's entry for `ident` becomes the one of `fromIdent`, so the bank and the item
    // disagree about the correct answer.
    void copyBankAnswer(std::string_view ident, std::string_view fromIdent) const;

    MDImain& main() const;
    // The child window in front of the main window.
    QWidget* inFront() const;
    QString inFrontName() const;
    // Where the question the runner or quiz in front shows reads its correct answers.
    AnswerSource shownAnswers() const;
    QAction* item(const char* name) const;
    bool itemEnabled(const char* name) const;

    // Start page: the kind of exam (optTrial, optPractice, ...), a practice exam, Start.
    void choose(const QString& option) const;
    void pressStart() const;
    void startPracticeFromStartPage(int number) const;
    // In the runner of Practice Exam 2: option A of question 1, A and B of question 2, question
    // 3 left, and the command of question 4 typed; question 4 stays on show.
    void answerOpeningOfPracticeExam2() const;

    // Clicks, types into or reads a control of the window in front.
    void click(const QString& name) const;
    void type(const QString& name, const QString& text) const;
    QString text(const QString& name) const;
    // Finishes the exam in front through the finish dialog with this entry.
    void finishExam(int entry);
    // Takes practice exam `number` from the start page, answering nothing, and finishes it.
    void takeUnansweredPracticeExam(int number, int finishEntry);

    frmReport* report() const;
    // The cells of one column of a list of the window in front, top to bottom.
    QStringList column(const QString& list, int column) const;
    std::vector<std::string> storedTypes() const;
    // Lets the windows that closed go, as the event loop would.
    static void deleteClosedWindows();

    test::TempAppFolder folder;
    std::unique_ptr<AppState> app;
    test::ScriptedPlatform platform;
    std::unique_ptr<ApplicationStart> start;
    DialogHands hands;
};

}  // namespace test
}  // namespace quarnell
