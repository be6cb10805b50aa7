#pragma once

#include <QDialog>
#include <array>

class QComboBox;

namespace quarnell {

// The port properties of a console connection. It keeps nothing: OK and Cancel both close it.
class frmPortConfiguration : public QDialog {
    Q_OBJECT

  public:
    frmPortConfiguration(const QString& caption, QWidget* parent = nullptr);

  private:
    void cmdRestore_Click();

    std::array<QComboBox*, 5> combos_{};
};

}  // namespace quarnell
