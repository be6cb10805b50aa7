/*
 * Builds the exported report as one HTML string. reportPage parses the result with ExamReport and
 * writes the title, the summary with its passing-score and own-score bars, and the objective
 * table. It then adds one section for each Your_Answer fragment. The question section loads the
 * same result text into the page's AnswerReview, so fragment order and review numbering match.
 * Each interactive answer becomes a named entry in page.pictures, which the windows then draw.
 * Text from the result and the content is escaped; only the explanation markup is unescaped.
 */
#include "testing/ReportExport.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>
#include <vector>

#include "content/AnswerState.h"
#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "reports/ExamReport.h"
#include "reports/ObjectiveReport.h"
#include "simulation/clsSimulation.h"
#include "testing/QuestionKind.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

// This is the pixel width of the two summary bars.
constexpr int64_t kBarWidth = 400;
// An objective's bar, narrow enough to leave its table's text columns room.
constexpr int64_t kObjectiveBarWidth = 150;
constexpr const char* kNotAnswered = "Not answered";

std::string html(std::string text) { return escapeXml(std::move(text)); }

// A bar `full` pixels wide, `width` of them filled in the colour given.
std::string bar(int64_t width, std::string_view colour, int64_t full = kBarWidth) {
    // The width is clamped to 0..full. If it fills the whole bar, only the coloured cell is
    // written; if it is 0, only the grey cell is written; for example, 500 of 400 gives one
    // 400-pixel coloured cell.
    const int64_t filled = std::clamp<int64_t>(width, 0, full);
    std::string cells = "<table cellspacing='0' cellpadding='0' width='" +
                        std::to_string(full) + "'><tr>";
    if (filled > 0) {
        cells += "<td width='" + std::to_string(filled) + "' bgcolor='" + std::string(colour) +
                 "'>&nbsp;</td>";
    }
    if (filled < full) {
        cells += "<td width='" + std::to_string(full - filled) + "' bgcolor='#e6e9f0'>&nbsp;</td>";
    }
    return cells + "</tr></table>";
}

std::string htmlColour(uint32_t rgb) {
    char text[8];
    // Only the low 24 bits are used, so 0x123456 becomes "#123456". The buffer holds '#', six
    // digits and the terminator.
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::string verdictColour(Verdict verdict) { return htmlColour(colourOf(verdict)); }

std::string summarySection(const ScoreSummary& summary) {
    std::string page;
    for (const std::string& label : summary.scoreLabels(": ")) page += "<p>" + html(label) + "</p>";
    page += "<p>Passing score</p>" + bar(summary.passingBarWidth(kBarWidth), "#3f548b");
    // A studied attempt's bar and result line say so, in its own colour, instead of a verdict.
    const std::string resultColour = htmlColour(summary.colour());
    page += "<p>Your score</p>" + bar(summary.ownBarWidth(kBarWidth), resultColour);
    page += "<p><b><font color='" + resultColour + "'>" + html(std::string(summary.resultText())) +
            "</font></b></p>";
    return page;
}

std::string objectiveSection(const ObjectiveReport& objectives) {
    std::string page =
        "<h2>Objective wise report</h2>"
        "<table border='1' cellspacing='0' cellpadding='4' width='100%'><tr>"
        "<th>Objective</th><th>Your Score</th><th>Maximum Score</th><th>Percentage</th>"
        "<th>Result</th><th></th></tr>";
    for (const ObjectiveRow& row : objectives.rows()) {
        page += "<tr>";
        // Columns 1 to 5 fill the five text headings, and the sixth, unnamed heading holds the
        // bar. A row at 60 percent fills 60 * 150 / 100 = 90 pixels.
        for (int column = 1; column <= 5; ++column) page += "<td>" + html(row.columnText(column)) + "</td>";
        page += "<td>" +
                bar(row.percent * kObjectiveBarWidth / 100, verdictColour(row.result),
                    kObjectiveBarWidth) +
                "</td></tr>";
    }
    return page + "</table>";
}

bool answered(pugi::xml_node answer) {
    // Any state other than Unattempted counts as answered.
    return answerStateFrom(nodeText(answer.child("isAttempted"))) != AnswerState::Unattempted;
}

std::string labelled(std::string_view label, const std::string& body) {
    return "<p><b>" + std::string(label) + ":</b> " + body + "</p>";
}

// What the fragment holds as the candidate's answer: the texts of its responses, or a word for
// an answer given on a picture or in the simulator.
std::string candidateAnswer(pugi::xml_node answer) {
    if (!answered(answer)) return kNotAnswered;
    std::vector<std::string> texts;
    for (const pugi::xml_node response : answer.child("Responses").children("Response")) {
        const std::string text = nodeText(response);
        // Empty responses are skipped. If nothing is left, the answer was given on a picture or in
        // the simulator.
        if (!text.empty()) texts.push_back(text);
    }
    if (texts.empty()) return "Answered on the picture or in the simulator";
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

std::string correctAnswer(const AppState& app, std::string_view resultType, std::string_view qid) {
    // A QID that is not a whole 16-bit number gives an empty correct answer.
    const std::optional<int16_t> id = wholeInt16(qid);
    if (!id) return {};
    const pugi::xml_node item = resultType == AnswerReview::kQuizType
                                    ? app.contentStore.findQuizItem(*id)
                                    : app.contentStore.findQuestionItem(resultType, *id);
    const bool fromItems = resultType == AnswerReview::kQuizType || resultType == AnswerReview::kTrialType;
    // Only result types other than quiz and trial try the banked answer. If there is none, they
    // fall back to the item's varequal texts, like quiz and trial results do.
    if (!fromItems) {
        if (std::optional<std::string> banked = bankAnswer(app, qid)) return *banked;
    }
    std::string joined;
    for (const std::string& text : varequalTexts(item)) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

// The place of one picture on the page; the picture joins the list the windows draw.
std::string pictureAt(ReportPage& page, int number, AnswerPicture::Kind kind) {
    // This list is indexed by Kind, so its order must follow Candidate, Correct, Topology.
    static constexpr std::string_view kKindWords[] = {"yours", "correct", "topology"};
    std::string name = "answer-" + std::to_string(number) + "-" +
                       std::string(kKindWords[static_cast<size_t>(kind)]);
    // The name joins the question number and the kind, so each picture on the page has its own
    // name.
    page.pictures.push_back({number, kind, name});
    return "<p><img src='" + name + "'></p>";
}

std::string preformatted(const std::string& text) {
    // Line endings become single newlines before escaping, so the pre block shows one break per
    // line.
    return "<pre>" + html(replaceAll(text, "\r\n", "\n")) + "</pre>";
}

// What the candidate did in the simulator: the IP configurations set and each console's
// transcript, host by host.
std::string simulationWork(const clsSimulation& simulation) {
    std::string work;
    for (const clsCCNAHost& host : simulation.hosts()) {
        // IP settings are listed only for hosts whose configuration the candidate changed.
        if (host.myConfigChanged) {
            work += "<p>" + html(host.HostName + ": IP address " + host.myIPAddress +
                                 ", subnet mask " + host.mySubnetMask + ", default gateway " +
                                 host.myDefaultGateway) + "</p>";
        }
        if (!host.myTerminalState.empty()) {
            work += "<p>" + html(host.HostName + " console:") + "</p>" +
                    preformatted(host.myTerminalState);
        }
    }
    return work.empty() ? "<p>No IP configuration set and no command typed</p>" : work;
}

// A label above what it names, a picture or lines of its own.
std::string labelledBlock(std::string_view label, const std::string& block) {
    return "<p><b>" + std::string(label) + ":</b></p>" + block;
}

std::string correctAnswerLine(const AppState& app, const ReportPage& page, pugi::xml_node answer) {
    return labelled("Correct answer", html(correctAnswer(app, page.review.resultType(),
                                                         answer.attribute("QID").value())));
}

// A hot spot or drag-and-drop: the question's window with the candidate's answer on it, and
// the correct-answer picture.
std::string pictureAnswers(const AppState& app, ReportPage& page, int number,
                           pugi::xml_node answer) {
    // answerLines sends questions here only when the review has them, so this dereference gets a
    // question.
    const clsQuestion& question = *page.review.question(number);
    std::string lines =
        answered(answer)
            ? labelledBlock("Your answer", pictureAt(page, number, AnswerPicture::Kind::Candidate))
            : labelled("Your answer", kNotAnswered);
    // A question without a correct-answer image gets the text line instead of a picture.
    if (question.getImage().empty()) return lines + correctAnswerLine(app, page, answer);
    return lines +
           labelledBlock("Correct answer", pictureAt(page, number, AnswerPicture::Kind::Correct));
}

// A simulation: the network drawing, what the candidate did and the expected command track.
std::string simulationAnswers(ReportPage& page, int number, pugi::xml_node answer) {
    // The cast depends on every question that kindOf reports as Simulation being a clsSimulation.
    const auto& simulation = static_cast<const clsSimulation&>(*page.review.question(number));
    // The topology picture is shown whether or not the simulation was answered.
    std::string lines = pictureAt(page, number, AnswerPicture::Kind::Topology);
    lines += answered(answer) ? labelledBlock("Your answer", simulationWork(simulation))
                              : labelled("Your answer", kNotAnswered);
    return lines + labelledBlock("Correct answer",
                                 preformatted(correctAnswerText(simulation.getAns())));
}

std::string answerLines(const AppState& app, ReportPage& page, int number,
                        pugi::xml_node answer) {
    const clsQuestion* question = page.review.question(number);
    // A fragment with no matching question in the review is treated as Unknown and gets the plain
    // text lines.
    switch (question ? kindOf(*question) : QuestionKind::Unknown) {
        case QuestionKind::HotSpot:
        case QuestionKind::DiagramDragDrop:
        case QuestionKind::TextDragDrop:
            return pictureAnswers(app, page, number, answer);
        case QuestionKind::Simulation:
            return simulationAnswers(page, number, answer);
        default:
            return labelled("Your answer", html(candidateAnswer(answer))) +
                   correctAnswerLine(app, page, answer);
    }
}

std::string questionSection(AppState& app, std::string_view resultText, ReportPage& page) {
    pugi::xml_document result;
    // The result is parsed again here to walk its fragments, and the review is given the same text
    // so that its numbering matches.
    result.load_buffer(resultText.data(), resultText.size());
    page.review.setQuestionXML(resultText, false);
    std::string section = "<h2>Questions</h2>";
    int number = 0;
    for (const pugi::xml_node answer : result.child("TestResponse").children("Your_Answer")) {
        // Numbering starts at 1 in fragment order, which is the order the review numbers its
        // questions.
        clsQuestion* question = page.review.question(++number);
        // Shown as the answer review shows it: the saved answer put back.
        if (question) question->show();
        section += "<h3>Question " + std::to_string(number) + "</h3>";
        if (question) section += "<p>" + html(question->myQuestion()) + "</p>";
        section += answerLines(app, page, number, answer);
        // Marks are shown as the raw text of the fragment.
        section += labelled("Marks", html(nodeText(answer.child("myMarks"))) + "/" +
                                         html(nodeText(answer.child("maxMarks"))));
        if (question && !question->myExplanation.empty()) {
            // The explanation is the content's own markup, shown as the answer review shows it.
            section += labelled("Explanation", unescapeXml(question->myExplanation));
        }
    }
    return section;
}

}  // namespace

ReportPage reportPage(AppState& app, std::string_view resultText, std::string_view title) {
    ReportPage page(app);
    ExamReport report;
    // A result that ExamReport cannot read gives a page with empty html and no pictures.
    if (!report.CurrentReport(resultText)) return page;
    const FixedPercent passing = app.product.passing;
    const ObjectiveReport objectives(report.objectiveTotals(), report.maxMarks(), report.myMarks(),
                                     passing);
    page.html = "<html><body><h1>" + html(std::string(title)) + "</h1>" +
                summarySection(report.summary(passing)) + objectiveSection(objectives);
    // The question section fills page.pictures and page.review, so it must run on this same page
    // object.
    page.html += questionSection(app, resultText, page) + "</body></html>";
    return page;
}

}  // namespace quarnell
