#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "reports/ObjectiveReport.h"

class QLabel;

namespace quarnell {

class ObjectiveChart;
class ReportListView;
class ScoreSummaryPanel;

// The objective-wise report "Objective wise report": the overall summary of the shown report
// again, and per objective the candidate's score, the maximum, the percentage and the verdict
// (`lvwTopicWise`), with the chart of the objectives beside the list. Opened modally by the
// exam-wise report, which sets the caption and the title `Label4` before GenerateGraph.
class frmRemark : public QDialog {
    Q_OBJECT

  public:
    frmRemark(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Fills the summary and the list from the objectives of the shown report (arrTopicNames,
    // arrTotalMarks, arrMyMarks) and its maximum and own marks (m_iMaxMarks, m_iMyMarks); a
    // studied report's summary has no verdict.
    void GenerateGraph(std::vector<ObjectiveTotal> objectives, int16_t maxMarks, int16_t myMarks,
                       bool studied = false);
    // The bold title over the summary (`Label4`); hidden while empty.
    void setTitle(const QString& caption);

    static constexpr std::string_view kCaption = "Objective wise report";
    static constexpr std::string_view kInfoHeaderPath = "\\Images\\ProductImages\\info_header.gif";

  private:
    QWidget* buildButtonBar();
    void showObjectiveSummary();
    void fillObjectiveList();
    void lvwTopicWise_ColumnClick(int column);

    AppState& app_;
    std::optional<ObjectiveReport> report_;
    QLabel* title_;
    ScoreSummaryPanel* summary_;
    ReportListView* list_;
    ObjectiveChart* chart_;
};

}  // namespace quarnell
