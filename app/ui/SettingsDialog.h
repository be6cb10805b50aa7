#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "platform/Platform.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace quarnell {

// The candidate's own settings, opened from the File menu: the look (light, dark or as the
// desktop is), the text size, the time allowance of the exams, and turning the exam instructions
// back on. Each group stores its
// choice when the candidate presses OK; Cancel stores nothing.
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit SettingsDialog(Platform& platform, QWidget* parent = nullptr);

    QComboBox* cboAppearance() const { return appearance_; }
    QSpinBox* spnTextSize() const { return textSize_; }
    QCheckBox* chkShowInstructions() const { return showInstructions_; }
    QComboBox* cboTimeAllowance() const { return timeAllowance_; }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }

    void accept() override;

  private:
    // A titled group of labelled rows; `store` saves what its rows show when OK is pressed.
    QFormLayout* addGroup(const QString& title, std::function<void()> store);
    void addLookGroup();
    void addInstructionsGroup();
    void addTimeAllowanceGroup();

    Platform& platform_;
    QVBoxLayout* groups_;
    std::vector<std::function<void()>> stores_;
    QComboBox* appearance_ = nullptr;
    QSpinBox* textSize_ = nullptr;
    QCheckBox* showInstructions_ = nullptr;
    QComboBox* timeAllowance_ = nullptr;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quarnell
