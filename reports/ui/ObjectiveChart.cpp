/*
 * Paints the objective report as horizontal bars: a title, a legend, then one bar per row whose
 * length is the row's percentage on a 0..100 axis, coloured by verdict, with a dashed pass line at
 * a third. The left side of the area is kept for objective names. barRect computes each row's bar
 * from the plot and the row number, and both drawBars and drawBarLabels use it, so the labels land
 * on their bars. Painting goes axis, bars, pass line, then labels, so the line crosses the bars
 * and the labels sit on top.
 */
#include "reports/ui/ObjectiveChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/ui/QtText.h"
#include "reports/ui/ChartPainting.h"

namespace quarnell {

namespace {

// An objective passes with more than a third of its marks.
constexpr double kObjectivePassPercent = 100.0 / 3.0;
// Caps bar thickness when rows are few; with many rows the bar is 62% of its band instead.
constexpr qreal kMaxBarThickness = 26;
constexpr qreal kNameGap = 10;

// Every verdict other than Pass is drawn in the bad colour.
QColor barColour(const ObjectiveRow& row) {
    return row.result == Verdict::Pass ? chart::colours().strip : chart::colours().bad;
}

QString barLabel(const ObjectiveRow& row) {
    return QStringLiteral("%1/%2  \u00b7  %3 %")
        .arg(row.myMarks)
        .arg(row.totalMarks)
        .arg(row.percent);
}

}  // namespace

ObjectiveChart::ObjectiveChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("objectiveChart"));
    // paintEvent fills the whole rect with the card colour first, so Qt does not need to clear the
    // background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ObjectiveChart::setRows(std::vector<ObjectiveRow> rows) {
    rows_ = std::move(rows);
    // updateGeometry is needed because sizeHint grows with the number of rows.
    updateGeometry();
    update();
}

QSize ObjectiveChart::minimumSizeHint() const { return {260, 220}; }

QSize ObjectiveChart::sizeHint() const {
    // Each row adds 40 pixels to a base of 150: 5 rows ask for 150 + 200 = 350, while 2 rows ask
    // for 230, which is raised to 260.
    const int rowsHeight = static_cast<int>(rows_.size()) * 40;
    return {420, std::max(260, 150 + rowsHeight)};
}

void ObjectiveChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), chart::colours().card);
    const QFont title = chart::titleFont(*this);
    const QFont labels = chart::labelFont(*this);

    QRectF area =
        QRectF(rect()).adjusted(chart::kMargin, chart::kMargin, -chart::kMargin, -chart::kMargin);
    area = chart::drawTitle(painter, area, QStringLiteral("Score per objective"), title);
    // Returning here also keeps barRect from dividing by a row count of zero.
    if (rows_.empty()) {
        chart::drawEmptyNote(painter, area, QStringLiteral("No objectives to show."), labels);
        return;
    }
    area = chart::drawLegend(
        painter, area,
        {{QStringLiteral("Objective passed"), chart::colours().strip, chart::LegendMark::Box},
         {QStringLiteral("Objective failed"), chart::colours().bad, chart::LegendMark::Box},
         {QStringLiteral("Pass line (more than 1/3)"), chart::colours().heading,
          chart::LegendMark::DashedLine}},
        labels);

    // Names take what they need, up to two fifths of the width; longer names are shortened.
    const QFontMetricsF metrics(font());
    qreal nameWidth = 0;
    for (const ObjectiveRow& row : rows_) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(toQString(row.objective)));
    }
    // For example, an area 500 wide caps the names at 200, however long the longest name is.
    nameWidth = std::min(nameWidth, area.width() * 0.4);
    // Keeps half the width of the text "100 %" clear to the right of the plot.
    const qreal right = metrics.horizontalAdvance(QStringLiteral("100 %")) / 2;
    const QRectF plot(area.left() + nameWidth + kNameGap, area.top(),
                      area.width() - nameWidth - kNameGap - right,
                      area.height() - chart::percentAxisRoom(Qt::Horizontal, labels));
    chart::drawPercentAxis(painter, plot, Qt::Horizontal, QStringLiteral("Score (%)"), labels);
    drawBars(painter, plot, nameWidth);
    chart::drawPassLine(painter, plot, Qt::Horizontal, kObjectivePassPercent);
    drawBarLabels(painter, plot);
}

QRectF ObjectiveChart::barRect(const QRectF& plot, size_t k) const {
    // Each row owns an equal band. For example, a plot 200 high with 4 rows gives bands of 50, a
    // thickness of min(31, 26) = 26, and row 1 centred 75 below the top.
    const qreal band = plot.height() / static_cast<qreal>(rows_.size());
    const qreal thickness = std::min(band * 0.62, kMaxBarThickness);
    const qreal middle = plot.top() + band * (static_cast<qreal>(k) + 0.5);
    // Clamping stops a percentage outside 0..100 from drawing past either end of the axis.
    const double percent = std::clamp<double>(static_cast<double>(rows_[k].percent), 0.0, 100.0);
    const qreal end = chart::percentPosition(plot, Qt::Horizontal, percent);
    return {plot.left(), middle - thickness / 2, end - plot.left(), thickness};
}

void ObjectiveChart::drawBars(QPainter& painter, const QRectF& plot, qreal nameWidth) const {
    const QFontMetricsF metrics(font());
    const qreal band = plot.height() / static_cast<qreal>(rows_.size());
    painter.setFont(font());
    for (size_t k = 0; k < rows_.size(); ++k) {
        const QRectF bar = barRect(plot, k);
        painter.setPen(chart::colours().text);
        // Names sit right-aligned in the strip to the left of the plot, across the bar's whole
        // band, and are cut short with an ellipsis at nameWidth.
        painter.drawText(
            QRectF(plot.left() - kNameGap - nameWidth, bar.center().y() - band / 2, nameWidth,
                   band),
            Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(toQString(rows_[k].objective), Qt::ElideRight, nameWidth));
        // Drawing with no pen gives the rounded bar no outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(barColour(rows_[k]));
        painter.drawRoundedRect(bar, 3, 3);
    }
}

void ObjectiveChart::drawBarLabels(QPainter& painter, const QRectF& plot) const {
    const QFont labels = chart::labelFont(*this);
    const QFontMetricsF metrics(labels);
    painter.setFont(labels);
    for (size_t k = 0; k < rows_.size(); ++k) {
        const QRectF bar = barRect(plot, k);
        // The marks and percentage where they fit, the percentage alone where they do not.
        for (const QString& label :
             {barLabel(rows_[k]), QStringLiteral("%1 %").arg(rows_[k].percent)}) {
            const qreal width = metrics.horizontalAdvance(label) + 2;
            const QRectF after(bar.right() + 6, bar.center().y() - metrics.height() / 2, width,
                               metrics.height());
            // First choice: place the label just right of the bar, where it may run into the
            // margin past the plot's right edge.
            if (after.right() <= plot.right() + chart::kMargin) {
                painter.setPen(chart::colours().text);
                chart::drawPlatedText(painter, after, label);
                break;
            }
            // Second choice: place the label inside the bar's right end in the on-strip colour,
            // which needs 6 pixels of padding on each side. If neither the long nor the short
            // label fits either way, the row gets no label.
            if (width + 12 <= bar.width()) {
                painter.setPen(chart::colours().onStrip);
                painter.drawText(QRectF(bar.right() - 6 - width, bar.top(), width, bar.height()),
                                 Qt::AlignRight | Qt::AlignVCenter, label);
                break;
            }
        }
    }
}

}  // namespace quarnell
