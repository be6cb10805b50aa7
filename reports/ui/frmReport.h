#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "reports/ExamReport.h"
#include "reports/PerformanceHistory.h"
#include "reports/RetakeSelection.h"
#include "util/ui/PromptOwner.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidgetItem;

namespace quarnell {

class HistoryView;
class ReportListView;
class ScoreSummaryPanel;

// The report window, a child of the main window with two views in one place: the exam-wise
// report of one result (`fraEach`: every question with its objective, level, outcome, type and
// score, the maximum, passing and own score with the scale bars and the verdict) and the
// performance history of the saved results (`fraOverAll`). The exam-wise report can be saved
// into the report store; a report not yet saved is offered for saving ("rc2") before the window
// closes and before the history replaces it.
class frmReport : public QWidget, public PromptOwner {
    Q_OBJECT

  public:
    frmReport(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Lists a result document in the exam-wise view. issaved: the result comes from the store.
    // A document that does not parse shows message "re2" and leaves the list empty.
    void CurrentReport(std::string_view strXML, bool issaved);
    // Lists the case-study sub-answers of a result document; the scores stay as they are.
    void CaseStudyReport(std::string_view strXML, bool issaved);
    // Lists every saved result and switches to the performance history.
    void setOverAllReport();
    // The title over the exam-wise report (`Label5`), e.g. "Practice Exam 2 Report".
    void setReportTitle(const QString& caption);

    int16_t m_iMaxMarks() const { return report_.maxMarks(); }
    int16_t m_iMyMarks() const { return report_.myMarks(); }
    // g_isCaseStudyView: the list shows the case-study sub-answers.
    bool isCaseStudyView() const { return caseStudyView_; }
    // g_currentReportXML: the result document last listed by CurrentReport.
    const std::string& currentReportXML() const { return currentReportXML_; }
    // The listed report: its document for the answer review, its objectives, its marks.
    const ExamReport& examReport() const { return report_; }

    // The shown report is already stored: no save question, and Save stores nothing.
    bool alreadysaved = false;

  signals:
    // A save changed the report store: the main window enables "Performance &History" and
    // "Reset &All".
    void reportsChanged();
    // The window has closed: the main window gives back the menus the report turned off and
    // shows the start page.
    void closed();
    // Explanation, a double click or Enter on a question of the list: the answer review of the
    // listed result document at that question (numbered within the case study when
    // caseStudyView).
    void reviewRequested(const QString& resultDocument, int questionNo, bool caseStudyView);
    // "Export to P&DF" or "P&rint": the listed result document with the report's title.
    void takeAwayRequested(const QString& resultDocument, const QString& title, bool print);
    // "Export History (&CSV)": the saved results as a table.
    void historyExportRequested();
    // "Retake wrong and unanswered" or "Retake marked": an exam of those questions of the listed
    // result document. The window has closed first.
    void retakeRequested(const QString& resultDocument, RetakeChoice choice);
    // "Drill these" in the history: a quiz of the weakest topics. The window has closed first.
    void drillRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildExamView();
    QWidget* buildButtonBar();
    QPushButton* addButton(const QString& caption, const char* name);

    void fillExamList();
    void showScoreSummary();
    void showExamView();
    void showHistoryView();
    void updateSaveButton();
    // A retake is offered when the listed result holds questions of its choice.
    void updateRetakeButtons();
    void retake(RetakeChoice choice);
    // The report shown can still be saved: it was listed and is not in the store yet.
    bool hasUnsavedReport() const;
    // Stores the report text; on failure the store's message shows. True when it was saved.
    bool storeReport();
    // The save question "rc2"; true for Yes.
    bool askToSave();

    void lvwEach_ColumnClick(int column);
    void openSelectedQuestion();
    void cmdMainQuestion_Click();
    void cmdSave_Click();
    void cmdOverAll_Click();
    void cmdRemark_Click();
    void openHistoryRow(int index);

    AppState& app_;
    Platform& platform_;
    ExamReport report_;
    PerformanceHistory history_;
    bool listed_ = false;     // the last document listed parsed
    bool savedFlag_ = false;  // the issaved last given; Show Full hands it back
    bool caseStudyView_ = false;
    bool saveShown_ = true;  // the history hides Save for a report already stored
    std::string currentReportXML_;

    QStackedWidget* views_;
    QWidget* fraEach_;
    HistoryView* fraOverAll_;
    QLabel* label5_;
    QLabel* lblCaseStudy_;
    ScoreSummaryPanel* summary_;
    ReportListView* lvwEach_;
    QWidget* examButtons_;
    QPushButton* command1_;
    QPushButton* cmdSave_;
    QPushButton* cmdOverAll_;
    QPushButton* cmdRemark_;
    QPushButton* cmdMainQuestion_;
    QPushButton* cmdRetakeWrong_;
    QPushButton* cmdRetakeMarked_;
    QPushButton* cmdDone_;
};

}  // namespace quarnell
