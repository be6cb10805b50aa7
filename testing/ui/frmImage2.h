#pragma once

#include <QDialog>
#include <filesystem>

#include "content/AppState.h"
#include "platform/Platform.h"

class QLabel;
class QScrollArea;

namespace quarnell {

// A question's picture at its natural size for the test runner, with OK centred below it. The
// window fits itself around the picture (a picture larger than the screen scrolls) and does not
// block the runner.
class frmImage2 : public QDialog {
    Q_OBJECT

  public:
    frmImage2(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Loads the picture into `picParent` and sizes the window around it; false, with the window
    // left empty, when the file cannot be loaded.
    bool loadPicture(const std::filesystem::path& picture);

  private:
    QLabel* picParent_;
    QScrollArea* pictureArea_;
};

}  // namespace quarnell
