#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace quarnell::qbank {

// Reads a question bank, plain or (with its pass word) scrambled. Throws ToolError when the
// file cannot be read or is not XML.
void loadQuestionBank(pugi::xml_document& bank, const std::filesystem::path& path,
                      const std::optional<std::string>& passWord);

// Reads a stretch-encoded answer bank ("Database\quar"). Throws ToolError as above.
void loadAnswerBank(pugi::xml_document& answers, const std::filesystem::path& path);

}  // namespace quarnell::qbank
