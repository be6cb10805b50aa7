#pragma once

#include <filesystem>
#include <string_view>

#include "platform/ReportOutput.h"

class QTextDocument;
class QWidget;

namespace quarnell {

// The desktop's save dialog and print dialog.
class QtReportOutput : public ReportOutput {
  public:
    explicit QtReportOutput(QWidget* owner) : owner_(owner) {}

    std::optional<std::filesystem::path> chooseFile(std::string_view caption,
                                                    std::string_view suggestedName,
                                                    std::string_view filter) override;
    bool print(const PrintablePage& page) override;

  private:
    QWidget* owner_;
};

// Puts the page into the document, its pictures as the document's image resources.
void fillDocument(QTextDocument& document, const PrintablePage& page);

// Writes the page as a PDF file of A4 pages (Qt's own PDF writer); false when the file could not
// be written.
bool writePdfPage(const PrintablePage& page, const std::filesystem::path& path);

}  // namespace quarnell
