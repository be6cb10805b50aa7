/*
 * Loads the two banks the tool reads: a question bank, decrypted first when a pass word is given,
 * and an answer bank, passed through shrinkText before parsing.
 */
#include "tools/qbank/BankSources.h"

#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "tools/qbank/TextCase.h"
#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"

namespace quarnell::qbank {

namespace {

bool isScrambledName(const std::filesystem::path& path) {
    // Case-insensitive, so "Bank.QDT" counts as scrambled.
    return lowerCase(path.extension().string()) == ".qdt";
}

}  // namespace

void loadQuestionBank(pugi::xml_document& bank, const std::filesystem::path& path,
                      const std::optional<std::string>& passWord) {
    std::string bytes = readInputFile(path);
    // The bytes are replaced in place before parsing.
    if (passWord) clsCryptAPI().DecryptByte(bytes, *passWord);
    try {
        parseXmlInput(bank, bytes, path.string());
    } catch (const ToolError& error) {
        // The hint is added only when no pass word was given and the name ends in .qdt; any other
        // failure is rethrown unchanged.
        if (passWord || !isScrambledName(path)) throw;
        throw ToolError(std::string(error.what()) +
                        " (a scrambled bank needs --word and its pass word)");
    }
}

void loadAnswerBank(pugi::xml_document& answers, const std::filesystem::path& path) {
    parseXmlInput(answers, shrinkText(readInputFile(path)), path.string());
}

}  // namespace quarnell::qbank
