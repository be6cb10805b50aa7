#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "testing/CustomExamPool.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;

namespace quarnell {

// The customized-exam builder: for every objective (rows) and level (columns) of the practice
// exams' questions a box takes how many the candidate wants; the status bar tells how many
// there are. OK accepts the dialog when the total and the time are above 0; the launcher then
// takes the exam from createCustomXML and the minutes. The pool is built afresh each time the
// window opens, from the question bank and the saved reports.
class frmCustomize : public QDialog {
    Q_OBJECT

  public:
    frmCustomize(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // The assessment of the chosen questions, built into `exam`; the chosen items leave the pool.
    pugi::xml_node createCustomXML(pugi::xml_document& exam);
    int16_t minutes() const;

    const CustomExamPool& pool() const { return pool_; }
    // txtQuestionNumber(k), k = 1..n: the boxes in the pool's cell order.
    const std::vector<QLineEdit*>& txtQuestionNumber() const { return boxes_; }
    // The three panels of the status bar, left to right.
    QString panelText(int panel) const;

    static constexpr std::string_view kInfoHeader = "\\Images\\ProductImages\\info_header.gif";
    static constexpr std::string_view kNoQuestionsTitle = "Title";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildHeader();
    QWidget* buildGrid();
    QWidget* buildTotals();
    QWidget* buildButtons();
    void Setup(QWidget* grid);

    void entryFocused(size_t k);
    void entryChecked(size_t k);
    void txttime_LostFocus();
    void showPanels(const std::array<std::string, 3>& texts);
    void cmdClear_Click();
    void cmdOk_Click();

    AppState& app_;
    Platform& platform_;
    CustomExamPool pool_;
    std::vector<QLineEdit*> boxes_;
    QScrollArea* fraMain_;
    QLineEdit* txtTotalQuestion_;
    QLineEdit* txttime_;
    QStatusBar* sbrMaximumQuestions_;
    std::array<QLabel*, 3> panels_{};
};

}  // namespace quarnell
