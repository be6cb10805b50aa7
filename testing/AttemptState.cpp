/*
 * Turns an AttemptState into a document with one UnfinishedExam root and reads it back. text()
 * writes the run's facts as root attributes, the remarks as a child's text and one Question
 * element per question, whose text is the answer fragment. read() parses with blanks and line ends
 * kept, so fragments come back byte for byte, then rebuilds the state. It refuses a document whose
 * shown question is out of range or whose clock is negative. description() builds the one line the
 * start-up offer shows.
 */
#include "testing/AttemptState.h"

#include <pugixml.hpp>
#include <sstream>

#include "testing/Countdown.h"

namespace quarnell {

namespace {

constexpr const char* kRoot = "UnfinishedExam";
constexpr std::string_view kQuizRun = "Quiz";
constexpr std::string_view kExamRun = "Exam";
constexpr std::string_view kItemsSource = "Items";
constexpr std::string_view kBankSource = "AnswerBank";
// The answers come back byte for byte: line ends as written, a lone blank kept.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

void setText(pugi::xml_node parent, const char* name, std::string_view text) {
    // The view is copied into a string because c_str needs a terminated text.
    parent.append_child(name).text().set(std::string(text).c_str());
}

std::string clockText(int32_t seconds) {
    // For example, 4353 seconds gives 4353 / 3600 = 1, 4353 / 60 % 60 = 12 and 4353 % 60 = 33, so
    // "01:12:33".
    const auto part = [](int32_t value) { return Countdown::twoDigits(static_cast<int16_t>(value)); };
    return part(seconds / 3600) + ":" + part(seconds / 60 % 60) + ":" + part(seconds % 60);
}

}  // namespace

std::string AttemptState::text() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    root.append_attribute("Run") = std::string(run == Run::Quiz ? kQuizRun : kExamRun).c_str();
    root.append_attribute("Type") = examType.c_str();
    root.append_attribute("Caption") = caption.c_str();
    root.append_attribute("Answers") =
        std::string(answers == AnswerSource::Items ? kItemsSource : kBankSource).c_str();
    root.append_attribute("TimeAllowance") = std::string(allowanceText(allowance)).c_str();
    resultKind.appendTo(root);
    root.append_attribute("SecondsPerQuestion") = secondsPerQuestion;
    root.append_attribute("Shown") = shown;
    root.append_attribute("SecondsLeft") = secondsLeft;
    setText(root, "Remarks", remarks);
    for (const KeptQuestion& question : questions) {
        pugi::xml_node kept = root.append_child("Question");
        kept.append_attribute("QID") = question.qid.c_str();
        kept.append_attribute("Marked") = question.marked;
        kept.append_attribute("Verdict") = std::string(answerStateText(question.verdict)).c_str();
        kept.text().set(question.fragment.c_str());
        // Order is written only when set; read() gets "" back from a missing attribute, so both
        // cases round-trip.
        if (!question.order.empty()) kept.append_attribute("Order") = question.order.c_str();
    }
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

std::optional<AttemptState> AttemptState::read(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(),
                              kParseOptions)) {
        return std::nullopt;
    }
    // A document without this root yields empty attribute values, and the Run check below refuses
    // it.
    const pugi::xml_node root = document.child(kRoot);
    const std::string_view runText = root.attribute("Run").value();
    if (runText != kQuizRun && runText != kExamRun) return std::nullopt;
    AttemptState state;
    state.run = runText == kQuizRun ? Run::Quiz : Run::Exam;
    state.examType = root.attribute("Type").value();
    state.caption = root.attribute("Caption").value();
    // Any Answers text other than the items one reads as the answer bank.
    state.answers = std::string_view(root.attribute("Answers").value()) == kItemsSource
                        ? AnswerSource::Items
                        : AnswerSource::AnswerBank;
    state.allowance = allowanceFrom(root.attribute("TimeAllowance").value());
    state.resultKind = ResultKind::of(root);
    // Missing numeric attributes read as 0.
    state.secondsPerQuestion = static_cast<int16_t>(root.attribute("SecondsPerQuestion").as_int());
    state.shown = root.attribute("Shown").as_int();
    state.secondsLeft = root.attribute("SecondsLeft").as_int();
    state.remarks = root.child("Remarks").text().get();
    for (const pugi::xml_node kept : root.children("Question")) {
        state.questions.push_back({kept.attribute("QID").value(), kept.attribute("Marked").as_bool(),
                                   answerStateFrom(kept.attribute("Verdict").value()),
                                   kept.text().get(), kept.attribute("Order").value()});
    }
    // Shown must fall within 1..n, so a state with no questions is always refused.
    const bool shownExists = state.shown >= 1 && state.shown <= static_cast<int>(state.questions.size());
    if (!shownExists || state.secondsLeft < 0) return std::nullopt;
    return state;
}

std::string AttemptState::description() const {
    const std::string position =
        "question " + std::to_string(shown) + " of " + std::to_string(questions.size());
    // A quiz is named by its objective with no clock; an untimed exam shows no time left.
    if (run == Run::Quiz) return "Quiz (" + examType + "): " + position;
    if (allowance == TimeAllowance::Untimed) return caption + ": " + position + ", untimed";
    return caption + ": " + position + ", " + clockText(secondsLeft) + " left";
}

}  // namespace quarnell
