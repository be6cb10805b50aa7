/*
 * Builds the host "Options" dialog: five exclusive radio buttons in one column, of which Ping and
 * Telnet are disabled, above a separator and the OK and Cancel buttons. ask runs it modally and,
 * on acceptance, maps the checked button to a Choice. Since the buttons live in the dialog, a
 * choice stays checked when the same dialog object is asked again.
 */
#include "simulation/ui/frmPop.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "simulation/ui/DialogFrame.h"

namespace quarnell {

namespace {

QRadioButton* option(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

}  // namespace

frmPop::frmPop(QWidget* parent) : QDialog(parent) {
    optCiscoTerminalConfiguration_ = option(QStringLiteral("Cisco Terminal Configuration"),
                                            "optCiscoTerminalConfiguration", this);
    optCiscoTerminal_ = option(QStringLiteral("Cisco Terminal"), "optCiscoTerminal", this);
    optIPConfiguration_ = option(QStringLiteral("IP Configuration"), "optIPConfiguration", this);
    // Shown for the look of a host's menu; they lead nowhere.
    QRadioButton* optPing = option(QStringLiteral("Ping"), "optPing", this);
    QRadioButton* optTelnet = option(QStringLiteral("Telnet"), "optTelnet", this);
    optPing->setEnabled(false);
    optTelnet->setEnabled(false);

    // The group makes the buttons exclusive, so at most one is checked at any time.
    auto* options = new QButtonGroup(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 14);
    for (QRadioButton* button : {optCiscoTerminalConfiguration_, optCiscoTerminal_,
                                 optIPConfiguration_, optPing, optTelnet}) {
        options->addButton(button);
        column->addWidget(button);
    }
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    column->addSpacing(6);
    column->addWidget(separator);

    const OkCancel buttons = okCancelButtons(*this, "cmdOK", "cmdCancel");
    // Only OK is connected here; ask treats every other way out of exec as Cancel.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addLayout(buttonRow({buttons.ok, buttons.cancel}));
    frameFixedDialog(*this, "frmPop", QStringLiteral("Options"));
}

std::optional<frmPop::Choice> frmPop::ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return selected();
}

frmPop::Choice frmPop::selected() const {
    // Checked in button order, but since only one can be checked the order does not change the
    // result. Ping and Telnet cannot be checked through their disabled buttons, so they fall
    // through to None, the same as no selection.
    if (optCiscoTerminalConfiguration_->isChecked()) return Choice::CiscoTerminalConfiguration;
    if (optCiscoTerminal_->isChecked()) return Choice::CiscoTerminal;
    if (optIPConfiguration_->isChecked()) return Choice::IPConfiguration;
    return Choice::None;
}

}  // namespace quarnell
