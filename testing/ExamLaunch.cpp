/*
 * Describes how each exam is launched. of() fills in the saved type, caption, instructions key and
 * answer source for the four standard exams, and customized() makes a bare launch for the composed
 * exam. The runner then asks the launch for its assessment, for its minutes from the System file
 * and for what a finished run records beyond its type.
 */
#include "testing/ExamLaunch.h"

#include "content/AppState.h"
#include "util/MarkNumbers.h"
#include "util/TextTrim.h"

namespace quarnell {

ExamLaunch ExamLaunch::of(ExamKind kind, int16_t practiceNumber) {
    ExamLaunch launch;
    launch.kind = kind;
    // Only the Trial exam changes the answer source; the other three keep the AnswerBank default.
    switch (kind) {
        case ExamKind::Trial:
            launch.examType = "Trial Test";
            launch.instructionsKey = "Trial";
            launch.answers = AnswerSource::Items;
            break;
        case ExamKind::Diagnostic:
            launch.examType = "Diagnostic Test";
            launch.instructionsKey = "Diagnostic";
            break;
        case ExamKind::Practice:
            launch.practiceNumber = practiceNumber;
            // Number 3 gives "Practice Test 3", but assessment() looks a Practice exam up by its
            // number, not by this text.
            launch.examType = "Practice Test " + std::to_string(practiceNumber);
            launch.instructionsKey = "Practice";
            break;
        case ExamKind::Final:
            launch.examType = "Final Test";
            launch.instructionsKey = "Final";
            break;
    }
    // Every exam shows its own name in the runner, the Diagnostic and Final exams included.
    launch.caption = launch.examType;
    // Set after the switch so that it sees the Trial exam's Items source: false for Trial, true
    // for Diagnostic, Practice and Final.
    launch.reloadsAnswerBank = launch.answers == AnswerSource::AnswerBank;
    launch.studiable = kind == ExamKind::Diagnostic || kind == ExamKind::Practice;
    launch.timedBySystem = true;
    return launch;
}

ExamLaunch ExamLaunch::customized() {
    ExamLaunch launch;
    launch.examType = "Customized Test";
    launch.caption = launch.examType;
    launch.studiable = true;
    return launch;
}

pugi::xml_node ExamLaunch::assessment(const AppState& app) const {
    if (kind == ExamKind::Practice) return app.contentStore.getPracticeQuestionXML(practiceNumber);
    return app.contentStore.getQuestionXML(examType);
}

std::optional<int16_t> ExamLaunch::minutes(const AppState& app) const {
    // Trial reads TrialTime and every other kind reads TestTime; blanks are trimmed before the
    // whole-number check.
    const std::string text =
        kind == ExamKind::Trial ? app.system.trialTime() : app.system.testTime();
    return wholeInt16(trimBlanks(text));
}

ResultKind ExamLaunch::resultKindFor(int16_t minutes) const {
    ResultKind recorded;
    // Only launches left untimed by the System file record minutes: a customized run given 30
    // records 30, a Final run records nothing.
    if (!timedBySystem) recorded.minutes = minutes;
    return recorded;
}

std::string ExamLaunch::instructionsHeading() const {
    return "<p><font face='Verdana' size='2'><b>Instructions for " + instructionsKey +
           "</b></font></p>";
}

}  // namespace quarnell
