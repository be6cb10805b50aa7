/*
 * Holds the shared data and helpers for the report window tests. It builds result documents in the
 * stored XML shape from Answer rows, and fills the report store with earlier results. It answers
 * modal dialogs so a window under test never waits for a person. ReportWindowTest sets up its
 * temporary application folder from the sample System file before any window is made.
 * ModalResponder filters events for the whole application and records what it answered.
 */
#include "ReportFixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "content/ReportStore.h"
#include "platform/ui/QtText.h"
#include "util/MarkNumbers.h"
#include "util/TextFile.h"
#include "util/ui/frmQueMsgbox.h"

namespace quarnell::test {

namespace {

// FixedPercent keeps 10000 units per percent, as percent() in the exam report tests shows, so this
// is 70 percent.
constexpr FixedPercent kSeventyPercent{700000};

}  // namespace

// The 18 answers carry 34 maximum and 23 own marks. Twelve are correct and one is unattempted, so
// resultXml reports 17 attempted.
const std::vector<Answer> kPracticeExam = {
    {"Network Fundamentals", "Beginner", "Single Choice", "1", "1", "correct"},
    {"Network Fundamentals", "Intermediate", "Multiple Choice", "2", "2", "correct"},
    {"Network Access", "Intermediate", "Drag Drop", "3", "3", "correct"},
    {"IP Connectivity", "Expert", "CCNA Network", "5", "0", "wrong"},
    {"IP Services", "Beginner", "Fill In Blanks", "1", "1", "correct"},
    {"Security Fundamentals", "Intermediate", "Single Choice", "1", "0", "wrong"},
    {"Automation and Programmability", "Beginner", "Single Choice", "1", "1", "correct"},
    {"Network Access", "Intermediate", "HOT SPOT", "2", "2", "correct"},
    {"IP Connectivity", "Intermediate", "Multiple Choice", "2", "1", "attempted"},
    {"Network Fundamentals", "Beginner", "Text Drag Drop", "3", "3", "correct"},
    {"IP Services", "Intermediate", "Single Choice", "1", "0", "unattempted"},
    {"Security Fundamentals", "Expert", "Fill In Blanks", "2", "2", "correct"},
    {"Network Access", "Beginner", "Single Choice", "1", "1", "correct"},
    {"IP Connectivity", "Intermediate", "Single Choice", "1", "1", "correct"},
    {"Automation and Programmability", "Intermediate", "Multiple Choice", "2", "0", "wrong"},
    {"Network Fundamentals", "Intermediate", "Single Choice", "1", "1", "correct"},
    {"Security Fundamentals", "Beginner", "Drag Drop", "3", "2", "attempted"},
    {"IP Services", "Expert", "HOT SPOT", "2", "2", "correct"},
};

// Each question count takes that many answers from the front of kPracticeExam. The stated totals
// are written as given, not summed from those answers. Type names repeat, and one is padded with
// spaces.
const std::vector<Earlier> kEarlierResults = {
    {"Trial Test", 6, "10", "6"},        {"Diagnostic Test", 18, "40", "22"},
    {"Practice Test 1", 16, "34", "21"}, {" Quiz ", 8, "10", "7"},
    {"Practice Test 2", 16, "34", "23"}, {"Practice Test 1", 16, "34", "26"},
    {"Practice Test 3", 16, "34", "25"}, {"Practice Test 2", 16, "34", "27"},
    {"Practice Test 1", 16, "34", "29"}, {"Final Test", 18, "60", "44"},
};

// Marks and state are copied as text without checks, so tests can write marks that do not parse.
std::string answerXml(int qid, const Answer& answer) {
    return "<Your_Answer QID=\"" + std::to_string(qid) + "\" ><QSetting><topic>" + answer.topic +
           "</topic><level>" + answer.level + "</level><Qtype>" + answer.type +
           "</Qtype></QSetting><maxMarks>" + answer.maxMarks + "</maxMarks><myMarks>" +
           answer.myMarks + "</myMarks><isAttempted>" + answer.state +
           "</isAttempted><Responses></Responses></Your_Answer>";
}

// Answers are numbered from 1 in vector order. The totals in OverAll are the ones passed in,
// whether or not the answers add up to them.
std::string resultXml(std::string_view type, const std::vector<Answer>& answers,
                      std::string_view maxMarks, std::string_view myMarks) {
    std::string text = "<TestResponse Type=\"" + std::string(type) + "\">";
    int attempted = 0;
    int correct = 0;
    for (size_t k = 0; k < answers.size(); ++k) {
        text += answerXml(static_cast<int>(k) + 1, answers[k]);
        // Every state except unattempted counts as attempted, including wrong.
        if (answers[k].state != "unattempted") ++attempted;
        if (answers[k].state == "correct") ++correct;
    }
    // The OverAll attributes are written with spaces around some equals signs, the same way the
    // exam report tests write them.
    return text + "<OverAll maxMarks=\"" + std::string(maxMarks) + "\" myMarks = \"" +
           std::string(myMarks) + "\" TotalQuestions = \"" + std::to_string(answers.size()) +
           "\" TotalAttempted = \"" + std::to_string(attempted) + "\" TotalCorrect = \"" +
           std::to_string(correct) + "\"/><Remarks></Remarks></TestResponse>";
}

// Used when a test wants totals that agree with its answers. For kPracticeExam this writes 34 and
// 23.
std::string resultXml(std::string_view type, const std::vector<Answer>& answers) {
    int maxMarks = 0;
    int myMarks = 0;
    for (const Answer& answer : answers) {
        // A mark that roundedInt16 cannot read adds 0 instead of failing.
        maxMarks += roundedInt16(answer.maxMarks).value_or(0);
        myMarks += roundedInt16(answer.myMarks).value_or(0);
    }
    return resultXml(type, answers, std::to_string(maxMarks), std::to_string(myMarks));
}

// Filters events for the whole application, so it also sees dialogs the window creates while the
// test waits in it. The destructor removes the filter again.
ModalResponder::ModalResponder() { QCoreApplication::instance()->installEventFilter(this); }

ModalResponder::~ModalResponder() { QCoreApplication::instance()->removeEventFilter(this); }

bool ModalResponder::eventFilter(QObject* watched, QEvent* event) {
    // Only the Show event of a modal QDialog triggers a reply; every other event passes by.
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Answered once the dialog's own event loop runs.
        if (dialog && dialog->isModal()) {
            // Deferred with a zero-delay timer so the reply runs inside the dialog's own event
            // loop. Because the dialog is the timer's context, the reply is dropped if the dialog
            // is destroyed first.
            QTimer::singleShot(0, dialog, [this, dialog] { respond(*dialog); });
        }
    }
    // Returns the base result so the Show event still reaches the dialog.
    return QObject::eventFilter(watched, event);
}

void ModalResponder::respond(QDialog& dialog) {
    // A Yes/No prompt is recorded by its lblPrompt text before it is answered.
    if (auto* prompt = qobject_cast<frmQueMsgbox*>(&dialog)) {
        prompts.push_back(toStdString(prompt->findChild<QLabel*>("lblPrompt")->text()));
        // With the queue empty the reply is No. Replies are used first in, first out, one per
        // prompt.
        int reply = kReplyNo;
        if (!replies_.empty()) {
            reply = replies_.front();
            replies_.pop_front();
        }
        // Only kReplyYes clicks Yes; any other queued value clicks No.
        prompt->findChild<QPushButton*>(reply == kReplyYes ? "cmdYes" : "cmdNo")->click();
        return;
    }
    // Any other modal dialog is counted and shown to examine if one is set. It is then accepted so
    // its exec call returns.
    ++otherDialogs;
    if (examine) examine(dialog);
    dialog.accept();
}

// The sample System.xml is written scrambled with the settings' content word into the temporary
// folder. Only after that is the system loaded from app.folder, so the load reads that file.
ReportWindowTest::ReportWindowTest() {
    const std::string system =
        readTextFile(std::filesystem::path(QUARNELL_SAMPLE_DIR) / "Database" / "System.xml");
    folder.writeScrambled("Database/System.qdt", system, app.settings.contentWord);
    EXPECT_TRUE(app.system.loadSystem(app.objCrypt, app.folder, app.settings.contentWord));
    app.system.loadMessages();
    app.strAppTitle = "Quarnell Exam Simulator";
    // Every report in these tests is judged against 70 percent.
    app.product.passing = kSeventyPercent;
}

// Saved in kEarlierResults order, so the store lists them oldest first.
void ReportWindowTest::saveEarlierResults() const {
    for (const Earlier& earlier : kEarlierResults) {
        // Each question count must not exceed the 18 answers of kPracticeExam.
        const std::vector<Answer> answers(kPracticeExam.begin(),
                                          kPracticeExam.begin() + earlier.questions);
        saveToStore(resultXml(earlier.type, answers, earlier.maxMarks, earlier.myMarks));
    }
}

// The header picture is used from the sample folder directly. The info header is copied into the
// temporary folder, where the windows look under Images/ProductImages.
void ReportWindowTest::useSampleHeaderPictures() {
    const std::filesystem::path pictures =
        std::filesystem::path(QUARNELL_SAMPLE_DIR) / "images" / "productimages";
    app.strHeaderImage = (pictures / "header.gif").string();
    folder.writePlain("Images/ProductImages/info_header.gif",
                      readTextFile(pictures / "info_header.gif"));
}

std::vector<std::string> ReportWindowTest::storedTypes() const {
    std::vector<std::string> types;
    const pugi::xml_document store = ReportStore(app.folder).loadReportStore();
    // Reads the store fresh from the folder, so the list shows what was actually saved. A result
    // without a Type attribute yields an empty string.
    for (const pugi::xml_node result : store.child("FinalTestResponse").children("TestResponse")) {
        types.emplace_back(result.attribute("Type").value());
    }
    return types;
}

void ReportWindowTest::saveToStore(const std::string& result) const {
    // A fatal assertion here ends only this helper; the calling test goes on after the failure is
    // recorded.
    ASSERT_EQ(ReportStore(app.folder).saveTestResult(result).outcome, SaveOutcome::Saved);
}

// Reads top-level items in their current display order, so after a header click it returns the
// sorted order.
std::vector<std::string> ReportWindowTest::columnTexts(const QTreeWidget& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        texts.push_back(toStdString(list.topLevelItem(row)->text(column)));
    }
    return texts;
}

}  // namespace quarnell::test
