/*
 * Shows a modal settings dialog with three groups: the look, the exam time allowance and the exam
 * instructions. Each add…Group reads the current setting, builds its controls and registers a
 * store callback through addGroup. accept runs every callback in the order the groups were added,
 * then closes; Cancel closes without writing anything.
 */
#include "app/ui/SettingsDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <utility>

#include "content/TimeAllowance.h"
#include "platform/LookChoice.h"
#include "platform/ui/QtText.h"
#include "testing/ui/frmInstructions.h"
#include "util/ui/ButtonRow.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The text size moves in steps of 10 percentage points between LookChoice::kNormalText and
// LookChoice::kLargestText.
constexpr int kTextSizeStep = 10;

// The order here is the order in the list; each choice's enum value is kept as the item's data and
// read back on OK.
constexpr std::array<std::pair<Appearance, const char*>, 3> kAppearanceCaptions = {
    {{Appearance::Light, "Light"},
     {Appearance::Dark, "Dark"},
     {Appearance::Desktop, "Follow the desktop"}}};

}  // namespace

SettingsDialog::SettingsDialog(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform) {
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(QStringLiteral("Settings"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // The groups sit in their own layout ahead of the stretch, so groups added after the buttons
    // still appear above the button row.
    groups_ = new QVBoxLayout;
    layout->addLayout(groups_);
    layout->addStretch();

    ok_ = footButton(QStringLiteral("&OK"), "cmdOK", this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SettingsDialog::accept);
    cancel_ = footButton(QStringLiteral("&Cancel"), "cmdCancel", this);
    connect(cancel_, &QPushButton::clicked, this, &SettingsDialog::reject);
    layout->addLayout(buttonRow({ok_, cancel_}));

    addLookGroup();
    addTimeAllowanceGroup();
    addInstructionsGroup();
}

void SettingsDialog::accept() {
    // All stores run before the dialog closes, so Look is applied to the application while the
    // dialog is still open.
    for (const auto& store : stores_) store();
    QDialog::accept();
}

QFormLayout* SettingsDialog::addGroup(const QString& title, std::function<void()> store) {
    auto* group = new QGroupBox(title, this);
    auto* rows = new QFormLayout(group);
    groups_->addWidget(group);
    // The callback runs only from accept.
    stores_.push_back(std::move(store));
    return rows;
}

void SettingsDialog::addLookGroup() {
    const LookChoice choice = LookChoice::read(platform_.settings);
    appearance_ = new QComboBox(this);
    appearance_->setObjectName(QStringLiteral("cboAppearance"));
    for (const auto& [appearance, caption] : kAppearanceCaptions) {
        appearance_->addItem(QLatin1String(caption), static_cast<int>(appearance));
        // A stored appearance that matches no choice leaves the first item current.
        if (appearance == choice.appearance) appearance_->setCurrentIndex(appearance_->count() - 1);
    }
    textSize_ = new QSpinBox(this);
    textSize_->setObjectName(QStringLiteral("spnTextSize"));
    textSize_->setRange(LookChoice::kNormalText, LookChoice::kLargestText);
    textSize_->setSingleStep(kTextSizeStep);
    textSize_->setSuffix(QStringLiteral(" %"));
    // A stored percentage outside the range is clamped by the spin box.
    textSize_->setValue(choice.textPercent);

    QFormLayout* rows = addGroup(QStringLiteral("Look"), [this] {
        const LookChoice chosen{
            .appearance = static_cast<Appearance>(appearance_->currentData().toInt()),
            .textPercent = textSize_->value()};
        chosen.store(platform_.settings);
        // The theme is applied to the whole application at once, not on the next start.
        Theme::apply(*qApp, chosen);
    });
    rows->addRow(QStringLiteral("&Appearance:"), appearance_);
    rows->addRow(QStringLiteral("&Text size:"), textSize_);
}

// The candidate's time allowance, one choice of five, kept for the exams to come.
void SettingsDialog::addTimeAllowanceGroup() {
    timeAllowance_ = new QComboBox(this);
    timeAllowance_->setObjectName(QStringLiteral("cboTimeAllowance"));
    const TimeAllowance chosen = readTimeAllowance(platform_.settings);
    for (size_t k = 0; k < kTimeAllowances.size(); ++k) {
        // The item data is the index into kTimeAllowances; the third choice, for example, stores
        // 2, and OK writes kTimeAllowances[2].
        timeAllowance_->addItem(toQString(allowanceText(kTimeAllowances[k])), static_cast<int>(k));
        if (kTimeAllowances[k] == chosen) timeAllowance_->setCurrentIndex(static_cast<int>(k));
    }
    QFormLayout* rows = addGroup(QStringLiteral("Exam time"), [this] {
        const auto k = static_cast<size_t>(timeAllowance_->currentData().toInt());
        writeTimeAllowance(platform_.settings, kTimeAllowances[k]);
    });
    rows->addRow(QStringLiteral("Time a&llowance:"), timeAllowance_);
}

void SettingsDialog::addInstructionsGroup() {
    showInstructions_ = new QCheckBox(QStringLiteral("&Show the exam instructions again"), this);
    showInstructions_->setObjectName(QStringLiteral("chkShowInstructions"));
    // Only a choice made in the instructions dialog can be undone here.
    showInstructions_->setEnabled(frmInstructions::anyTurnedOff(platform_.settings));

    QFormLayout* rows = addGroup(QStringLiteral("Exam instructions"), [this] {
        // An unchecked box writes nothing, so no instruction that is on is turned off here.
        if (showInstructions_->isChecked()) frmInstructions::turnAllBackOn(platform_.settings);
    });
    rows->addRow(showInstructions_);
}

}  // namespace quarnell
