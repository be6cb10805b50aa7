/*
 * A frmQueMsgbox whose two buttons read Ok and Cancel and whose picture is placed as a banner.
 */
#include "testing/ui/frmQueOptbox.h"

namespace quarnell {

frmQueOptbox::frmQueOptbox(AppState& app, Platform& platform, QWidget* parent)
    : frmQueMsgbox(app, platform, parent) {
    setObjectName(QStringLiteral("frmQueOptbox"));
    setButtonCaptions(QStringLiteral("&Ok"), QStringLiteral("&Cancel"));
    placePictureAsBanner();
}

}  // namespace quarnell
