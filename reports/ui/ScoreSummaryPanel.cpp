/*
 * Shows one report's overall score as a card. Row 0 holds the maximum and the verdict. Rows 1 and
 * 2 hold the passing and own score labels, beside a ScoreScale that spans both rows. The bar
 * labels are fixed at the bar height and the rows are spaced by the bar gap, so each label lines
 * up with its bar. showSummary writes the caller's three texts, gives the verdict its text and
 * colour, and passes the same summary on to the scale.
 */
#include "reports/ui/ScoreSummaryPanel.h"

#include <QGridLayout>
#include <QLabel>

#include "platform/ui/QtText.h"
#include "reports/ui/ReportStyle.h"
#include "reports/ui/ScoreScale.h"

namespace quarnell {

namespace {

QLabel* makeLabel(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // Plain text, so a label whose text contains markup still shows it literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The passing and own score labels stand level with their bars.
QLabel* makeBarLabel(const char* objectName, QWidget* parent) {
    QLabel* label = makeLabel(objectName, parent);
    // Matching ScoreScale::kBarHeight, together with the grid's vertical spacing, keeps the label
    // centred on its bar.
    label->setFixedHeight(ScoreScale::kBarHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

ScoreSummaryPanel::ScoreSummaryPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("scoreSummary"));
    setReportRole(this, ReportRole::Card);

    maxMarks_ = makeLabel("lblMaxMarks", this);
    QFont emphasis = maxMarks_->font();
    emphasis.setBold(true);
    maxMarks_->setFont(emphasis);
    passingScore_ = makeBarLabel("lblPassingScore1", this);
    yourScore_ = makeBarLabel("lblYourScore1", this);
    grade_ = makeLabel("lblGrade", this);
    QFont gradeFont = grade_->font();
    gradeFont.setBold(true);
    // The verdict is drawn 1.3 times the label's normal point size, so it stands out beside the
    // maximum.
    gradeFont.setPointSizeF(gradeFont.pointSizeF() * 1.3);
    grade_->setFont(gradeFont);
    grade_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scale_ = new ScoreScale(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 14, 18, 16);
    grid->setHorizontalSpacing(18);
    // Equal to the scale's own gap between bars, so rows 1 and 2 step exactly as the two bars do.
    grid->setVerticalSpacing(ScoreScale::kBarGap);
    grid->addWidget(maxMarks_, 0, 0);
    grid->addWidget(grade_, 0, 1);
    grid->addWidget(passingScore_, 1, 0);
    grid->addWidget(yourScore_, 2, 0);
    // The scale spans rows 1 and 2. The column stretch gives it all the width the labels leave.
    grid->addWidget(scale_, 1, 1, 2, 1);
    grid->setColumnStretch(1, 1);
}

void ScoreSummaryPanel::showSummary(const ScoreSummary& summary,
                                    const std::array<std::string, 3>& labels) {
    maxMarks_->setText(toQString(labels[0]));
    passingScore_->setText(toQString(labels[1]));
    yourScore_->setText(toQString(labels[2]));
    grade_->setText(toQString(summary.resultText()));
    // The verdict text takes the same colour as the own bar in the scale, both from
    // summary.colour().
    QPalette gradeColours = grade_->palette();
    gradeColours.setColor(QPalette::WindowText,
                          QColor::fromRgb(static_cast<QRgb>(summary.colour())));
    grade_->setPalette(gradeColours);
    scale_->setSummary(summary);
}

}  // namespace quarnell
