#pragma once

class QWidget;

namespace quarnell {

class AppFolder;

// Every window of the program carries the product icon of the application folder.
void setProgramIcon(QWidget& window, const AppFolder& folder);

}  // namespace quarnell
