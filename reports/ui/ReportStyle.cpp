/*
 * Tags report widgets with a role through a dynamic property and builds the style sheet whose
 * property selectors style each role, along with the #buttonBar buttons and the case-study label.
 * listBesideChart wraps a chart in a card frame and places it beside a list in a ListBesideChart,
 * whose two shares decide how spare width is split.
 */
#include "reports/ui/ReportStyle.h"

#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

#include "reports/ui/ListBesideChart.h"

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
    // This property is what the [reportRole=...] selectors in reportStyleSheet match.
    widget->setProperty("reportRole", QLatin1String(roleName(role)));
    // Cards need WA_StyledBackground, because a plain QWidget does not otherwise paint the style
    // sheet's background and border.
    if (role == ReportRole::Card) widget->setAttribute(Qt::WA_StyledBackground);
}

QString reportStyleSheet(const QString& windowName) {
    // %1 is the only placeholder that arg fills, so the first rule paints only the window with
    // that object name.
    return QStringLiteral(
               "#%1 { background: {window}; }"
               "*[reportRole=\"card\"] { background: {card}; border: 1px solid {border};"
               "  border-radius: 8px; }"
               "*[reportRole=\"title\"] { color: {emphasis}; font-size: {pt:13}; font-weight: "
               "bold; }"
               "*[reportRole=\"hint\"] { color: {muted}; }"
               "#buttonBar { background: {window}; border-top: 1px solid {border}; }"
               "#buttonBar QPushButton { padding: 6px 16px; min-width: 84px; }"
               "#buttonBar QPushButton[reportRole=\"primary\"] { background: {strip}; color: "
               "{onStrip};"
               "  border: 1px solid {stripShade}; border-radius: 4px; font-weight: bold; }"
               "#buttonBar QPushButton[reportRole=\"primary\"]:hover { background: {stripHover}; }"
               "#buttonBar QPushButton[reportRole=\"primary\"]:pressed { background: {stripShade}; "
               "}"
               "#buttonBar QPushButton[reportRole=\"primary\"]:disabled { background: "
               "{primaryDisabled};"
               "  border-color: {primaryDisabled}; }"
               "#lblCaseStudy { background: {noticeFace}; color: {noticeText}; border: 1px solid "
               "{accent};"
               "  border-radius: 4px; padding: 6px 10px; }")
        .arg(windowName);
}

QSplitter* listBesideChart(QWidget* parent, ReportListView* list, QWidget* chart, int listShare,
                           int chartShare) {
    auto* chartCard = new QFrame(parent);
    setReportRole(chartCard, ReportRole::Card);
    auto* chartLayout = new QVBoxLayout(chartCard);
    // One pixel of margin keeps the chart from covering the card's 1px border.
    chartLayout->setContentsMargins(1, 1, 1, 1);
    chartLayout->addWidget(chart);

    auto* split = new ListBesideChart(list, chartCard, listShare, chartShare, parent);
    // ListBesideChart subtracts this handle width from the room it shares out between the list and
    // the chart.
    split->setHandleWidth(14);
    return split;
}

}  // namespace quarnell
