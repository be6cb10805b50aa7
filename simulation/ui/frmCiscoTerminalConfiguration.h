#pragma once

#include <QDialog>

#include "content/AppState.h"
#include "platform/Platform.h"

class QLineEdit;

namespace quarnell {

// "Connection Description": the name of a new console connection. OK goes on to "Connect to";
// nothing of it reaches the question.
class frmCiscoTerminalConfiguration : public QDialog {
    Q_OBJECT

  public:
    frmCiscoTerminalConfiguration(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // How much of the name the next dialog shows.
    static constexpr int kShownNameLength = 16;

  private:
    void cmdOK_Click();

    AppState& app_;
    Platform& platform_;
    QLineEdit* txtName_;
};

}  // namespace quarnell
