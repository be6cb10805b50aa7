/*
 * Builds test application folders by running the qbank tool, and loads their content in start-up
 * order. Each tool run is a shell command whose output is discarded; only its exit status is
 * reported.
 */
#include "support/SampleContent.h"

#include <cstdlib>
#include <pugixml.hpp>
#include <string>

#include "app/StartupSequence.h"

namespace quarnell::test {

namespace {

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

bool qbank(const std::string& arguments) {
    // std::system goes through the shell, which is why quoted wraps paths in double quotes.
    const std::string command =
        std::string(QUARNELL_QBANK_PATH) + " " + arguments + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The pass word of the question files, from the bundled Product file.
std::string bankPassWord() {
    pugi::xml_document product;
    product.load_file(
        (std::filesystem::path(QUARNELL_SAMPLE_DIR) / "Database/Product.xml").c_str());
    // Takes the text of the first ENCRYPTION element anywhere in the Product file.
    return product.select_node("//ENCRYPTION").node().text().get();
}

}  // namespace

bool buildBundledAppFolder(const TempAppFolder& folder) {
    return qbank("build " + quoted(QUARNELL_SAMPLE_DIR) + " " + quoted(folder.root()) + " " +
                 QUARNELL_QBANK_BUILD_FLAGS);
}

std::filesystem::path testQuestionBankPath() {
    return std::filesystem::path(QUARNELL_TEST_DATA_DIR) / "bank" / "QuestionBank.xml";
}

bool buildSampleAppFolder(const TempAppFolder& folder) {
    const std::filesystem::path bank = std::filesystem::path(QUARNELL_TEST_DATA_DIR) / "bank";
    const std::string word = " --word " + bankPassWord();
    const auto database = [&folder](const char* name) { return quoted(folder.path(name)); };
    // The && chain stops at the first failed step. The bundled folder is built first, then the
    // test banks are packed over its QuestionBank.qdt and Quiz.qdt with the pass word, and the
    // answer bank is made last from the plain test question bank.
    return buildBundledAppFolder(folder) &&
           qbank("pack " + quoted(bank / "QuestionBank.xml") + " " +
                 database("Database/QuestionBank.qdt") + word) &&
           qbank("pack " + quoted(bank / "Quiz.xml") + " " + database("Database/Quiz.qdt") +
                 word) &&
           qbank("answers " + quoted(bank / "QuestionBank.xml") + " " + database("Database/quar"));
}

void loadContent(AppState& app) {
    StartupSequence startup(app);
    startup.loadEarlyContent();
    startup.loadAnswerBank();
    startup.loadQuestionBank();
}

}  // namespace quarnell::test
