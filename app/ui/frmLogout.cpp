/*
 * Builds the closing window from the splash constructor with a 1000 ms tick and the closing text,
 * made modal over the whole application.
 */
#include "app/ui/frmLogout.h"

#include "platform/ui/QtText.h"

namespace quarnell {

namespace {
constexpr int kLogoutTickMilliseconds = 1000;
}  // namespace

frmLogout::frmLogout(AppState& app, Platform& platform, QWidget* parent)
    : frmSplash(app, platform, kLogoutTickMilliseconds, toQString(kClosingText), parent) {
    setObjectName(QStringLiteral("frmLogout"));
    setWindowModality(Qt::ApplicationModal);
}

}  // namespace quarnell
