#include "tools/qbank/BankLinter.h"

#include <string>
#include <string_view>

#include "tools/qbank/AnswerChecks.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/ExamChecks.h"
#include "tools/qbank/IdentChecks.h"
#include "tools/qbank/ItemChecks.h"
#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/MarkChecks.h"
#include "tools/qbank/PictureChecks.h"

namespace quarnell::qbank {

namespace {

void checkLevel(const BankItem& item, LintProblems& problems) {
    const std::string_view level = item.node.attribute("level").value();
    if (level != "Beginner" && level != "Intermediate" && level != "Expert") {
        problems.warning(item.place, "level",
                         inQuotes(level) +
                             " is not Beginner, Intermediate or Expert (the customized exam "
                             "offers those three)");
    }
}

void checkItem(const BankItem& item, const LintOptions& options, LintProblems& problems) {
    checkIdentText(item, problems);
    checkLevel(item, problems);
    const std::string type = item.node.attribute("type").value();
    const auto kind = kindOf(type);
    if (!kind) {
        problems.error(item.place, "type",
                       inQuotes(type) +
                           " has no question class (the types, letter case included: Single "
                           "Choice, Multiple Choice, Fill In Blanks, HOT SPOT, Text Drag Drop, "
                           "Drag Drop, CCNA Network)");
        return;
    }
    checkItemStructure(item, *kind, problems);
    checkItemMarks(item, *kind, problems);
    if (options.pictureFolder) {
        checkPictures(item, *kind, AppFolder(*options.pictureFolder), problems);
    }
}

}  // namespace

LintProblems lintQuestionBank(const pugi::xml_document& bank, const LintOptions& options) {
    LintProblems problems;
    checkExams(bank, problems);
    const std::vector<BankItem> items = bankItems(bank);
    for (const BankItem& item : items) checkItem(item, options, problems);
    checkIdentReuse(items, problems);
    checkExamTotals(items, problems);
    const std::vector<BankItem> fullItems = fullExamItems(items);
    checkBankedAnswerCount(fullItems, problems);
    if (options.answerBank) checkAnswerBank(fullItems, *options.answerBank, problems);
    return problems;
}

LintProblems lintQuizBank(const pugi::xml_document& quiz, const LintOptions& options) {
    LintProblems problems;
    for (const BankItem& item : quizItems(quiz)) checkItem(item, options, problems);
    return problems;
}

LintProblems lintAssembledBank(const AssembledBank& bank, const LintOptions& options) {
    LintProblems problems = bank.problems();
    problems.append(lintQuestionBank(bank.questionBank(), options));
    problems.append(lintQuizBank(bank.quiz(), options));
    return problems;
}

}  // namespace quarnell::qbank
