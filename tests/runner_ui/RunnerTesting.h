#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "support/ScriptedPlatform.h"
#include "support/SampleContent.h"
#include "support/TempAppFolder.h"
#include "testing/ui/frmQuestion.h"

class QDialog;
class QWidget;

namespace quarnell {

namespace test {

// What a runner told its host.
struct RunnerSignals {
    int testClosed = 0;
    int startPage = 0;
    int reportSaved = 0;
    int reports = 0;
    QString resultDocument;
    QString reportTitle;

    void listenTo(RunnerWindow& runner);
};

// Plays the candidate in the modal dialogs a window opens, one action per dialog in turn. It
// finds each dialog while the dialog runs its own loop, as the candidate would see it.
class ModalScript : public QObject {
  public:
    using Action = std::function<void(QDialog&)>;
    explicit ModalScript(std::vector<Action> actions);

    size_t answered() const { return answered_; }

  private:
    void look();

    std::vector<Action> actions_;
    size_t answered_ = 0;
    QTimer poll_;
};

// What a finish dialog showed.
struct FinishDialogView {
    QString caption;
    QString prompt;
    QStringList entries;
    int selected = -1;
    bool listShown = false;

    static FinishDialogView of(QDialog& dialog);
};

// The candidate's answers in the finish dialog: an entry chosen with OK, or Cancel. The view of
// the dialog is kept when asked for.
ModalScript::Action chooseEntry(int entry, FinishDialogView* seen = nullptr);
ModalScript::Action cancelFinish(FinishDialogView* seen = nullptr);
// OK in a viewer, after keeping what its page showed.
ModalScript::Action closeViewer(QString* pageText, QString* caption = nullptr);

// The result document's fragment of one question, parsed.
struct AnsweredQuestion {
    int myMarks = -1;
    std::string isAttempted;
    std::vector<std::string> responses;
};
AnsweredQuestion answerOf(const QString& resultDocument, std::string_view qid);

// A runner on one exam, and the candidate's hands on its controls (found by name).
class RunnerTest : public ::testing::Test {
  protected:
    RunnerTest();
    ~RunnerTest() override;

    // The state of an empty application folder, for exams written by the test.
    void useEmptyFolder();
    // The state of the sample application folder, its content loaded as start-up does.
    void useSampleFolder();

    // Loads the runner, starts the exam scoring against `answers` and shows the window; the
    // desktop is the scripted one unless another is given.
    void start(pugi::xml_node assessment, std::string_view type, int16_t minutes,
               Platform* desktop = nullptr);

    template <class Widget = QWidget>
    Widget* control(const QString& name) const {
        return runner->findChild<Widget*>(name);
    }
    void click(const QString& name) const;
    // Types into the question-number box and presses Enter.
    void go(const QString& typed) const;
    QString shownNumber() const;
    bool enabled(const QString& name) const;
    std::vector<std::string> messages() const { return services.messages.texts(); }

    TempAppFolder folder;
    std::unique_ptr<AppState> app;
    AnswerSource answers = AnswerSource::AnswerBank;
    ScriptedPlatform services;
    std::unique_ptr<frmQuestion> runner;
    RunnerSignals told;
};

}  // namespace test
}  // namespace quarnell
