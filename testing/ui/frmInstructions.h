#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"

class QCheckBox;
class QPushButton;

namespace quarnell {

class HtmlView;

// The instructions shown before an exam. OK starts the exam; Cancel, Escape or the close box go
// back to the start page and raise the caller's cancel flag. The check box stores, per exam
// kind, that the candidate does not want to see the instructions again.
class frmInstructions : public QDialog {
    Q_OBJECT

  public:
    // `cancelled` is the launch's flag (m_bCancel): false after OK, true after a cancel.
    frmInstructions(AppState& app, Platform& platform, bool& cancelled, QWidget* parent = nullptr);

    // Loads the instructions page and remembers which exam the dialog is for; the text only has
    // to name the kind ("Instructions for Practice"). The check box starts unticked.
    void ShowInstr(std::string_view strInstructions);

    // Whether the instructions are due before an exam of this kind ("Trial", "Diagnostic",
    // "Practice", "Final"): nothing stored, "0" or a value that is not a number means yes.
    static bool shouldShow(const SettingsStore& settings, std::string_view kind);
    // Whether the candidate turned the instructions off for some kind of exam.
    static bool anyTurnedOff(const SettingsStore& settings);
    // Shows the instructions again before every kind of exam that had them turned off.
    static void turnAllBackOn(SettingsStore& settings);
    // The first exam kind named in the text, "" when it names none.
    static std::string examKindOf(std::string_view strInstructions);

    HtmlView* webInstructions() const { return page_; }
    QPushButton* cmdStartTest() const { return start_; }
    QPushButton* cmdCancel() const { return cancel_; }

    void accept() override;
    void reject() override;

    static constexpr std::string_view kPagePath = "\\Database\\Instructions.htm";
    static constexpr std::string_view kSettingsSection = "Instructions";

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void storeChoice(bool dontShowAgain);

    AppState& app_;
    Platform& platform_;
    bool& cancelled_;
    std::string strInstructions_;
    HtmlView* page_;
    QCheckBox* dontShowAgain_;
    QPushButton* start_;
    QPushButton* cancel_;
};

}  // namespace quarnell
