/*
 * Runs the lint checks over a question bank, a quiz bank or an assembled bank and gathers every
 * finding into one LintProblems. Per-item checks go through checkItem, and bank-wide checks follow
 * in a fixed order, some over every item and some over only the full-exam items. lintAssembledBank
 * reuses the two bank lints and adds checks that need the item facts of both banks together.
 */
#include "tools/qbank/BankLinter.h"

#include <string>
#include <string_view>

#include "tools/qbank/AnswerChecks.h"
#include "tools/qbank/AnswerTrials.h"
#include "tools/qbank/BalanceChecks.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/ExamChecks.h"
#include "tools/qbank/ExplanationChecks.h"
#include "tools/qbank/IdentChecks.h"
#include "tools/qbank/ItemChecks.h"
#include "tools/qbank/ItemFacts.h"
#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/MarkChecks.h"
#include "tools/qbank/PictureChecks.h"

namespace quarnell::qbank {

namespace {

void checkLevel(const BankItem& item, LintProblems& problems) {
    // A missing level reads as "" and draws the warning; the comparison is case-sensitive.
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
    // Without a known kind the structure, mark and picture checks cannot run, so the item stops
    // here after one error; its ident and level have already been checked.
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
    // Ident reuse and exam totals are judged over all items, Trial exam and repeats included,
    // while the answer-count and answer-bank checks see only fullExamItems.
    checkIdentReuse(items, problems);
    checkExamTotals(items, problems);
    const std::vector<BankItem> fullItems = fullExamItems(items);
    checkBankedAnswerCount(fullItems, problems);
    if (options.answerBank) checkAnswerBank(fullItems, *options.answerBank, problems);
    checkKeysScore(bank, problems);
    return problems;
}

LintProblems lintQuizBank(const pugi::xml_document& quiz, const LintOptions& options) {
    LintProblems problems;
    const std::vector<BankItem> items = quizItems(quiz);
    for (const BankItem& item : items) checkItem(item, options, problems);
    checkQuizKeysScore(items, problems);
    return problems;
}

LintProblems lintAssembledBank(const AssembledBank& bank, const LintOptions& options) {
    // The sources' own faults come first, so they lead the list before those of the banks built
    // from them.
    LintProblems problems = bank.problems();
    problems.append(lintQuestionBank(bank.questionBank(), options));
    problems.append(lintQuizBank(bank.quiz(), options));
    const std::vector<ItemFacts> examFacts = itemFacts(bankItems(bank.questionBank()));
    const std::vector<ItemFacts> quizFacts = itemFacts(quizItems(bank.quiz()));
    // The exam facts come first and the quiz facts follow, so the answer-order and balance checks
    // see both banks as one list.
    std::vector<ItemFacts> all = examFacts;
    all.insert(all.end(), quizFacts.begin(), quizFacts.end());
    for (const ItemFacts& item : all) checkAnswerOrder(item, problems);
    // bankItems and quizItems are called again because the explanation check takes BankItem
    // records, not facts.
    std::vector<BankItem> allItems = bankItems(bank.questionBank());
    const std::vector<BankItem> quiz = quizItems(bank.quiz());
    allItems.insert(allItems.end(), quiz.begin(), quiz.end());
    checkExplanations(allItems, bank.catalogue(), problems);
    std::optional<AppFolder> pictures;
    // The picture folder becomes an AppFolder only when given; otherwise checkBalance gets an
    // empty optional.
    if (options.pictureFolder) pictures.emplace(*options.pictureFolder);
    checkBalance(all, pictures, problems);
    // Exam and quiz facts go in separately here, and the completeness setting decides whether what
    // the bank lacks errs or only warns.
    checkShape(bank.catalogue(), bankAssessments(bank.questionBank()), examFacts, quizFacts,
               options.completeness, problems);
    if (options.systemFile) {
        // The practice-exam count is compared only when a System file is given.
        checkPracticeCount(*options.systemFile, bankAssessments(bank.questionBank()),
                           options.completeness, problems);
    }
    return problems;
}

}  // namespace quarnell::qbank
