#pragma once

#include <QDialog>
#include <optional>

class QRadioButton;

namespace quarnell {

// The "Options" dialog of a host. It is hidden rather than closed, so the choice stays selected
// the next time; at first none is. OK hides it with the choice, Cancel hides it with none.
class frmPop : public QDialog {
    Q_OBJECT

  public:
    enum class Choice { None, CiscoTerminalConfiguration, CiscoTerminal, IPConfiguration };

    explicit frmPop(QWidget* parent = nullptr);

    // Shows the dialog modally: the choice OK confirmed (None when nothing is selected), or
    // nothing for Cancel.
    std::optional<Choice> ask();

  private:
    Choice selected() const;

    QRadioButton* optCiscoTerminalConfiguration_;
    QRadioButton* optCiscoTerminal_;
    QRadioButton* optIPConfiguration_;
};

}  // namespace quarnell
