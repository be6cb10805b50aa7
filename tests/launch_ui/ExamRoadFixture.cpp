/*
 * Supports the launch-UI tests with a fixture that runs the whole application offscreen, plus
 * DialogHands, a queue of scripted answers to modal dialogs. DialogHands filters Show events
 * application-wide and records each modal dialog once by object name. It runs the next queued
 * Action from a zero-delay timer, so the action executes inside that dialog's own event loop.
 * ExamRoadTest builds an application folder, starts ApplicationStart and fires the splash ticker
 * until the main window exists. It finds and clicks widgets only inside the widget in front of the
 * mdiClient stack. Other helpers rewrite content files (test time, answer bank) and read back
 * menus, lists and stored reports.
 */
#include "launch_ui/ExamRoadFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "app/ui/MDImain.h"
#include "content/ReportStore.h"
#include "content/StretchCodec.h"
#include "platform/ui/QtText.h"
#include "reports/ui/frmReport.h"
#include "support/RecordingScreenshots.h"
#include "support/SampleContent.h"
#include "testing/AttemptSettings.h"
#include "testing/ui/RunnerWindow.h"
#include "testing/ui/frmInstructions.h"
#include "util/TextFile.h"

namespace quarnell::test {

namespace {

// ASSERT_NE returns from this void helper when the button is missing, so nothing is clicked and
// the failure names both the button and the dialog.
void press(QDialog& dialog, const char* button) {
    auto* found = dialog.findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(found, nullptr) << button << " in " << dialog.objectName().toStdString();
    found->click();
}

}  // namespace

// The filter sits on the application object, so the Show events of every widget pass through it;
// the destructor removes it so no filter outlives the queue.
DialogHands::DialogHands() { QCoreApplication::instance()->installEventFilter(this); }

DialogHands::~DialogHands() { QCoreApplication::instance()->removeEventFilter(this); }

bool DialogHands::eventFilter(QObject* watched, QEvent* event) {
    // Only Show events of QDialog objects are considered.
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // The "handled" property makes a dialog shown more than once receive only one action.
    if (dialog && dialog->isModal() && !dialog->property("handled").toBool()) {
        dialog->setProperty("handled", true);
        opened_ << dialog->objectName();
        // The action runs in the dialog's own event loop, as the candidate would act.
        QTimer::singleShot(0, dialog, [this, dialog] { act(*dialog); });
    }
    // The base result is returned, so the event is never swallowed.
    return QObject::eventFilter(watched, event);
}

// Actions are used in the order they were queued.
void DialogHands::act(QDialog& dialog) {
    // With nothing queued, the test fails and the dialog is rejected, so its event loop ends
    // instead of hanging.
    if (actions_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
        dialog.reject();
        return;
    }
    // The action is popped before it runs, so a dialog the action itself opens takes the next
    // action, not this one.
    const Action action = std::move(actions_.front());
    actions_.pop_front();
    action(dialog);
}

// Every action asserts the dialog's name first, so an action meeting the wrong dialog fails
// instead of pressing that dialog's buttons.
DialogHands::Action acceptInstructions(bool dontShowAgain) {
    return [dontShowAgain](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmInstructions");
        if (dontShowAgain) dialog.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
        press(dialog, "cmdStartTest");
    };
}

DialogHands::Action cancelInstructions() {
    return [](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmInstructions");
        press(dialog, "cmdCancel");
    };
}

DialogHands::Action closeInstructions() {
    return [](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmInstructions");
        dialog.close();
    };
}

// entry is the combo index of the finish choice, such as kSeeReport, and it is confirmed with
// cmdYes.
DialogHands::Action chooseFinish(int entry) {
    return [entry](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmQueOptbox");
        dialog.findChild<QComboBox*>(QStringLiteral("cmbMsgBox"))->setCurrentIndex(entry);
        press(dialog, "cmdYes");
    };
}

DialogHands::Action cancelFinish() {
    return [](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmQueOptbox");
        press(dialog, "cmdNo");
    };
}

// Any reply other than kReplyYes presses cmdNo.
DialogHands::Action answerPrompt(int reply) {
    return [reply](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmQueMsgbox");
        press(dialog, reply == kReplyYes ? "cmdYes" : "cmdNo");
    };
}

// A constructor cannot use ASSERT, so a failed folder build throws and the test errors out.
ExamRoadTest::ExamRoadTest(Bank bank) {
    qtApplication();
    const bool built =
        bank == Bank::Bundled ? buildBundledAppFolder(folder) : buildSampleAppFolder(folder);
    if (!built) throw std::runtime_error("qbank build failed");
    app = std::make_unique<AppState>(folder.folder());
    // The tests name the questions they meet, so practice exams keep the bank's order here.
    AttemptSettings(platform.settings).setShuffles(AttemptSettings::kShuffledByDefault, false);
}

// start is released before the flush, so windows it deletes with deferred deletion are removed
// too.
ExamRoadTest::~ExamRoadTest() {
    start.reset();
    deleteClosedWindows();
}

void ExamRoadTest::openApplication() {
    // The callback given to ApplicationStart does nothing.
    start = std::make_unique<ApplicationStart>(*app, platform.platform, [](int) {});
    ASSERT_TRUE(start->begin());
    // The splash lets the bank load once its picture is on screen; an X server takes a few of
    // its ticks to show it, the offscreen screen none.
    for (int tick = 0; tick < 1000 && !start->mainWindow(); ++tick) {
        platform.tickers.fire(0);
        QCoreApplication::processEvents();
    }
    ASSERT_NE(start->mainWindow(), nullptr);
    // Every test works on a window of the same size.
    main().resize(1280, 800);
    QCoreApplication::processEvents();
}

void ExamRoadTest::restartProgram() {
    start.reset();
    deleteClosedWindows();
    // A fresh AppState over the same folder keeps whatever the earlier run saved there.
    app = std::make_unique<AppState>(folder.folder());
    start = std::make_unique<ApplicationStart>(*app, platform.platform, [](int) {});
    // The count of tickers taken before begin() is the index of the ticker that begin() creates
    // for the splash.
    const size_t splash = platform.tickers.created();
    ASSERT_TRUE(start->begin());
    platform.tickers.fire(splash);
    platform.tickers.fire(splash);
    ASSERT_NE(start->mainWindow(), nullptr);
    main().resize(1280, 800);
}

// The text comes from the sample System.xml whichever bank the fixture built. Only what lies
// between the opening and closing tags is replaced; for example, "ninety" yields
// <TestTime>ninety</TestTime>.
void ExamRoadTest::setTestTime(std::string_view minutes) const {
    std::string system =
        readTextFile(std::filesystem::path(QUARNELL_SAMPLE_DIR) / "Database" / "System.xml");
    const size_t from = system.find("<TestTime>");
    const size_t to = system.find("</TestTime>", from);
    // If the opening tag is missing, from is npos and so is to, so this assert covers both tags.
    ASSERT_NE(to, std::string::npos);
    system.replace(from, to - from, "<TestTime>" + std::string(minutes));
    // The text is saved scrambled with the content word, as System.qdt.
    folder.writeScrambled("Database/System.qdt", system, app->settings.contentWord);
}

// For example, copyBankAnswer("1001", "2001") gives the ANS entry of 1001 the text of 2001's
// entry. If 1001 has no entry, one is copied from 2001 and renamed.
void ExamRoadTest::copyBankAnswer(std::string_view ident, std::string_view fromIdent) const {
    pugi::xml_document bank;
    ASSERT_TRUE(bank.load_string(shrinkText(folder.read("Database/quar")).c_str()));
    const auto entryOf = [&bank](std::string_view wanted) {
        return bank.find_node([wanted](pugi::xml_node node) {
            return std::string_view(node.name()) == "ANS" &&
                   wanted == node.attribute("ident").value();
        });
    };
    const pugi::xml_node from = entryOf(fromIdent);
    ASSERT_TRUE(from);
    pugi::xml_node entry = entryOf(ident);
    if (!entry) {
        entry = from.parent().append_copy(from);
        entry.attribute("ident").set_value(std::string(ident).c_str());
    }
    entry.text().set(from.text().get());
    std::ostringstream text;
    // The bank is saved raw and without a declaration, then written back stretched, the form read
    // above through shrinkText.
    bank.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    folder.writeStretched("Database/quar", text.str());
}

MDImain& ExamRoadTest::main() const { return *start->mainWindow(); }

QWidget* ExamRoadTest::inFront() const {
    // The front window is the current page of the "mdiClient" stack.
    return main().findChild<QStackedWidget*>(QStringLiteral("mdiClient"))->currentWidget();
}

QString ExamRoadTest::inFrontName() const { return inFront()->objectName(); }

AnswerSource ExamRoadTest::shownAnswers() const {
    const auto* runner = qobject_cast<RunnerWindow*>(inFront());
    const clsQuestion* shown = runner ? runner->shownQuestion() : nullptr;
    if (!shown) ADD_FAILURE() << "no question in front";
    // After a recorded failure, AnswerBank is returned only so that the caller still has a value
    // to compare.
    return shown ? shown->mode().answers : AnswerSource::AnswerBank;
}

QAction* ExamRoadTest::item(const char* name) const {
    auto* found = main().findChild<QAction*>(QLatin1String(name));
    // The failure is recorded, and itemEnabled treats the null result as disabled.
    if (!found) ADD_FAILURE() << "no menu item " << name;
    return found;
}

bool ExamRoadTest::itemEnabled(const char* name) const {
    const QAction* found = item(name);
    return found && found->isEnabled();
}

void ExamRoadTest::choose(const QString& option) const { click(option); }

void ExamRoadTest::pressStart() const { click(QStringLiteral("cmdStart")); }

void ExamRoadTest::startPracticeFromStartPage(int number) const {
    choose(QStringLiteral("optPractice"));
    // For example, number 1 selects "optTest(1)".
    choose(QStringLiteral("optTest(%1)").arg(number));
    pressStart();
}

void ExamRoadTest::answerOpeningOfPracticeExam2() const {
    click("opt(0)");
    click("cmdNext");
    click("Check1(0)");
    click("Check1(1)");
    click("cmdNext");
    click("cmdNext");
    type("txtYourAns", "show ip nat translations");
}

void ExamRoadTest::click(const QString& name) const {
    // The candidate clicks what the screen shows: laid out and painted.
    QCoreApplication::processEvents();
    // Only the widget in front is searched, recursively, so widgets in other windows cannot be
    // clicked by name.
    auto* target = inFront()->findChild<QWidget*>(name);
    ASSERT_NE(target, nullptr) << name.toStdString() << " in " << inFrontName().toStdString();
    QTest::mouseClick(target, Qt::LeftButton);
}

void ExamRoadTest::type(const QString& name, const QString& text) const {
    QCoreApplication::processEvents();
    auto* box = inFront()->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name.toStdString();
    // The box is focused before the keys are sent character by character.
    box->setFocus();
    QTest::keyClicks(box, text);
}

QString ExamRoadTest::text(const QString& name) const {
    const auto* label = inFront()->findChild<QLabel*>(name);
    if (!label) ADD_FAILURE() << "no label " << name.toStdString();
    return label ? label->text() : QString();
}

// The finish dialog opens inside the click, so an empty queue afterwards shows that it appeared
// and was answered.
void ExamRoadTest::finishExam(int entry) {
    hands.then(chooseFinish(entry));
    click(QStringLiteral("cmdFinish"));
    EXPECT_EQ(hands.waiting(), 0u);
}

void ExamRoadTest::takeUnansweredPracticeExam(int number, int finishEntry) {
    // The instructions action is queued only when the dialog will appear, so no action is left
    // over.
    if (frmInstructions::shouldShow(platform.settings, "Practice")) {
        hands.then(acceptInstructions(false));
    }
    startPracticeFromStartPage(number);
    ASSERT_EQ(inFrontName(), "frmQuestion");
    finishExam(finishEntry);
}

frmReport* ExamRoadTest::report() const { return qobject_cast<frmReport*>(inFront()); }

// The result holds one cell per top-level row and is empty when the list is missing.
QStringList ExamRoadTest::column(const QString& list, int column) const {
    QStringList cells;
    const auto* found = inFront()->findChild<QTreeWidget*>(list);
    if (!found) ADD_FAILURE() << "no list " << list.toStdString();
    for (int row = 0; found && row < found->topLevelItemCount(); ++row) {
        cells << found->topLevelItem(row)->text(column);
    }
    return cells;
}

// The Type attribute is read from each TestResponse under FinalTestResponse in the saved report
// store, in stored order.
std::vector<std::string> ExamRoadTest::storedTypes() const {
    std::vector<std::string> types;
    const pugi::xml_document store = ReportStore(app->folder).loadReportStore();
    for (const pugi::xml_node result : store.child("FinalTestResponse").children("TestResponse")) {
        types.emplace_back(result.attribute("Type").value());
    }
    return types;
}

void ExamRoadTest::deleteClosedWindows() {
    // Posted deferred deletions are processed for every object at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace quarnell::test
