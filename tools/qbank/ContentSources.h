#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell::qbank {

enum class PassWord { ContentWord, ProductEncryption };

// A plain source in the Database folder and the scrambled file the program reads instead.
struct ScrambledFile {
    const char* plainName;
    const char* scrambledName;
    PassWord passWord;
    bool required;
    bool isXml;
};

inline constexpr ScrambledFile kScrambledFiles[] = {
    {"System.xml", "System.qdt", PassWord::ContentWord, true, true},
    {"Product.xml", "Product.qdt", PassWord::ContentWord, true, true},
    {"QuestionBank.xml", "QuestionBank.qdt", PassWord::ProductEncryption, true, true},
    {"Quiz.xml", "Quiz.qdt", PassWord::ProductEncryption, false, true},
    {"Tips.html", "Tips.qdt", PassWord::ProductEncryption, false, false},
};

inline constexpr const char* kDatabaseFolder = "Database";
inline constexpr const char* kAnswerBankName = "quar";

// One source found in SRC, with its bytes.
struct FoundSource {
    const ScrambledFile* file;
    std::filesystem::path path;
    std::string bytes;
};

// Reads the plain sources of SRC's Database folder (names matched without regard to letter
// case), except those made from other sources (`made`, plain names). Throws ToolError for a
// required one that is missing or an XML one that does not parse.
std::vector<FoundSource> readContentSources(const std::filesystem::path& source,
                                            const std::vector<std::string_view>& made);

// The scrambled-file entry of the plain name.
const ScrambledFile& scrambledFile(std::string_view plainName);

// The Product file's `ENCRYPTION` text, the pass word of the question files. Throws ToolError
// when it is missing or empty.
std::string productPassWord(const FoundSource& product);

}  // namespace quarnell::qbank
