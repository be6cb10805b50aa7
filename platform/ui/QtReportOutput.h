#pragma once

#include <filesystem>
#include <string_view>

#include "platform/ReportOutput.h"

class QWidget;

namespace quarnell {

// The desktop's save dialog and print dialog.
class QtReportOutput : public ReportOutput {
  public:
    explicit QtReportOutput(QWidget* owner) : owner_(owner) {}

    std::optional<std::filesystem::path> chooseFile(std::string_view caption,
                                                    std::string_view suggestedName,
                                                    std::string_view filter) override;
    bool print(std::string_view html) override;

  private:
    QWidget* owner_;
};

// Writes the HTML page as a PDF file of A4 pages (Qt's own PDF writer); false when the file could
// not be written.
bool writePdfPage(std::string_view html, const std::filesystem::path& path);

}  // namespace quarnell
