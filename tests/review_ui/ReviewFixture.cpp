/*
 * Sets up review-window tests. The constructor builds the sample app folder and loads its content.
 * takeExam and takeQuiz answer each question through its model with an Answering callback and
 * return the result document. open shows frmResponse on that result, and the remaining helpers
 * drive or read its controls by object name. answerWith builds a callback for single choice,
 * multiple choice and fill-in questions.
 */
#include "review_ui/ReviewFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "testing/QuestionFactory.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsSingleChoice.h"
#include "support/RecordingScreenshots.h"
#include "support/SampleContent.h"
#include "testing/QuestionKind.h"
#include "testing/ResultDocument.h"

namespace quarnell::test {

namespace {

template <class Options>
size_t optionIndex(const Options& options, const std::string& caption) {
    for (size_t k = 0; k < options.size(); ++k) {
        // Matches on the option's ident, and the first match wins. An unknown caption throws,
        // which fails the test with that caption in the message.
        if (options[k].ident == caption) return k;
    }
    throw std::invalid_argument("no option " + caption);
}

// Answers every question and leaves it, as the runner does on its way through the exam.
void answerAll(QuestionList& questions, const Answering& answer) {
    for (auto& question : questions) {
        // The order is show, answer, then leave, because leaving is what stores the answer.
        question->show();
        answer(*question);
        leaveQuestion(*question);
    }
}

}  // namespace

Answering answerWith(std::string single, std::vector<std::string> multiple, std::string typed) {
    // The strings are moved into the callback, so it owns them after answerWith returns.
    return [single = std::move(single), multiple = std::move(multiple),
            typed = std::move(typed)](clsQuestion& question) {
        if (auto* one = dynamic_cast<clsSingleChoice*>(&question)) {
            one->selectOption(optionIndex(one->options(), single));
        } else if (auto* several = dynamic_cast<clsMultipleChoice*>(&question)) {
            for (const std::string& caption : multiple) {
                // Each listed caption is toggled once, so listing a caption twice leaves it
                // unselected.
                several->toggleOption(optionIndex(several->options(), caption));
            }
        } else if (auto* fill = dynamic_cast<clsFillBlanks*>(&question)) {
            fill->typeAnswer(typed);
        }
    };
}

ReviewTest::ReviewTest() {
    qtApplication();
    // Throwing here aborts the test before any content is loaded.
    if (!buildSampleAppFolder(folder)) throw std::runtime_error("qbank build failed");
    app = std::make_unique<AppState>(folder.folder());
    loadContent(*app);
}

// The window is destroyed in the destructor body, before app and the other members are destroyed.
ReviewTest::~ReviewTest() { window.reset(); }

std::string ReviewTest::takeExam(std::string_view title, std::string_view type,
                                 const Answering& answer) {
    // Only the "Trial Test" type answers from the items; every other type uses the answer bank.
    const AnswerSource answers =
        type == "Trial Test" ? AnswerSource::Items : AnswerSource::AnswerBank;
    const pugi::xml_node assessment = app->contentStore.getQuestionXML(title);
    QuestionList questions = buildQuestionList(*app, assessment, QuestionMode{answers});
    answerAll(questions, answer);
    return ResultDocument::forTest(type, assessment).build(questions);
}

std::string ReviewTest::takeQuiz(const Answering& answer) {
    app->contentStore.loadQuiz(app->objCrypt, app->folder, app->product.encryption);
    QuestionList questions = setQuestions(*app, "All", QuestionMode{AnswerSource::Items});
    answerAll(questions, answer);
    return ResultDocument::forQuiz().build(questions);
}

void ReviewTest::dropExplanation(std::string_view ident) {
    std::ifstream source(testQuestionBankPath());
    std::string bank((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // Finds the item with the given ident, then removes the first explanation element after it,
    // tags included.
    const size_t item = bank.find("<item ident=\"" + std::string(ident) + "\"");
    const size_t from = bank.find("<explanation>", item);
    // to points just past the closing tag, so the erase removes "<explanation>x</explanation>"
    // whole.
    const size_t to = bank.find("</explanation>", from) + std::string_view("</explanation>").size();
    bank.erase(from, to - from);
    // The edited bank is scrambled back and reloaded, so later exams see the item without its
    // explanation.
    folder.writeScrambled("Database/QuestionBank.qdt", bank, app->product.encryption);
    app->contentStore.loadQuestionBank(app->objCrypt, app->folder, app->product.encryption);
}

void ReviewTest::open(const std::string& result, int id, bool caseStudyView) {
    // The old window is destroyed before the new one is built.
    window.reset();
    window = std::make_unique<frmResponse>(*app, services.platform);
    window->resize(1100, 760);
    window->show();
    // The question id is narrowed to int16_t.
    window->setQuestionXML(result, static_cast<int16_t>(id), caseStudyView);
}

void ReviewTest::click(const QString& name) const {
    QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
}

void ReviewTest::go(const QString& typed) const {
    auto* box = control<QLineEdit>(QStringLiteral("txtQuestionNO"));
    box->setFocus();
    // Types the number and presses Return, the way a user jumps to a question.
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

QString ReviewTest::shownNumber() const {
    return control<QLabel>(QStringLiteral("Label6"))->text();
}

QString ReviewTest::pageText() const {
    return control<HtmlView>(QStringLiteral("web"))->toPlainText();
}

QString ReviewTest::panelTitle() const {
    return control<QGroupBox>(QStringLiteral("Frame1"))->title();
}

bool ReviewTest::enabled(const QString& name) const { return control(name)->isEnabled(); }

bool ReviewTest::shown(const QString& name) const {
    const QWidget* found = window->findChild<QWidget*>(name);
    // Returns false both when no such widget exists and when it is hidden.
    return found && found->isVisible();
}

}  // namespace quarnell::test
