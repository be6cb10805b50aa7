/*
 * Shows the instructions page before an exam and records, per exam kind, whether the candidate
 * asked not to see it again. ShowInstr must come before showing: it keeps the caller's text, whose
 * only use is picking the kind through examKindOf, and loads a fixed page from the application
 * folder. The check box writes to the Instructions settings section as it is clicked. The static
 * helpers read and reset the same keys without needing a dialog. accept and reject write the
 * caller's cancel flag before the dialog closes.
 */
#include "testing/ui/frmInstructions.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <charconv>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "util/ui/ButtonRow.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// Searched in this order: the first one the instruction text names is the settings key.
constexpr std::array<std::string_view, 6> kExamKinds = {"Trial",    "Customized", "Diagnostic",
                                                        "Practice", "Quiz",       "Final"};
// The page as it was laid out; a smaller screen gets all of it, with its buttons.
constexpr QSize kDesignSize(720, 560);

}  // namespace

frmInstructions::frmInstructions(AppState& app, Platform& platform, bool& cancelled,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      app_(app),
      platform_(platform),
      cancelled_(cancelled) {
    setObjectName(QStringLiteral("frmInstructions"));
    setWindowTitle(toQString(app.strAppTitle + " - Instructions"));
    setModal(true);

    page_ = new HtmlView(this);
    page_->setObjectName(QStringLiteral("webInstructions"));
    page_->setShell(platform.shell);

    dontShowAgain_ = new QCheckBox(QStringLiteral("&Don't show instructions again."), this);
    dontShowAgain_->setObjectName(QStringLiteral("Check1"));
    // clicked fires only on the candidate's own clicks, so the setChecked(false) in ShowInstr
    // stores nothing.
    connect(dontShowAgain_, &QCheckBox::clicked, this, &frmInstructions::storeChoice);

    start_ = footButton(QStringLiteral("&OK"), "cmdStartTest", this);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &frmInstructions::accept);

    cancel_ = footButton(QStringLiteral("&Cancel"), "cmdCancel", this);
    connect(cancel_, &QPushButton::clicked, this, &frmInstructions::reject);

    auto* buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("buttonBar"));
    auto* buttonRow = new QHBoxLayout(buttonBar);
    buttonRow->setContentsMargins(16, 10, 16, 10);
    buttonRow->addWidget(dontShowAgain_);
    buttonRow->addStretch();
    buttonRow->addWidget(start_);
    buttonRow->addWidget(cancel_);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(page_, 1);
    windowLayout->addWidget(buttonBar);

    setThemedStyleSheet(
        *this,
        QStringLiteral("#frmInstructions { background: {card}; }"
                       "#buttonBar { background: {window}; border-top: 1px solid {border}; }"));
    fitToScreen(*this, {0, 0}, kDesignSize);
}

void frmInstructions::ShowInstr(std::string_view strInstructions) {
    strInstructions_ = std::string(strInstructions);
    dontShowAgain_->setChecked(false);
    // The page is always the same file; the instruction text itself is never displayed, only
    // searched for the kind.
    page_->navigate(toQString(app_.folder.resolve(kPagePath).string()));
}

bool frmInstructions::shouldShow(const SettingsStore& settings, std::string_view kind) {
    // A missing key reads as "0". from_chars must consume the whole string: "1" hides the page,
    // while "0", "yes" or "1x" all show it.
    const std::string stored = settings.value(kSettingsSection, kind, "0");
    int value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    const bool isNumber = error == std::errc() && end == stored.data() + stored.size();
    return !isNumber || value == 0;
}

bool frmInstructions::anyTurnedOff(const SettingsStore& settings) {
    return std::ranges::any_of(
        kExamKinds, [&settings](std::string_view kind) { return !shouldShow(settings, kind); });
}

void frmInstructions::turnAllBackOn(SettingsStore& settings) {
    for (std::string_view kind : kExamKinds) {
        // Only keys that currently hide the page are rewritten, so kinds that were never stored
        // stay absent.
        if (!shouldShow(settings, kind)) settings.setValue(kSettingsSection, kind, "0");
    }
}

std::string frmInstructions::examKindOf(std::string_view strInstructions) {
    for (std::string_view kind : kExamKinds) {
        if (strInstructions.find(kind) != std::string_view::npos) return std::string(kind);
    }
    return {};
}

void frmInstructions::storeChoice(bool dontShowAgain) {
    const std::string kind = examKindOf(strInstructions_);
    // When the text names no kind, ticking the box has no effect on the settings.
    if (kind.empty()) return;
    platform_.settings.setValue(kSettingsSection, kind, dontShowAgain ? "1" : "0");
}

void frmInstructions::accept() {
    // The flag is written before the base call, so it is in place by the time the caller's exec
    // returns.
    cancelled_ = false;
    QDialog::accept();
}

void frmInstructions::reject() {
    cancelled_ = true;
    QDialog::reject();
}

void frmInstructions::showEvent(QShowEvent* event) {
    applyCaptionWording(this);
    QDialog::showEvent(event);
}

}  // namespace quarnell
