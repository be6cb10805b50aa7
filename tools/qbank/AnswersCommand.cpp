/*
 * Writes the answer bank of a question bank's full exams. It reads the bank, using the pass word
 * when one is given, and gathers the answer entries. It then writes their XML, stretch-encoded, to
 * the second file argument and reports how many items it covered.
 */
#include "tools/qbank/AnswersCommand.h"

#include <filesystem>
#include <iostream>

#include "content/StretchCodec.h"
#include "tools/qbank/AnswerBankWriter.h"
#include "tools/qbank/Arguments.h"
#include "tools/qbank/BankSources.h"
#include "tools/qbank/ToolFiles.h"

namespace quarnell::qbank {

int runAnswers(const std::vector<std::string>& args) {
    const Arguments parsed = Arguments::parse(args, {2, {"--word"}, {}});
    pugi::xml_document bank;
    loadQuestionBank(bank, parsed.positional(0), parsed.passWord("--word"));
    const std::vector<AnswerEntry> entries = answerEntries(bank);
    writeOutputFile(parsed.positional(1), stretchText(answerBankXml(entries)));
    std::cout << parsed.positional(1) << ": answers of " << entries.size() << " items\n";
    return 0;
}

}  // namespace quarnell::qbank
