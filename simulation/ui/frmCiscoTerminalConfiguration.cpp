/*
 * Builds the first step of a new connection: a name box, the fixed connection picture, OK and
 * Cancel. OK checks the name, hides this dialog, runs frmConnectionConfiguration modally with the
 * name and then accepts; Cancel rejects through the wiring in okCancelButtons.
 */
#include "simulation/ui/frmCiscoTerminalConfiguration.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "simulation/ui/DialogFrame.h"
#include "simulation/ui/frmConnectionConfiguration.h"

namespace quarnell {

frmCiscoTerminalConfiguration::frmCiscoTerminalConfiguration(AppState& app, Platform& platform,
                                                             QWidget* parent)
    : QDialog(parent), app_(app), platform_(platform) {
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(connectionIcon(devicePixelRatioF()));
    picIcon->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name:"), txtName_);
    form->addRow(QStringLiteral("Icon:"), picIcon);

    const OkCancel buttons = okCancelButtons(*this, "cmdOK", "cmdCancel");
    connect(buttons.ok, &QPushButton::clicked, this, &frmCiscoTerminalConfiguration::cmdOK_Click);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 14);
    column->addLayout(connectionHeading(new QLabel(QStringLiteral("New Connection"), this)));
    column->addWidget(
        new QLabel(QStringLiteral("Enter a name and choose an icon for the connection:"), this));
    column->addLayout(form);
    column->addLayout(buttonRow({buttons.ok, buttons.cancel}));
    frameFixedDialog(*this, "frmCiscoTerminalConfiguration",
                     QStringLiteral("Connection Description"));
}

void frmCiscoTerminalConfiguration::cmdOK_Click() {
    const QString name = txtName_->text();
    // The count equals the length for "" (0 = 0) and "   " (3 = 3), which are refused; " a " gives
    // 2 against 3 and passes, and so does a tab, which is not counted.
    if (name.count(u' ') == name.size()) {  // empty or only spaces
        platform_.messages.inform("Please enter a connection name.", app_.strAppTitle,
                                  PromptIcon::Information);
        return;
    }
    // Hiding first keeps both dialogs from showing at once; the next dialog takes this one's
    // parent, not this dialog.
    hide();
    // The name passed on is cut to the first kShownNameLength UTF-16 units.
    frmConnectionConfiguration connection(name.left(kShownNameLength), parentWidget());
    connection.exec();
    // Accepts whatever the connection dialog returned.
    accept();
}

}  // namespace quarnell
