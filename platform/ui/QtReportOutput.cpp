#include "platform/ui/QtReportOutput.h"

#include <QFileDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/ui/QtText.h"

namespace quarnell {

std::optional<std::filesystem::path> QtReportOutput::chooseFile(std::string_view caption,
                                                                std::string_view suggestedName,
                                                                std::string_view filter) {
    const QString chosen = QFileDialog::getSaveFileName(owner_, toQString(caption),
                                                        toQString(suggestedName), toQString(filter));
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

bool QtReportOutput::print(std::string_view html) {
    QPrinter printer;
    QPrintDialog dialog(&printer, owner_);
    if (dialog.exec() != QDialog::Accepted) return false;
    QTextDocument page;
    page.setHtml(toQString(html));
    page.print(&printer);
    return true;
}

bool writePdfPage(std::string_view html, const std::filesystem::path& path) {
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("Report"));
    QTextDocument page;
    page.setHtml(toQString(html));
    page.print(&writer);
    return writer.pageLayout().isValid() && std::filesystem::exists(path);
}

}  // namespace quarnell
