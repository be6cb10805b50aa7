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
#include "util/ui/frmQueMsgbox.h"
#include "util/TextFile.h"

namespace quarnell::test {

namespace {

constexpr FixedPercent kSeventyPercent{700000};

}  // namespace

std::string answerXml(int qid, const Answer& answer) {
    return "<Your_Answer QID=\"" + std::to_string(qid) + "\" ><QSetting><topic>" + answer.topic +
           "</topic><level>" + answer.level + "</level><Qtype>" + answer.type +
           "</Qtype></QSetting><maxMarks>" + answer.maxMarks + "</maxMarks><myMarks>" +
           answer.myMarks + "</myMarks><isAttempted>" + answer.state +
           "</isAttempted><Responses></Responses></Your_Answer>";
}

std::string resultXml(std::string_view type, const std::vector<Answer>& answers,
                      std::string_view maxMarks, std::string_view myMarks) {
    std::string text = "<TestResponse Type=\"" + std::string(type) + "\">";
    int attempted = 0;
    int correct = 0;
    for (size_t k = 0; k < answers.size(); ++k) {
        text += answerXml(static_cast<int>(k) + 1, answers[k]);
        if (answers[k].state != "unattempted") ++attempted;
        if (answers[k].state == "correct") ++correct;
    }
    return text + "<OverAll maxMarks=\"" + std::string(maxMarks) + "\" myMarks = \"" +
           std::string(myMarks) + "\" TotalQuestions = \"" + std::to_string(answers.size()) +
           "\" TotalAttempted = \"" + std::to_string(attempted) + "\" TotalCorrect = \"" +
           std::to_string(correct) + "\"/><Remarks></Remarks></TestResponse>";
}

std::string resultXml(std::string_view type, const std::vector<Answer>& answers) {
    int maxMarks = 0;
    int myMarks = 0;
    for (const Answer& answer : answers) {
        maxMarks += roundedInt16(answer.maxMarks).value_or(0);
        myMarks += roundedInt16(answer.myMarks).value_or(0);
    }
    return resultXml(type, answers, std::to_string(maxMarks), std::to_string(myMarks));
}

ModalResponder::ModalResponder() { QCoreApplication::instance()->installEventFilter(this); }

ModalResponder::~ModalResponder() { QCoreApplication::instance()->removeEventFilter(this); }

bool ModalResponder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Answered once the dialog's own event loop runs.
        if (dialog && dialog->isModal()) {
            QTimer::singleShot(0, dialog, [this, dialog] { respond(*dialog); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalResponder::respond(QDialog& dialog) {
    if (auto* prompt = qobject_cast<frmQueMsgbox*>(&dialog)) {
        prompts.push_back(toStdString(prompt->findChild<QLabel*>("lblPrompt")->text()));
        int reply = kReplyNo;
        if (!replies_.empty()) {
            reply = replies_.front();
            replies_.pop_front();
        }
        prompt->findChild<QPushButton*>(reply == kReplyYes ? "cmdYes" : "cmdNo")->click();
        return;
    }
    ++otherDialogs;
    if (examine) examine(dialog);
    dialog.accept();
}

ReportWindowTest::ReportWindowTest() {
    const std::string system =
        readTextFile(std::filesystem::path(QUARNELL_SAMPLE_DIR) / "Database" / "System.xml");
    folder.writeScrambled("Database/System.qdt", system, app.settings.contentWord);
    EXPECT_TRUE(app.system.loadSystem(app.objCrypt, app.folder, app.settings.contentWord));
    app.system.loadMessages();
    app.strAppTitle = "Quarnell Exam Simulator";
    app.product.passing = kSeventyPercent;
}

std::vector<std::string> ReportWindowTest::storedTypes() const {
    std::vector<std::string> types;
    const pugi::xml_document store = ReportStore(app.folder).loadReportStore();
    for (const pugi::xml_node result : store.child("FinalTestResponse").children("TestResponse")) {
        types.emplace_back(result.attribute("Type").value());
    }
    return types;
}

void ReportWindowTest::saveToStore(const std::string& result) const {
    ASSERT_EQ(ReportStore(app.folder).saveTestResult(result).outcome, SaveOutcome::Saved);
}

std::vector<std::string> ReportWindowTest::columnTexts(const QTreeWidget& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        texts.push_back(toStdString(list.topLevelItem(row)->text(column)));
    }
    return texts;
}

}  // namespace quarnell::test
