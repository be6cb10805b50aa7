#pragma once

#include <QDialog>

#include "content/AppState.h"
#include "platform/Platform.h"

class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace quarnell {

class clsRedHot;
class HotSpotPicture;

// "View Image": the hot-spot picture in its scrollable area; a click (or Enter on the keyboard's
// cross-hair) puts the marker there. Ok saves the answer, Cancel and the title bar close without
// saving, Reset withdraws the answer. In review mode it only shows the saved answer.
class frmRedhot : public QDialog {
    Q_OBJECT

  public:
    frmRedhot(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Fills the window from the question; false when its picture cannot be shown (the message
    // names the file), the question untouched and the window not to be shown.
    bool setParam(clsRedHot& question);

  private:
    bool setImageSetup();
    void showMarker();
    void picImage_MouseDown(QPointF at);
    void picImage_Click();
    void picIcon_Click();
    void cmdReset_Click();
    void cmdOK_Click();

    AppState& app_;
    Platform& platform_;
    clsRedHot* objRed_ = nullptr;
    QScrollArea* picParent_;
    HotSpotPicture* picImage_;
    QPlainTextEdit* txtDescription_;
    QPushButton* cmdReset_;
    QPushButton* cmdOK_;
};

}  // namespace quarnell
