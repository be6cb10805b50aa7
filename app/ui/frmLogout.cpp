#include "app/ui/frmLogout.h"

namespace quarnell {

namespace {
constexpr int kLogoutTickMilliseconds = 1000;
}

frmLogout::frmLogout(AppState& app, Platform& platform, QWidget* parent)
    : frmSplash(app, platform, kLogoutTickMilliseconds, parent) {
    setObjectName(QStringLiteral("frmLogout"));
    setWindowModality(Qt::ApplicationModal);
}

}  // namespace quarnell
