/*
 * Walks every exam (`assessment`) of the bank and reports what the exams would fail on. A practice
 * exam, recognised by its title, must hold the parts the customized exam copies from it. The
 * remarks of every exam (`outcomes_feedback_test`) need a 16-bit limit and a link to a feedback
 * ident. For a practice exam only the first two feedbacks count as link targets, so a remark
 * naming a third is reported.
 */
#include "tools/qbank/ExamChecks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "testing/QuestionFactory.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/ItemKinds.h"

namespace quarnell::qbank {

namespace {

bool isPractice(pugi::xml_node assessment) {
    // The title must equal kPracticeTitle exactly, letter case included.
    return std::string_view(assessment.attribute("title").value()) == kPracticeTitle;
}

void checkCustomizedExamNeeds(pugi::xml_node assessment, const std::string& place,
                              LintProblems& problems) {
    for (const char* needed : {"objectives", "outcomes_processing"}) {
        // Only presence is checked; `child` finds the first element of that name, which is the one
        // copied.
        if (!assessment.child(needed)) {
            problems.error(place, needed, "missing (the customized exam copies it)");
        }
    }
    // Only direct `assessfeedback` children are counted; for example, one found is reported as "1
    // found" with the need for two.
    const size_t feedbacks = assessment.select_nodes("assessfeedback").size();
    if (feedbacks < 2) {
        problems.error(
            place, "assessfeedback",
            std::to_string(feedbacks) + " found, the customized exam copies the first two");
    }
}

// The feedback idents a remark may name: every `assessfeedback` of the exam, or only the first
// two of a practice exam, because a customized exam made from it carries no more.
std::vector<std::string> feedbackIdents(pugi::xml_node assessment) {
    std::vector<std::string> idents;
    for (const pugi::xml_node feedback : assessment.children("assessfeedback")) {
        // The limit applies after two idents are taken, so a practice exam with five feedbacks
        // yields just the first two.
        if (isPractice(assessment) && idents.size() == 2) break;
        idents.emplace_back(feedback.attribute("ident").value());
    }
    return idents;
}

void checkRemarks(pugi::xml_node assessment, const std::string& place, LintProblems& problems) {
    const std::vector<std::string> feedbacks = feedbackIdents(assessment);
    size_t k = 0;
    for (const pugi::xpath_node test :
         assessment.select_nodes("outcomes_processing/outcomes_feedback_test")) {
        const std::string element =
            numberedElement("outcomes_processing/outcomes_feedback_test", ++k);
        const std::string limit =
            nodeText(test.node().select_node("test_variable/variable_test").node());
        // For example, "40" is accepted, while "40%" or "70000" is not a 16-bit whole number and
        // is reported.
        if (!toInt16(limit)) {
            problems.error(place, element + "/test_variable/variable_test",
                           inQuotes(limit) + " is not a whole number from -32768 to 32767");
        }
        const std::string target =
            test.node().select_node("displayfeedback/@linkrefid").attribute().value();
        // The link must match an ident exactly; the message adds "among the first two" for a
        // practice exam, where later feedbacks were left out.
        if (std::find(feedbacks.begin(), feedbacks.end(), target) == feedbacks.end()) {
            problems.error(place, element + "/displayfeedback/@linkrefid",
                           inQuotes(target) + " names no assessfeedback" +
                               (isPractice(assessment) ? " among the first two" : ""));
        }
    }
}

}  // namespace

void checkExams(const pugi::xml_document& bank, LintProblems& problems) {
    const pugi::xpath_node_set assessments = bankAssessments(bank);
    // An empty bank is reported once, and the loop below then has nothing to walk.
    if (assessments.empty()) {
        problems.error("question bank", "MainQuestionBank/questestinterop/assessment",
                       "missing (no exam found)");
    }
    const std::vector<std::string> names = examNames(assessments);
    for (size_t a = 0; a < assessments.size(); ++a) {
        const pugi::xml_node assessment = assessments[a].node();
        if (isPractice(assessment)) {
            checkCustomizedExamNeeds(assessment, examPlace(names[a]), problems);
        }
        checkRemarks(assessment, examPlace(names[a]), problems);
    }
}

}  // namespace quarnell::qbank
