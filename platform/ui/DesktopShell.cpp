#include "platform/ui/DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/ui/QtText.h"

namespace quarnell {

void DesktopShell::open(std::string_view target) {
    const QString text = toQString(target).trimmed();
    // A path that exists is a local file; anything else must be a full address with a scheme.
    const QUrl url = QFileInfo::exists(text) ? QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath())
                                             : QUrl(text, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) QDesktopServices::openUrl(url);
}

}  // namespace quarnell
