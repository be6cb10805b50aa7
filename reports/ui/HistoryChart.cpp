/*
 * Plots each saved report's score as a percentage against its report number, one line per exam
 * type. setHistory groups the usable rows into series, in the order each exam type first appears,
 * and requests a repaint. paintEvent then takes off the title and legend and fits the plot. It
 * draws the percentage grid, the report axis, the pass line and the series in that order, so the
 * lines lie on top. reportPosition is shared by the axis and the series, so ticks and points line
 * up.
 */
#include "reports/ui/HistoryChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/QtText.h"
#include "reports/ui/ChartPainting.h"
#include "util/MarkNumbers.h"

namespace quarnell {

namespace {

constexpr qreal kPointRadius = 4;
constexpr qreal kMinTickSpacing = 24;
// Values beside the points only while they do not crowd each other: few points, each report
// with room of its own, and a plot tall enough to tell the values apart.
constexpr int kMostLabelledPoints = 12;
constexpr qreal kLabelledBand = 30;
constexpr qreal kLabelledPlotHeight = 180;

// The own marks as a share of the maximum, from the history's "own/maximum" text.
std::optional<double> percentOf(const std::string& marks) {
    const size_t slash = marks.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto myMarks = roundedInt16(std::string_view(marks).substr(0, slash));
    const auto maxMarks = roundedInt16(std::string_view(marks).substr(slash + 1));
    if (!myMarks || !maxMarks || *maxMarks <= 0) return std::nullopt;
    // "37/40" gives 92.5. No slash, an unreadable part or a maximum of 0 or less gives nothing,
    // and the row is left off the chart.
    return 100.0 * *myMarks / *maxMarks;
}

}  // namespace

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("historyChart"));
    // paintEvent fills the whole widget first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HistoryChart::setHistory(const std::vector<HistoryRow>& rows, FixedPercent passing) {
    series_.clear();
    reportCount_ = 0;
    passingPercent_ = passing.value();
    for (const HistoryRow& row : rows) {
        // Counted over every row, skipped ones too, so a studied or unreadable report still keeps
        // its band on the axis, shown as a gap.
        reportCount_ = std::max(reportCount_, row.reportNo);
        const std::optional<double> percent = percentOf(row.marks);
        if (!percent || row.studied) continue;
        // Trimmed, so types that differ only in surrounding spaces share one series.
        const QString examType = toQString(row.examType).trimmed();
        auto series = std::find_if(series_.begin(), series_.end(),
                                   [&](const Series& s) { return s.examType == examType; });
        if (series == series_.end()) series = series_.insert(series_.end(), {examType, {}});
        // Clamped so a score above its maximum stays inside the plot; points are joined in row
        // order.
        series->points.push_back({row.reportNo, std::clamp(*percent, 0.0, 100.0)});
    }
    update();
}

QSize HistoryChart::minimumSizeHint() const { return {260, 220}; }

QSize HistoryChart::sizeHint() const { return {460, 340}; }

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), chart::colours().card);
    const QFont labels = chart::labelFont(*this);

    QRectF area =
        QRectF(rect()).adjusted(chart::kMargin, chart::kMargin, -chart::kMargin, -chart::kMargin);
    area = chart::drawTitle(painter, area, QStringLiteral("Score over time by exam type"),
                            chart::titleFont(*this));
    // Also shown when reports exist but every row was studied or unreadable.
    if (series_.empty()) {
        chart::drawEmptyNote(painter, area, QStringLiteral("No saved report to chart."), labels);
        return;
    }
    std::vector<chart::LegendEntry> legend;
    for (size_t k = 0; k < series_.size(); ++k) {
        legend.push_back(
            {series_[k].examType, chart::seriesColour(k), chart::LegendMark::LineWithPoint});
    }
    // The pass line's entry uses the heading colour that drawPassLine draws with.
    legend.push_back({QStringLiteral("Passing score (%1 %)").arg(passingPercent_),
                      chart::colours().heading, chart::LegendMark::DashedLine});
    area = chart::drawLegend(painter, area, legend, labels);

    const QFontMetricsF metrics(labels);
    const qreal left = chart::percentAxisRoom(Qt::Vertical, labels);
    const qreal bottom = 2 * (metrics.height() + 5);
    // Half a line of room above and to the right keeps the top label and points at the edge from
    // being cut off. The bottom keeps two rows, for the report numbers and the axis title.
    const QRectF plot(area.left() + left, area.top() + metrics.height() / 2,
                      area.width() - left - metrics.height() / 2,
                      area.height() - bottom - metrics.height() / 2);
    chart::drawPercentAxis(painter, plot, Qt::Vertical, QStringLiteral("Score (%)"), labels);
    drawReportAxis(painter, plot, labels);
    chart::drawPassLine(painter, plot, Qt::Vertical, passingPercent_);
    drawSeries(painter, plot, labels);
}

qreal HistoryChart::reportPosition(const QRectF& plot, int reportNo) const {
    // Each report has a band of its own; the point sits in its middle.
    const qreal band = plot.width() / std::max(reportCount_, 1);
    // With 400 pixels and 5 reports each band is 80 wide: report 1 sits at 40 and report 5 at 360
    // from the left. The max guards a count of 0.
    return plot.left() + band * (reportNo - 0.5);
}

void HistoryChart::drawReportAxis(QPainter& painter, const QRectF& plot, const QFont& font) const {
    const QFontMetricsF metrics(font);
    const qreal band = plot.width() / std::max(reportCount_, 1);
    // Spaces the ticks at least kMinTickSpacing apart: 10-pixel bands give a step of ceil(2.4) =
    // 3, labelling reports 1, 4, 7 and so on.
    const int step = std::max(1, static_cast<int>(std::ceil(kMinTickSpacing / band)));
    painter.save();
    painter.setFont(font);
    painter.setPen(chart::colours().muted);
    for (int reportNo = 1; reportNo <= reportCount_; reportNo += step) {
        const qreal x = reportPosition(plot, reportNo);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        painter.drawText(QRectF(x - 20, plot.bottom() + 5, 40, metrics.height()), Qt::AlignCenter,
                         QString::number(reportNo));
    }
    // The axis title sits on the second row, below the report numbers.
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + 10 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignCenter, QStringLiteral("Report No."));
    painter.restore();
}

void HistoryChart::drawSeries(QPainter& painter, const QRectF& plot, const QFont& font) const {
    size_t pointCount = 0;
    for (const Series& series : series_) pointCount += series.points.size();
    const qreal band = plot.width() / std::max(reportCount_, 1);
    // For example, three series of four points over 5 reports in a 400-wide plot make 12 points in
    // 80-pixel bands, labelled if the plot is at least 180 high.
    const bool labelled = pointCount <= kMostLabelledPoints && band >= kLabelledBand &&
                          plot.height() >= kLabelledPlotHeight;
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    for (size_t k = 0; k < series_.size(); ++k) {
        const QColor colour = chart::seriesColour(k);
        QPainterPath line;
        for (const Point& point : series_[k].points) {
            const QPointF at(reportPosition(plot, point.reportNo),
                             chart::percentPosition(plot, Qt::Vertical, point.percent));
            // The first point starts the path, so a series of one point draws no line, only its
            // ring below.
            if (line.elementCount() == 0) {
                line.moveTo(at);
            } else {
                line.lineTo(at);
            }
        }
        painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        // Points are drawn after the whole line, over it, so the line does not run through the
        // filled rings.
        for (const Point& point : series_[k].points) {
            const QPointF at(reportPosition(plot, point.reportNo),
                             chart::percentPosition(plot, Qt::Vertical, point.percent));
            painter.setPen(QPen(colour, 2.2));
            painter.setBrush(chart::colours().card);
            painter.drawEllipse(at, kPointRadius, kPointRadius);
            if (!labelled) continue;
            // drawPlatedText writes with this pen, a little darker than the line.
            painter.setPen(colour.darker(115));
            const QString value = QStringLiteral("%1 %").arg(qRound(point.percent));
            const qreal width = metrics.horizontalAdvance(value);
            // Centred on the point and placed above its ring, 3 pixels clear.
            chart::drawPlatedText(
                painter,
                QRectF(at.x() - width / 2, at.y() - kPointRadius - 3 - metrics.height(), width,
                       metrics.height()),
                value);
        }
    }
    painter.restore();
}

}  // namespace quarnell
