/*
 * Shows a host's IP address, subnet mask and default gateway in three boxes on a "General" tab,
 * filled from the host's shownIPConfiguration. OK hands the three texts, converted to std::string
 * as typed, to confirmIPConfiguration and then accepts. The boxes are read-only when the caller
 * asks for review, but OK stores their text either way.
 */
#include "simulation/ui/frmIPConfiguration.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/ui/QtText.h"
#include "simulation/ui/DialogFrame.h"

namespace quarnell {

namespace {

// Makes one address box with the given object name, filled with the value and at least 170 pixels
// wide.
QLineEdit* addressBox(const std::string& value, const char* objectName, bool readOnly,
                      QWidget* parent) {
    auto* box = new QLineEdit(toQString(value), parent);
    box->setObjectName(QLatin1String(objectName));
    box->setReadOnly(readOnly);
    box->setMinimumWidth(170);
    return box;
}

}  // namespace

frmIPConfiguration::frmIPConfiguration(clsCCNAHost& host, bool readOnly, QWidget* parent)
    : QDialog(parent), host_(host) {
    const IPConfiguration shown = host.shownIPConfiguration();
    auto* general = new QWidget;
    txtIPAddress_ = addressBox(shown.ipAddress, "txtIPAddress", readOnly, general);
    txtSubnetMask_ = addressBox(shown.subnetMask, "txtSubnetMask", readOnly, general);
    txtDefaultGateway_ = addressBox(shown.defaultGateway, "txtDefaultGateway", readOnly, general);
    auto* form = new QFormLayout(general);
    form->setContentsMargins(24, 18, 24, 18);
    form->setHorizontalSpacing(24);
    form->setVerticalSpacing(10);
    form->addRow(QStringLiteral("IP Address:"), txtIPAddress_);
    form->addRow(QStringLiteral("Subnet Mask:"), txtSubnetMask_);
    form->addRow(QStringLiteral("Default Gateway:"), txtDefaultGateway_);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(general, QStringLiteral("General"));

    const OkCancel buttons = okCancelButtons(*this, "cmdOK", "cmdCancel");
    connect(buttons.ok, &QPushButton::clicked, this, &frmIPConfiguration::cmdOK_Click);

    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs);
    column->addLayout(buttonRow({buttons.ok, buttons.cancel}));
    frameFixedDialog(*this, "frmIPConfiguration", QStringLiteral("IP Configuration"));
}

void frmIPConfiguration::cmdOK_Click() {
    // The texts are passed in the order address, mask, gateway, matching the order of the fields
    // the constructor read from the shown configuration.
    host_.confirmIPConfiguration({toStdString(txtIPAddress_->text()),
                                  toStdString(txtSubnetMask_->text()),
                                  toStdString(txtDefaultGateway_->text())});
    // Accepting only after the host holds the values lets the caller treat Accepted as "something
    // was stored"; frmSimulator relies on this to enable Reset.
    accept();
}

}  // namespace quarnell
