/*
 * Builds the "Connect to" step of a console connection. The heading shows the name it was given,
 * three dialling boxes are shown disabled, and a port list offers the modem and two COM ports with
 * COM1 selected. OK hides this dialog, runs the port properties dialog for the chosen entry
 * modally and then accepts, so the caller's exec returns only after both steps are closed.
 */
#include "simulation/ui/frmConnectionConfiguration.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "simulation/ui/DialogFrame.h"
#include "simulation/ui/frmPortConfiguration.h"

namespace quarnell {

frmConnectionConfiguration::frmConnectionConfiguration(const QString& connectionName,
                                                       QWidget* parent)
    : QDialog(parent) {
    auto* Label1 = new QLabel(connectionName, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    // The dialling details belong to a modem line; a console cable has none.
    auto* Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto* Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    auto* Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The three dialling widgets are disabled together and none of them is read later, so only
    // Combo2_ carries a value out of this dialog.
    for (QWidget* unused : std::initializer_list<QWidget*>{Combo1, Text2, Text1}) {
        unused->setEnabled(false);
    }
    Combo2_ = new QComboBox(this);
    Combo2_->setObjectName(QStringLiteral("Combo2"));
    Combo2_->addItems({QStringLiteral("Standard 56000 bps V90 Modem"), QStringLiteral("COM1"),
                       QStringLiteral("COM2")});
    // COM1 is preselected, so OK without a change opens "COM1 properties".
    Combo2_->setCurrentText(QStringLiteral("COM1"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Country/region:"), Combo1);
    form->addRow(QStringLiteral("Area Code:"), Text2);
    form->addRow(QStringLiteral("Phone number"), Text1);
    form->addRow(QStringLiteral("Connect using:"), Combo2_);

    const OkCancel buttons = okCancelButtons(*this, "OKButton", "CancelButton");
    connect(buttons.ok, &QPushButton::clicked, this, &frmConnectionConfiguration::OKButton_Click);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 14);
    column->addLayout(connectionHeading(Label1));
    column->addWidget(
        new QLabel(QStringLiteral("Enter details for the phone number you want to dial:"), this));
    column->addLayout(form);
    column->addLayout(buttonRow({buttons.ok, buttons.cancel}));
    frameFixedDialog(*this, "frmConnectionConfiguration", QStringLiteral("Connect to"));
}

void frmConnectionConfiguration::OKButton_Click() {
    hide();
    // The port dialog gets this dialog's parent because this one is already hidden. Its caption is
    // the chosen entry followed by " properties".
    frmPortConfiguration properties(Combo2_->currentText() + QStringLiteral(" properties"),
                                    parentWidget());
    properties.exec();
    // Accepted whatever the port dialog returned, since that dialog keeps nothing.
    accept();
}

}  // namespace quarnell
