#pragma once

#include <QFrame>
#include <array>
#include <string>

#include "reports/ScoreSummary.h"

class QLabel;

namespace quarnell {

class ScoreScale;

// The overall score of a report as both report windows show it: the maximum, passing and own
// score (`lblMaxMarks`, `lblPassingScore1`, `lblYourScore1`), the verdict (`lblGrade`, in the
// verdict's colour) and the scale bars (`fraScale`) beside the passing and own score.
class ScoreSummaryPanel : public QFrame {
    Q_OBJECT

  public:
    explicit ScoreSummaryPanel(QWidget* parent = nullptr);

    // labels: the maximum, passing and own score texts, as the window words them.
    void showSummary(const ScoreSummary& summary, const std::array<std::string, 3>& labels);

  private:
    QLabel* maxMarks_;
    QLabel* passingScore_;
    QLabel* yourScore_;
    QLabel* grade_;
    ScoreScale* scale_;
};

}  // namespace quarnell
