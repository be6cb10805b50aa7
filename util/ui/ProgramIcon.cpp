/*
 * Gives a window the product icon from the application folder.
 */
#include "util/ui/ProgramIcon.h"

#include <QIcon>
#include <QWidget>
#include <string_view>

#include "platform/ui/QtText.h"
#include "util/AppFolder.h"

namespace quarnell {

namespace {

// The relative path goes to AppFolder::resolve exactly as written, backslashes included.
constexpr std::string_view kIconPath = "\\images\\productimages\\icon.ico";

}  // namespace

void setProgramIcon(QWidget& window, const AppFolder& folder) {
    window.setWindowIcon(QIcon(toQString(folder.resolve(kIconPath).string())));
}

}  // namespace quarnell
