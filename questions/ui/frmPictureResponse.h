#pragma once

#include <QDialog>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"

class QLabel;
class QScrollArea;

namespace quarnell {

// "Image Viewer": a picture of Images\QuestionImage\ at its natural size (the answer review shows
// the correct answer of a picture question in it), scrolling when larger than the picture area;
// Done closes it.
class frmPictureResponse : public QDialog {
    Q_OBJECT

  public:
    frmPictureResponse(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Loads the picture and fits the window around it; false, after a message naming the file,
    // when it cannot be shown: the caller then does not show the window.
    bool setImageSetup(std::string_view PictureName);

  private:
    AppState& app_;
    Platform& platform_;
    QScrollArea* picParent_;
    QLabel* picImage_;
};

}  // namespace quarnell
