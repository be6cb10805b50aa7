#include "testing/ReportExport.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>
#include <vector>

#include "content/AppState.h"
#include "questions/ItemReading.h"
#include "reports/ExamReport.h"
#include "reports/ObjectiveReport.h"
#include "testing/AnswerReview.h"
#include "util/MarkNumbers.h"
#include "util/NodeXml.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

constexpr int64_t kBarWidth = 400;
// An objective's bar, narrow enough to leave its table's text columns room.
constexpr int64_t kObjectiveBarWidth = 150;

std::string html(std::string text) { return escapeXml(std::move(text)); }

// A bar `full` pixels wide, `width` of them filled in the colour given.
std::string bar(int64_t width, std::string_view colour, int64_t full = kBarWidth) {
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
        for (int column = 1; column <= 5; ++column) page += "<td>" + html(row.columnText(column)) + "</td>";
        page += "<td>" +
                bar(row.percent * kObjectiveBarWidth / 100, verdictColour(row.result),
                    kObjectiveBarWidth) +
                "</td></tr>";
    }
    return page + "</table>";
}

// What the fragment holds as the candidate's answer: the texts of its responses, or a word for
// an answer given on a picture or in the simulator.
std::string candidateAnswer(pugi::xml_node answer) {
    if (nodeText(answer.child("isAttempted")) == "unattempted") return "Not answered";
    std::vector<std::string> texts;
    for (const pugi::xml_node response : answer.child("Responses").children("Response")) {
        const std::string text = nodeText(response);
        if (!text.empty()) texts.push_back(text);
    }
    if (texts.empty()) return "Answered on the picture or in the simulator";
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

std::string correctAnswer(const AppState& app, std::string_view resultType, std::string_view qid) {
    const std::optional<int16_t> id = wholeInt16(qid);
    if (!id) return {};
    const pugi::xml_node item = resultType == AnswerReview::kQuizType
                                    ? app.contentStore.findQuizItem(*id)
                                    : app.contentStore.findQuestionItem(resultType, *id);
    const bool fromItems = resultType == AnswerReview::kQuizType || resultType == AnswerReview::kTrialType;
    if (!fromItems) {
        if (std::optional<std::string> banked = bankAnswer(app, qid)) return *banked;
    }
    std::string joined;
    for (const std::string& text : varequalTexts(item)) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

std::string questionSection(AppState& app, std::string_view resultText) {
    pugi::xml_document result;
    result.load_buffer(resultText.data(), resultText.size());
    AnswerReview review(app);
    review.setQuestionXML(resultText, false);
    std::string page = "<h2>Questions</h2>";
    int number = 0;
    for (const pugi::xml_node answer : result.child("TestResponse").children("Your_Answer")) {
        const clsQuestion* question = review.question(++number);
        const std::string qid = answer.attribute("QID").value();
        page += "<h3>Question " + std::to_string(number) + "</h3>";
        if (question) page += "<p>" + html(question->myQuestion()) + "</p>";
        page += "<p><b>Your answer:</b> " + html(candidateAnswer(answer)) + "</p>";
        page += "<p><b>Correct answer:</b> " + html(correctAnswer(app, review.resultType(), qid)) + "</p>";
        page += "<p><b>Marks:</b> " + html(nodeText(answer.child("myMarks"))) + "/" +
                html(nodeText(answer.child("maxMarks"))) + "</p>";
        if (question) {
            // The explanation is the content's own markup, shown as the answer review shows it.
            page += "<p><b>Explanation:</b> " + unescapeXml(question->myExplanation) + "</p>";
        }
    }
    return page;
}

}  // namespace

std::string reportPage(AppState& app, std::string_view resultText, std::string_view title) {
    ExamReport report;
    if (!report.CurrentReport(resultText)) return {};
    const FixedPercent passing = app.product.passing;
    const ObjectiveReport objectives(report.objectiveTotals(), report.maxMarks(), report.myMarks(),
                                     passing);
    return "<html><body><h1>" + html(std::string(title)) + "</h1>" +
           summarySection(report.summary(passing)) + objectiveSection(objectives) +
           questionSection(app, resultText) + "</body></html>";
}

}  // namespace quarnell
