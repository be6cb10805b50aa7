#include "reports/ui/ReportStyle.h"

#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

#include "reports/ui/ListBesideChart.h"
#include "util/ui/ShellStyle.h"

namespace quarnell {

namespace {

const char* roleName(ReportRole role) {
    switch (role) {
        case ReportRole::Card:
            return "card";
        case ReportRole::Title:
            return "title";
        case ReportRole::Hint:
            return "hint";
        case ReportRole::PrimaryButton:
            return "primary";
    }
    return "";
}

}  // namespace

void setReportRole(QWidget* widget, ReportRole role) {
    widget->setProperty("reportRole", QLatin1String(roleName(role)));
    if (role == ReportRole::Card) widget->setAttribute(Qt::WA_StyledBackground);
}

QString reportStyleSheet(const QString& windowName) {
    return QStringLiteral(
               "#%1 { background: #eef1f6; }"
               "*[reportRole=\"card\"] { background: #ffffff; border: 1px solid #d5dbe6;"
               "  border-radius: 8px; }"
               "*[reportRole=\"title\"] { color: %2; font-size: 13pt; font-weight: bold; }"
               "*[reportRole=\"hint\"] { color: #5b6478; }"
               "#buttonBar { background: #e4e9f2; border-top: 1px solid #d5dbe6; }"
               "#buttonBar QPushButton { padding: 6px 16px; min-width: 84px; }"
               "#buttonBar QPushButton[reportRole=\"primary\"] { background: %2; color: #ffffff;"
               "  border: 1px solid %3; border-radius: 4px; font-weight: bold; }"
               "#buttonBar QPushButton[reportRole=\"primary\"]:hover { background: #4e66a6; }"
               "#buttonBar QPushButton[reportRole=\"primary\"]:pressed { background: %3; }"
               "#buttonBar QPushButton[reportRole=\"primary\"]:disabled { background: #a9b3c9;"
               "  border-color: #a9b3c9; }"
               "#lblCaseStudy { background: #fff6e0; color: #6b4b00; border: 1px solid %4;"
               "  border-radius: 4px; padding: 6px 10px; }")
        .arg(windowName, kStripColour.name(), kStripShadeColour.name(), kAccentColour.name());
}

QSplitter* listBesideChart(QWidget* parent, ReportListView* list, QWidget* chart, int listShare,
                           int chartShare) {
    auto* chartCard = new QFrame(parent);
    setReportRole(chartCard, ReportRole::Card);
    auto* chartLayout = new QVBoxLayout(chartCard);
    chartLayout->setContentsMargins(1, 1, 1, 1);
    chartLayout->addWidget(chart);

    auto* split = new ListBesideChart(list, chartCard, listShare, chartShare, parent);
    split->setHandleWidth(14);
    return split;
}

}  // namespace quarnell
