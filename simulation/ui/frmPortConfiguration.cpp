/*
 * Builds a port properties dialog with five drop-down lists on a "Port Settings" tab, each filled
 * from one kLists row and opened at that row's opening entry. Restore Defaults moves every list to
 * its row's standard entry. OK only accepts and Apply is disabled, so no setting leaves the
 * dialog.
 */
#include "simulation/ui/frmPortConfiguration.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <vector>

#include "simulation/ui/DialogFrame.h"

namespace quarnell {

namespace {

// One drop-down list: its entries, the entry selected on opening and the one Restore Defaults
// selects.
struct PortList {
    const char* objectName;
    const char* label;
    std::vector<const char*> entries;
    const char* opening;
    const char* standard;
};

// Row k feeds combos_[k], and Restore Defaults relies on that order. Opening and standard entries
// can differ: Bits per Second opens at 2400 and restores to 9600, and Flow Control opens at
// Hardware and restores to None.
const std::array<PortList, 5> kLists{{
    {"Combo1", "&Bits per Second:", {"2400", "4800", "9600", "19200", "38400"}, "2400", "9600"},
    {"Combo2", "&Data bits:", {"4", "5", "6", "7", "8"}, "8", "8"},
    {"Combo3", "&Parity:", {"Even", "Odd", "None", "Mark", "Space"}, "None", "None"},
    {"Combo4", "&Stop bits:", {"1", "1.5", "2"}, "1", "1"},
    {"Combo5", "&Flow Control:", {"Xon\\Xoff", "Hardware", "None"}, "Hardware", "None"},
}};

}  // namespace

frmPortConfiguration::frmPortConfiguration(const QString& caption, QWidget* parent)
    : QDialog(parent) {
    auto* settings = new QWidget;
    auto* form = new QFormLayout(settings);
    form->setContentsMargins(24, 18, 24, 12);
    form->setHorizontalSpacing(24);
    form->setVerticalSpacing(10);
    for (size_t k = 0; k < kLists.size(); ++k) {
        const PortList& list = kLists[k];
        auto* combo = new QComboBox(settings);
        combo->setObjectName(QLatin1String(list.objectName));
        combo->setMinimumWidth(150);
        for (const char* entry : list.entries) combo->addItem(QLatin1String(entry));
        // setCurrentText selects the entry whose text matches. If the opening text is not among
        // the entries, the list keeps its first entry.
        combo->setCurrentText(QLatin1String(list.opening));
        auto* label = new QLabel(QLatin1String(list.label), settings);
        // As the label's buddy, the list takes the focus from the label's & letter, for example
        // Alt+B for Bits per Second.
        label->setBuddy(combo);
        form->addRow(label, combo);
        combos_[k] = combo;
    }
    QPushButton* cmdRestore = dialogButton(QStringLiteral("&Restore Defaults"), "cmdRestore", this);
    connect(cmdRestore, &QPushButton::clicked, this, &frmPortConfiguration::cmdRestore_Click);
    form->addRow(buttonRow({cmdRestore}));

    auto* tabs = new QTabWidget(this);
    tabs->addTab(settings, QStringLiteral("Port Settings"));

    const OkCancel buttons = okCancelButtons(*this, "OKButton", "CancelButton");
    QPushButton* cmdApply = dialogButton(QStringLiteral("Apply"), "cmdApply", this);
    cmdApply->setEnabled(false);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs);
    column->addLayout(buttonRow({buttons.ok, buttons.cancel, cmdApply}));
    frameFixedDialog(*this, "frmPortConfiguration", caption);
}

void frmPortConfiguration::cmdRestore_Click() {
    for (size_t k = 0; k < kLists.size(); ++k) {
        // Uses the same index as the constructor, so each list gets the standard entry of its own
        // row.
        combos_[k]->setCurrentText(QLatin1String(kLists[k].standard));
    }
}

}  // namespace quarnell
