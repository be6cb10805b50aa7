/*
 * Paints a ranked list of topics as horizontal bars, in three columns: name, bar and value.
 * setRanking stores a copy of the ranking and how many leading entries were drilled, then asks for
 * a new layout and a repaint, because the size hint grows by one row height per topic. Drilled
 * rows are filled in the bad colour, the rest in the strip colour. Topics not seen show only a
 * bare track. Rows that do not fit under the title are not drawn.
 */
#include "reports/ui/WeakTopicChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/ui/QtText.h"
#include "reports/ui/ChartPainting.h"

namespace quarnell {

namespace {

constexpr qreal kRowHeight = 20;
// The bars keep at least this width when long topic names compete for space.
constexpr qreal kShortestBar = 56;

}  // namespace

WeakTopicChart::WeakTopicChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("weakTopicChart"));
    // The paint event fills the whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WeakTopicChart::setRanking(const std::vector<TopicStanding>& ranking, size_t drilled) {
    ranking_ = ranking;
    drilled_ = drilled;
    // The size hint depends on the number of rows, so the layout must ask for it again.
    updateGeometry();
    update();
}

QSize WeakTopicChart::sizeHint() const {
    // Five topics ask for 60 + 5 * 20 = 160 pixels of height.
    return {460, static_cast<int>(60 + kRowHeight * static_cast<qreal>(ranking_.size()))};
}

void WeakTopicChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), chart::colours().card);
    const QFont labels = chart::labelFont(*this);
    QRectF area = QRectF(rect()).adjusted(chart::kMargin, chart::kMargin / 2, -chart::kMargin,
                                          -chart::kMargin / 2);
    // The area returned is what is left under the title, so the rows start below it.
    area = chart::drawTitle(painter, area,
                            QStringLiteral("Weakest topics (share of marks, last attempts)"),
                            chart::titleFont(*this));
    painter.setFont(labels);
    const QFontMetricsF metrics(labels);
    // The values take only what the widest of them needs; the names take what the longest
    // needs, leaving the bars room enough to compare.
    const bool anyUnseen = std::ranges::any_of(ranking_, [](const TopicStanding& standing) {
        return !standing.seen;
    });
    // Where any topic is unseen, the value column must fit its wording; otherwise "100%" is the
    // widest value possible.
    const qreal valueWidth =
        metrics.horizontalAdvance(anyUnseen ? QStringLiteral("not yet seen")
                                            : QStringLiteral("100%")) + 8;
    qreal labelWidth = 0;
    for (const TopicStanding& standing : ranking_) {
        // The 8 extra pixels are the gap between name and bar; the label rectangle below takes
        // them back off.
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(toQString(standing.topic)) + 8);
    }
    // With an area 400 wide, values 60 wide and a 350 pixel name, the names are capped at 400 - 60
    // - 56 = 284.
    labelWidth = std::max<qreal>(std::min(labelWidth, area.width() - valueWidth - kShortestBar), 0);
    // The bar gets whatever remains, but never less than 20 pixels.
    const qreal barWidth = std::max<qreal>(area.width() - labelWidth - valueWidth, 20);
    qreal top = area.top();
    // The + 1 lets a row whose bottom falls on the area's edge through despite rounding.
    for (size_t k = 0; k < ranking_.size() && top + kRowHeight <= area.bottom() + 1; ++k) {
        const TopicStanding& standing = ranking_[k];
        const QRectF label(area.left(), top, labelWidth - 8, kRowHeight);
        painter.setPen(chart::colours().text);
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignRight,
                         metrics.elidedText(toQString(standing.topic), Qt::ElideRight,
                                            label.width()));
        // The track is inset 4 pixels top and bottom, leaving a 12 pixel bar inside a 20 pixel
        // row.
        const QRectF track(area.left() + labelWidth, top + 4, barWidth, kRowHeight - 8);
        painter.fillRect(track, chart::colours().border);
        QString value = QStringLiteral("not yet seen");
        if (standing.seen) {
            const qreal share = standing.share();
            // With drilled_ at 3, the first three rows of the ranking are painted in the bad
            // colour.
            const QColor colour = k < drilled_ ? chart::colours().bad : chart::colours().strip;
            painter.fillRect(
                QRectF(track.left(), track.top(), track.width() * share, track.height()), colour);
            // A share of 0.375 shows as 38%, because lround rounds the half away from zero.
            value = QStringLiteral("%1%").arg(std::lround(share * 100));
        }
        painter.setPen(chart::colours().muted);
        painter.drawText(QRectF(track.right() + 6, top, valueWidth, kRowHeight), Qt::AlignVCenter,
                         value);
        top += kRowHeight;
    }
}

}  // namespace quarnell
