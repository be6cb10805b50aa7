#pragma once

#include <QDialog>

#include "simulation/clsCCNAHost.h"

class QLineEdit;

namespace quarnell {

// "IP Configuration" of a host: shows the values the candidate confirmed, or the scenario's
// until then. OK stores what the boxes show (unchecked) into the host; Cancel stores nothing.
class frmIPConfiguration : public QDialog {
    Q_OBJECT

  public:
    // readOnly (review): the boxes cannot be edited, OK still stores what they show.
    frmIPConfiguration(clsCCNAHost& host, bool readOnly, QWidget* parent = nullptr);

  private:
    void cmdOK_Click();

    clsCCNAHost& host_;
    QLineEdit* txtIPAddress_;
    QLineEdit* txtSubnetMask_;
    QLineEdit* txtDefaultGateway_;
};

}  // namespace quarnell
