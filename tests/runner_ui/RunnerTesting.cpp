/*
 * Implements the runner test helpers: signal counters, the modal-dialog script, readers for the
 * finish dialog and the result document, and the RunnerTest fixture's setup and input methods.
 * ModalScript polls from the event loop with a zero-interval timer, so it sees a dialog while that
 * dialog's own exec loop runs; it marks the dialog answered with a dynamic property and runs the
 * matching action on a later turn of the loop. The fixture builds an AppState on a temporary
 * folder, and start builds frmQuestion, connects told and shows it; click, go and the other
 * helpers find controls by object name under the runner.
 */
#include "runner_ui/RunnerTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "support/RecordingScreenshots.h"

namespace quarnell::test {

// Each signal only bumps a counter, except reportRequested, which also keeps the last document and
// title it carried.
void RunnerSignals::listenTo(RunnerWindow& runner) {
    QObject::connect(&runner, &RunnerWindow::testClosed, [this] { ++testClosed; });
    QObject::connect(&runner, &RunnerWindow::startPageRequested, [this] { ++startPage; });
    QObject::connect(&runner, &RunnerWindow::reportSaved, [this] { ++reportSaved; });
    QObject::connect(&runner, &RunnerWindow::reportRequested,
                     [this](const QString& document, const QString& title) {
                         ++reports;
                         resultDocument = document;
                         reportTitle = title;
                     });
}

ModalScript::ModalScript(std::vector<Action> actions) : actions_(std::move(actions)) {
    // A zero interval fires on every pass of whichever event loop is running, including the nested
    // loop of a modal dialog.
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &ModalScript::look);
    poll_.start();
}

void ModalScript::look() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The property stops the same dialog being answered twice, since it stays the active modal
    // widget until its action closes it.
    if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool()) return;
    dialog->setProperty("answered", true);
    // Actions are used in order, one per dialog; once every action has a dialog the timer stops,
    // so later dialogs are left to the code under test.
    const size_t turn = answered_++;
    if (answered_ >= actions_.size()) poll_.stop();
    // The action runs outside this poll, so that a dialog it opens in turn is found as well.
    if (turn < actions_.size()) {
        // The dialog is the context object, so if it is destroyed before this runs, Qt drops the
        // call.
        QTimer::singleShot(0, dialog, [this, dialog, turn] { actions_[turn](*dialog); });
    }
}

// Reads the finish dialog's lblPrompt and cmbMsgBox children. listShown uses isHidden, so it
// reports whether the list was hidden explicitly, not whether the dialog is on screen.
FinishDialogView FinishDialogView::of(QDialog& dialog) {
    FinishDialogView view;
    view.caption = dialog.windowTitle();
    view.prompt = dialog.findChild<QLabel*>(QStringLiteral("lblPrompt"))->text();
    const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("cmbMsgBox"));
    for (int i = 0; i < list->count(); ++i) view.entries << list->itemText(i);
    view.selected = list->currentIndex();
    view.listShown = !list->isHidden();
    return view;
}

ModalScript::Action chooseEntry(int entry, FinishDialogView* seen) {
    return [entry, seen](QDialog& dialog) {
        // The view is taken before the selection changes, so selected records what the dialog
        // offered.
        if (seen) *seen = FinishDialogView::of(dialog);
        dialog.findChild<QComboBox*>(QStringLiteral("cmbMsgBox"))->setCurrentIndex(entry);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdYes")), Qt::LeftButton);
    };
}

ModalScript::Action cancelFinish(FinishDialogView* seen) {
    return [seen](QDialog& dialog) {
        if (seen) *seen = FinishDialogView::of(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdNo")), Qt::LeftButton);
    };
}

// The page text is kept only when the dialog has an HtmlView named web, and the caption only when
// a pointer is given.
ModalScript::Action closeViewer(QString* pageText, QString* caption) {
    return [pageText, caption](QDialog& dialog) {
        if (const auto* web = dialog.findChild<HtmlView*>(QStringLiteral("web"))) {
            *pageText = web->plainText();
        }
        if (caption) *caption = dialog.windowTitle();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdDone")),
                          Qt::LeftButton);
    };
}

// Finds a question by XPath, e.g. qid 5001 selects //Your_Answer[@QID='5001']. A document that
// does not parse, or has no such fragment, gives the default: myMarks -1 and no responses; a
// missing myMarks also reads as -1.
AnsweredQuestion answerOf(const QString& resultDocument, std::string_view qid) {
    const std::string text = toStdString(resultDocument);
    pugi::xml_document document;
    AnsweredQuestion answer;
    if (!document.load_string(text.c_str())) return answer;
    const std::string path = "//Your_Answer[@QID='" + std::string(qid) + "']";
    const pugi::xml_node fragment = document.select_node(path.c_str()).node();
    if (!fragment) return answer;
    answer.myMarks = fragment.child("myMarks").text().as_int(-1);
    answer.isAttempted = fragment.child_value("isAttempted");
    for (const pugi::xml_node response : fragment.child("Responses").children("Response")) {
        answer.responses.emplace_back(response.text().get());
    }
    return answer;
}

// Makes sure the Qt application exists before any widget in a test is built.
RunnerTest::RunnerTest() { qtApplication(); }

RunnerTest::~RunnerTest() = default;

// The folder holds no content, so tests supply their own exams.
void RunnerTest::useEmptyFolder() { app = std::make_unique<AppState>(folder.folder()); }

void RunnerTest::useSampleFolder() {
    // On failure the assertion returns from here and app stays unset.
    ASSERT_TRUE(buildSampleAppFolder(folder));
    app = std::make_unique<AppState>(folder.folder());
    loadContent(*app);
}

void RunnerTest::start(pugi::xml_node assessment, std::string_view type, int16_t minutes,
                       Platform* desktop) {
    runner = std::make_unique<frmQuestion>(*app, desktop ? *desktop : services.platform);
    told.listenTo(*runner);
    runner->resize(1180, 800);
    // answers decides what the runner scores against, so fixtures set it before calling start.
    runner->setTestEnvironment(assessment, type, minutes, answers);
    runner->show();
    runner->activateWindow();
    // Processing events here lets the window show and lay out before the test's first look.
    QCoreApplication::processEvents();
}

void RunnerTest::click(const QString& name) const {
    // The candidate clicks what the screen shows: laid out and painted.
    QCoreApplication::processEvents();
    QWidget* target = control(name);
    ASSERT_NE(target, nullptr) << name.toStdString();
    QTest::mouseClick(target, Qt::LeftButton);
}

void RunnerTest::go(const QString& typed) const {
    QCoreApplication::processEvents();
    auto* box = control<QLineEdit>(QStringLiteral("txtQuestionNO"));
    box->setFocus();
    QTest::keyClicks(box, typed);
    // Return submits the typed number, as a candidate moving to a question would.
    QTest::keyClick(box, Qt::Key_Return);
}

QString RunnerTest::shownNumber() const {
    return control<QLabel>(QStringLiteral("Label6"))->text();
}

// A control that does not exist counts as disabled.
bool RunnerTest::enabled(const QString& name) const {
    const QWidget* target = control(name);
    return target && target->isEnabled();
}

}  // namespace quarnell::test
