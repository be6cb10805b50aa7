#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "content/ResultKind.h"
#include "questions/QuestionMode.h"

namespace quarnell {

struct AppState;

// The four exams that open through the common opening of the start page and the exam menu.
enum class ExamKind { Trial, Diagnostic, Practice, Final };

// What one exam takes from the content store and how it is handed to the runner.
struct ExamLaunch {
    ExamKind kind = ExamKind::Trial;
    int16_t practiceNumber = 0;   // 1-based, Practice only
    std::string examType;         // saved with the result, checked against the report store
    std::string caption;          // the runner's window caption
    std::string instructionsKey;  // settings key of "don't show the instructions again"
    AnswerSource answers = AnswerSource::AnswerBank;  // the Trial exam scores against its items
    bool reloadsAnswerBank = false;
    bool studiable = false;  // can be taken in study mode: Diagnostic, Practice, customized
    // Timed by the System file (the four exams above), which times their retakes again.
    bool timedBySystem = false;

    static ExamLaunch of(ExamKind kind, int16_t practiceNumber = 0);
    // The exam the candidate composes: "Customized Test", scored against the answer bank, with
    // no instructions. Its assessment and minutes come from the builder, not from this launch.
    static ExamLaunch customized();

    // The assessment of this exam in the question bank, or an empty node when there is none.
    pugi::xml_node assessment(const AppState& app) const;
    // The minutes allowed: TrialTime for the Trial exam, TestTime for the others; nothing when
    // the System file holds no whole number there.
    std::optional<int16_t> minutes(const AppState& app) const;
    // What a run given these minutes records beyond its type: for an exam the System file does
    // not time (customized, drill, retake) the minutes, from which a retake of it is
    // proportioned; nothing for the others.
    ResultKind resultKindFor(int16_t minutes) const;
    // The heading the instructions dialog shows above the page.
    std::string instructionsHeading() const;
    // The runner's exam label: the exam name and four blanks.
    std::string runnerLabel() const { return caption + "    "; }

    static constexpr std::string_view kRepeatQuestion =
        "You have already taken this test.\nWould you like to take it again?";
    static constexpr std::string_view kInstructionsSection = "Instructions";
    static constexpr std::string_view kNoTimeMessage =
        "The exam time in the System file is not a whole number of minutes.";
};

}  // namespace quarnell
