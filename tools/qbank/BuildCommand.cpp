#include "tools/qbank/BuildCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>

#include "content/ContentSettings.h"
#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "tools/qbank/AnswerBankWriter.h"
#include "tools/qbank/AppFolderWriter.h"
#include "tools/qbank/Arguments.h"
#include "tools/qbank/BankAssembler.h"
#include "tools/qbank/BankItems.h"
#include "tools/qbank/BankLinter.h"
#include "tools/qbank/ContentSources.h"
#include "tools/qbank/TextCase.h"
#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"
#include "util/AppFolder.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

namespace {

// Writing DEST inside SRC would copy the output into itself on the next build.
void checkFolders(const fs::path& source, const fs::path& dest) {
    std::error_code error;
    if (!fs::is_directory(source, error)) throw ToolError("no source folder " + source.string());
    const fs::path sourceFolder = fs::weakly_canonical(source, error);
    const fs::path destFolder = fs::weakly_canonical(dest, error);
    const auto [sourceEnd, destEnd] = std::mismatch(sourceFolder.begin(), sourceFolder.end(),
                                                    destFolder.begin(), destFolder.end());
    if (sourceEnd == sourceFolder.end()) {
        throw ToolError("DEST " + dest.string() + " must lie outside SRC " + source.string());
    }
}

std::string databasePath(const char* name) { return std::string(kDatabaseFolder) + "/" + name; }

// Paths below SRC (lower case, "/" separated) that are not copied as they are: the plain
// sources of the scrambled files, the files the build makes itself, the notes for publishers
// and the files the program writes at the candidate's place.
std::set<std::string> pathsNotCopied() {
    std::set<std::string> paths = {"readme.md", "log.txt", lowerCase(ContentSettings::kFileName),
                                   lowerCase(databasePath(kAnswerBankName))};
    for (const ScrambledFile& file : kScrambledFiles) {
        paths.insert(lowerCase(databasePath(file.plainName)));
        paths.insert(lowerCase(databasePath(file.scrambledName)));
    }
    return paths;
}

bool isCopied(const std::string& relative, const std::set<std::string>& notCopied) {
    const std::string path = lowerCase(relative);
    return !notCopied.contains(path) && !path.starts_with(lowerCase(databasePath("Report/"))) &&
           !path.starts_with(std::string(kBankFolder) + "/");
}

const FoundSource& sourceNamed(const std::vector<FoundSource>& sources, std::string_view name) {
    return *std::find_if(sources.begin(), sources.end(), [name](const FoundSource& found) {
        return found.file->plainName == name;
    });
}

// Prints the problems, if any; false when there are errors.
bool passesLint(const LintProblems& problems, const std::string& what, size_t itemCount) {
    if (!problems.all().empty()) problems.print(std::cout, what, itemCount);
    if (problems.errorCount() == 0) return true;
    std::cerr << "qbank build: the question bank has errors; nothing was written\n";
    return false;
}

LintOptions lintOptions(const fs::path& source, Completeness completeness) {
    LintOptions options{AppFolder(source).resolve("Images/QuestionImage")};
    options.completeness = completeness;
    options.systemFile = AppFolder(source).resolve("Database/System.xml");
    return options;
}

// The question bank read from Database, or assembled from the bank folder (its plain question
// and quiz banks then joining the sources); not clean when it has errors.
struct BuiltBank {
    std::vector<FoundSource> sources;
    pugi::xml_document questionBank;
    bool clean = false;
};

constexpr std::string_view kAssembledFiles[] = {"QuestionBank.xml", "Quiz.xml"};

void readAssembledBank(const fs::path& source, Completeness completeness, BuiltBank& built) {
    const fs::path bankFolder = source / kBankFolder;
    built.sources =
        readContentSources(source, {std::begin(kAssembledFiles), std::end(kAssembledFiles)});
    const AssembledBank bank(bankFolder);
    built.clean = passesLint(lintAssembledBank(bank, lintOptions(source, completeness)),
                             kBankFolder, bank.sourceItemCount());
    built.questionBank.reset(bank.questionBank());
    built.sources.push_back(
        {&scrambledFile("QuestionBank.xml"), bankFolder, documentText(bank.questionBank())});
    built.sources.push_back({&scrambledFile("Quiz.xml"), bankFolder, documentText(bank.quiz())});
}

void readDatabaseBank(const fs::path& source, BuiltBank& built) {
    built.sources = readContentSources(source, {});
    const FoundSource& questionBank = sourceNamed(built.sources, "QuestionBank.xml");
    parseXmlInput(built.questionBank, questionBank.bytes, questionBank.path.string());
    built.clean = passesLint(
        lintQuestionBank(built.questionBank, lintOptions(source, Completeness::Complete)),
        questionBank.path.filename().string(), bankItems(built.questionBank).size());
}

std::string scrambled(std::string bytes, const std::string& passWord) {
    clsCryptAPI().EncryptByte(bytes, passWord);
    return bytes;
}

void writeScrambledFiles(const std::vector<FoundSource>& sources, const std::string& bankPassWord,
                         AppFolderWriter& writer) {
    const std::string contentWord = ContentSettings{}.contentWord;
    for (const FoundSource& found : sources) {
        const bool byContentWord = found.file->passWord == PassWord::ContentWord;
        writer.write(databasePath(found.file->scrambledName),
                     scrambled(found.bytes, byContentWord ? contentWord : bankPassWord));
    }
}

// The program never wants a plain copy of a scrambled file beside it, nor an optional file
// (the quiz, the notes) that the sources no longer hold.
void removeStaleFiles(const std::vector<FoundSource>& sources, AppFolderWriter& writer) {
    for (const ScrambledFile& file : kScrambledFiles) {
        writer.remove(databasePath(file.plainName));
        const bool built =
            std::any_of(sources.begin(), sources.end(),
                        [&file](const FoundSource& found) { return found.file == &file; });
        if (!built) writer.remove(databasePath(file.scrambledName));
    }
}

// The files below SRC, "/" separated and sorted, so that the first spelling of a folder that
// SRC spells in two ways ("Images", "images") names it in DEST on every build.
std::vector<std::string> filesBelow(const fs::path& source) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file()) {
            files.push_back(it->path().lexically_relative(source).generic_string());
        }
    }
    if (error) throw ToolError("cannot list " + source.string() + ": " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

void copyOtherFiles(const fs::path& source, AppFolderWriter& writer) {
    const std::set<std::string> notCopied = pathsNotCopied();
    for (const std::string& relative : filesBelow(source)) {
        if (isCopied(relative, notCopied)) writer.write(relative, readInputFile(source / relative));
    }
}

}  // namespace

int runBuild(const std::vector<std::string>& args) {
    const Arguments parsed = Arguments::parse(args, {2, {}, {"--partial"}});
    const fs::path source = parsed.positional(0);
    const fs::path dest = parsed.positional(1);
    checkFolders(source, dest);
    BuiltBank built;
    std::error_code error;
    if (fs::is_directory(source / kBankFolder / kItemsFolder, error)) {
        readAssembledBank(source,
                          parsed.has("--partial") ? Completeness::Partial : Completeness::Complete,
                          built);
    } else {
        readDatabaseBank(source, built);
    }
    if (!built.clean) return kContentHasErrors;
    const std::vector<FoundSource>& sources = built.sources;
    const std::string bankPassWord = productPassWord(sourceNamed(sources, "Product.xml"));

    AppFolderWriter writer(dest);
    writeScrambledFiles(sources, bankPassWord, writer);
    writer.write(databasePath(kAnswerBankName),
                 stretchText(answerBankXml(answerEntries(built.questionBank))));
    writer.write(ContentSettings::kFileName, ContentSettings{}.toIniText());
    removeStaleFiles(sources, writer);
    copyOtherFiles(source, writer);
    std::cout << "qbank build: " << dest.string() << ": " << writer.summary() << '\n';
    return 0;
}

}  // namespace quarnell::qbank
