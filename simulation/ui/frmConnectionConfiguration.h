#pragma once

#include <QDialog>

class QComboBox;

namespace quarnell {

// "Connect to": which port the console connection uses. OK goes on to the port's properties.
class frmConnectionConfiguration : public QDialog {
    Q_OBJECT

  public:
    // connectionName is shown as typed (the caller cuts it).
    frmConnectionConfiguration(const QString& connectionName, QWidget* parent = nullptr);

  private:
    void OKButton_Click();

    QComboBox* Combo2_;
};

}  // namespace quarnell
