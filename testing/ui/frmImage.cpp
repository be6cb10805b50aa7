/*
 * Shows a picture in frmExhibit's page view: navigate turns the path into a local file URL and
 * passes showString a page holding only an img tag.
 */
#include "testing/ui/frmImage.h"

#include <QUrl>

#include "platform/ui/QtText.h"

namespace quarnell {

frmImage::frmImage(AppState& app, Platform& platform, QWidget* parent)
    : frmExhibit(app, platform, parent) {
    setObjectName(QStringLiteral("frmImage"));
}

void frmImage::navigate(const std::filesystem::path& picture) {
    const QString source = QUrl::fromLocalFile(toQString(picture.string())).toString();
    showString(toStdString(QStringLiteral("<img src=\"%1\"/>").arg(source)));
}

}  // namespace quarnell
