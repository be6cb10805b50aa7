#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <pugixml.hpp>

#include "util/AppFolder.h"

namespace quarnell {

// The answer bank "\Database\quar": the encoded correct answers of the full exams, one `ANS`
// element per item identifier, stretch-encoded on disk.
class AnswerBank {
public:
    static constexpr std::string_view kPath = "\\Database\\quar";

    // Reads and decodes the file into the document, replacing what was loaded before.
    // Throws ContentError (fixed text) when the file is missing or does not parse.
    void load(const AppFolder& folder);

    // The encoded entry (trimmed text) of the first `ANS` whose `ident` equals ident.
    std::optional<std::string> entryFor(std::string_view ident) const;

    const pugi::xml_document& document() const { return domAnsBank_; }

    static constexpr std::string_view kMissingMessage =
        "The answer bank of the exams (Database\\quar) is missing. Please reinstall the program.";
    static constexpr std::string_view kDamagedMessage =
        "The answer bank of the exams (Database\\quar) is damaged. Please reinstall the program.";

    static constexpr std::string_view kWrongKeyMessage =
        "The answer bank of the exams (Database\\quar) does not match the answer key of this "
        "installation (quarnell.ini), so answers could not be scored. The full exams cannot be "
        "taken until the program is reinstalled.";

private:
    void indexEntries();

    pugi::xml_document domAnsBank_;
    // The first `ANS` of each ident, keyed by the ident text held in the document.
    std::unordered_map<std::string_view, pugi::xml_node> entries_;
};

}  // namespace quarnell
