/*
 * Sends a PrintablePage to a printer chosen in the print dialog or to an A4 PDF file, both through
 * fillDocument, which loads the pictures and HTML into a QTextDocument; chooseFile only asks for a
 * path.
 */
#include "platform/ui/QtReportOutput.h"

#include <QFileDialog>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "platform/ui/QtText.h"

namespace quarnell {

std::optional<std::filesystem::path> QtReportOutput::chooseFile(std::string_view caption,
                                                                std::string_view suggestedName,
                                                                std::string_view filter) {
    const QString chosen = QFileDialog::getSaveFileName(owner_, toQString(caption),
                                                        toQString(suggestedName), toQString(filter));
    // An empty name from the save dialog means it was cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

bool QtReportOutput::print(const PrintablePage& page) {
    QPrinter printer;
    QPrintDialog dialog(&printer, owner_);
    // A cancelled dialog returns before any document is built.
    if (dialog.exec() != QDialog::Accepted) return false;
    QTextDocument document;
    fillDocument(document, page);
    document.print(&printer);
    return true;
}

// The pictures are in place before the HTML is read, so its images find them.
void fillDocument(QTextDocument& document, const PrintablePage& page) {
    for (const PrintablePage::Picture& picture : page.pictures) {
        const QByteArray png(picture.png.data(), static_cast<qsizetype>(picture.png.size()));
        // Each picture is registered under the name the page's image uses; bytes that are not a
        // PNG give a null image.
        document.addResource(QTextDocument::ImageResource, QUrl(toQString(picture.name)),
                             QImage::fromData(png, "PNG"));
    }
    document.setHtml(toQString(page.html));
}

bool writePdfPage(const PrintablePage& page, const std::filesystem::path& path) {
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("Report"));
    QTextDocument document;
    fillDocument(document, page);
    document.print(&writer);
    // Success needs a valid page layout and a file present at the path after printing.
    return writer.pageLayout().isValid() && std::filesystem::exists(path);
}

}  // namespace quarnell
