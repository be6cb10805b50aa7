#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace quarnell::qbank {

// The whole file as bytes. Throws ToolError when it is missing, a folder or unreadable.
std::string readInputFile(const std::filesystem::path& path);

// Creates or overwrites the file. Throws ToolError when it cannot be written.
void writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

// Writes the file, creating its folders, only when its bytes differ from what is there; true
// when it was written. Keeps rebuilds of an application folder cheap. Throws ToolError.
bool writeFileIfChanged(const std::filesystem::path& path, std::string_view bytes);

// Parses bytes into doc. Throws ToolError naming `what`, the parser's reason and the place.
void parseXmlInput(pugi::xml_document& doc, std::string_view bytes, const std::string& what);

}  // namespace quarnell::qbank
