#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/PrintablePage.h"

namespace quarnell {

// Where a report taken away from the program goes: the file the candidate names in a save
// dialog, or the printer of the system's print dialog. Windows reach them through this, so tests
// script them.
class ReportOutput {
  public:
    virtual ~ReportOutput() = default;
    // The file named in a save dialog offering suggestedName; nothing when cancelled.
    virtual std::optional<std::filesystem::path> chooseFile(std::string_view caption,
                                                            std::string_view suggestedName,
                                                            std::string_view filter) = 0;
    // Prints the page on the printer the print dialog chooses; false when cancelled.
    virtual bool print(const PrintablePage& page) = 0;
};

}  // namespace quarnell
