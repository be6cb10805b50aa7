/*
 * Drawing helpers that both report charts call in turn while laying out a widget. Each layout step
 * (title, legend) draws at the top of an area and returns the area left below it. The plot
 * rectangle then drives the axis, the pass line and percentPosition, so everything on a plot
 * agrees on where a percentage lies.
 */
#include "reports/ui/ChartPainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <array>

namespace quarnell::chart {

// Looked up at each drawing call, so a change of theme shows from the next paint on.
const ThemeColours& colours() { return Theme::current().colours(); }

namespace {

constexpr int kPercentStep = 20;
constexpr qreal kLabelGap = 5;
constexpr qreal kLegendMarkWidth = 18;
constexpr qreal kLegendSpacing = 18;

// The grid lines and their labels every 20 % where the labels have room side by side; a narrow
// plot has them every 50 % or only at its ends, rather than labels over each other.
int percentLabelStep(const QRectF& plot, Qt::Orientation valueAxis, const QFontMetricsF& metrics) {
    const qreal extent = valueAxis == Qt::Horizontal ? plot.width() : plot.height();
    const qreal labelExtent = valueAxis == Qt::Horizontal
                                  ? metrics.horizontalAdvance(QStringLiteral("100 %")) + kLabelGap
                                  : metrics.height();
    for (const int step : {kPercentStep, 50}) {
        // With a font 16 high on a vertical plot 100 high, 20 % is 20 pixels and fits. At 60 high
        // it is 12, but 50 % gives 30, so the step is 50; below 32 high only 0 % and 100 % are
        // drawn.
        if (extent * step / 100.0 >= labelExtent) return step;
    }
    return 100;
}

void drawLegendMark(QPainter& painter, const QRectF& box, const LegendEntry& entry) {
    // Saved and restored so the mark's pen and brush do not leak into the legend text.
    painter.save();
    const QPointF middle = box.center();
    switch (entry.mark) {
        case LegendMark::Box:
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawRoundedRect(QRectF(box.left() + 3, middle.y() - 5, 12, 10), 2, 2);
            break;
        case LegendMark::LineWithPoint:
            painter.setPen(QPen(entry.colour, 2.2));
            painter.drawLine(QPointF(box.left(), middle.y()), QPointF(box.right(), middle.y()));
            // Filled with the background so the point reads as a ring over its line, as it does on
            // the chart.
            painter.setBrush(colours().card);
            painter.drawEllipse(middle, 3.5, 3.5);
            break;
        case LegendMark::DashedLine:
            painter.setPen(QPen(entry.colour, 1.8, Qt::DashLine));
            painter.drawLine(QPointF(box.left(), middle.y()), QPointF(box.right(), middle.y()));
            break;
    }
    painter.restore();
}

}  // namespace

QFont titleFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    return font;
}

QFont labelFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

QRectF drawTitle(QPainter& painter, const QRectF& area, const QString& title, const QFont& font) {
    painter.setFont(font);
    // The font and pen stay set on the painter after this returns.
    painter.setPen(colours().emphasis);
    // A narrow chart wraps its title onto more lines rather than cutting it.
    const QRectF lines = QFontMetricsF(font).boundingRect(
        QRectF(area.left(), area.top(), area.width(), area.height()),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), lines.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);
    // The 6-pixel gap separates the title from whatever the caller draws next.
    return area.adjusted(0, lines.height() + 6, 0, 0);
}

QRectF drawLegend(QPainter& painter, const QRectF& area, const std::vector<LegendEntry>& entries,
                  const QFont& font) {
    if (entries.empty()) return area;
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const qreal rowHeight = metrics.height() + 4;
    qreal x = area.left();
    qreal y = area.top();
    for (const LegendEntry& entry : entries) {
        const qreal textWidth =
            std::min(metrics.horizontalAdvance(entry.text), area.width() - kLegendMarkWidth - 6);
        const qreal entryWidth = kLegendMarkWidth + 6 + textWidth;
        // Wraps only when the row already holds an entry, so an entry too wide for the room still
        // starts a row of its own and no row stays empty.
        if (x > area.left() && x + entryWidth > area.right()) {
            x = area.left();
            y += rowHeight;
        }
        drawLegendMark(painter, QRectF(x, y, kLegendMarkWidth, rowHeight), entry);
        painter.setPen(colours().text);
        painter.drawText(QRectF(x + kLegendMarkWidth + 6, y, textWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(entry.text, Qt::ElideRight, textWidth));
        x += entryWidth + kLegendSpacing;
    }
    return QRectF(area.left(), y + rowHeight + 6, area.width(), area.bottom() - y - rowHeight - 6);
}

qreal percentPosition(const QRectF& plot, Qt::Orientation valueAxis, double percent) {
    // The vertical axis runs from the bottom up: a plot from y 10 to 210 puts 75 % at 210 − 150 =
    // 60.
    return valueAxis == Qt::Horizontal ? plot.left() + plot.width() * percent / 100.0
                                       : plot.bottom() - plot.height() * percent / 100.0;
}

qreal percentAxisRoom(Qt::Orientation valueAxis, const QFont& font) {
    const QFontMetricsF metrics(font);
    // Two rows under the plot: one for the labels and one for the axis title, each after a gap.
    if (valueAxis == Qt::Horizontal) return 2 * (metrics.height() + kLabelGap);
    // Beside the plot: the widest label "100 %", a gap on each side, and one line height for the
    // title turned on its side.
    return metrics.horizontalAdvance(QStringLiteral("100 %")) + 2 * kLabelGap + metrics.height();
}

void drawPercentAxis(QPainter& painter, const QRectF& plot, Qt::Orientation valueAxis,
                     const QString& title, const QFont& font) {
    const QFontMetricsF metrics(font);
    const int step = percentLabelStep(plot, valueAxis, metrics);
    painter.save();
    painter.setFont(font);
    // Step 20 draws six lines, 0 to 100; step 50 draws three; step 100 draws only the two ends.
    for (int percent = 0; percent <= 100; percent += step) {
        const qreal at = percentPosition(plot, valueAxis, percent);
        const QString label = QStringLiteral("%1 %").arg(percent);
        // The 0 % line takes the field border colour so the base of the axis stands apart from the
        // grid.
        const QPen gridPen(percent == 0 ? colours().fieldBorder : colours().border, 1);
        if (valueAxis == Qt::Horizontal) {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
            painter.setPen(colours().muted);
            painter.drawText(QRectF(at - 30, plot.bottom() + kLabelGap, 60, metrics.height()),
                             Qt::AlignCenter, label);
        } else {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
            painter.setPen(colours().muted);
            painter.drawText(QRectF(plot.left() - 70 - kLabelGap, at - metrics.height() / 2, 70,
                                    metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, label);
        }
    }
    painter.setPen(colours().muted);
    if (valueAxis == Qt::Horizontal) {
        const qreal top = plot.bottom() + kLabelGap + metrics.height() + kLabelGap;
        painter.drawText(QRectF(plot.left(), top, plot.width(), metrics.height()), Qt::AlignCenter,
                         title);
    } else {
        // Turns a quarter left about a point at the left edge of the axis room, level with the
        // plot's middle. The rect starting at minus half the plot height centres the title on that
        // point, reading upwards.
        const qreal left = plot.left() - percentAxisRoom(Qt::Vertical, font);
        painter.translate(left, plot.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), metrics.height()),
                         Qt::AlignCenter, title);
    }
    painter.restore();
}

void drawPassLine(QPainter& painter, const QRectF& plot, Qt::Orientation valueAxis,
                  double percent) {
    const qreal at = percentPosition(plot, valueAxis, percent);
    painter.save();
    // Uses the same heading colour that the history chart's legend gives its pass line entry.
    painter.setPen(QPen(colours().heading, 1.6, Qt::DashLine));
    if (valueAxis == Qt::Horizontal) {
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    } else {
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    }
    painter.restore();
}

void drawPlatedText(QPainter& painter, const QRectF& box, const QString& text) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QColor plate = colours().card;
    plate.setAlpha(230);
    painter.setBrush(plate);
    // The plate reaches 3 pixels past the text on each side; alpha 230 of 255 lets what lies under
    // it show faintly.
    painter.drawRoundedRect(box.adjusted(-3, 0, 3, 0), 3, 3);
    painter.restore();
    // Drawn after restore so the text takes the caller's pen and font, not the empty pen set for
    // the plate.
    painter.drawText(box, Qt::AlignCenter, text);
}

void drawEmptyNote(QPainter& painter, const QRectF& area, const QString& note, const QFont& font) {
    painter.save();
    painter.setFont(font);
    painter.setPen(colours().muted);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, note);
    painter.restore();
}

QColor seriesColour(size_t k) {
    static const std::array<QColor, 7> kCompanions = {
        QColor(0, 150, 136), QColor(230, 126, 34), QColor(142, 68, 173),  QColor(39, 174, 96),
        QColor(192, 57, 43), QColor(52, 152, 219), QColor(127, 140, 141),
    };
    // The product colour comes first, as it reads on the chart's background.
    const size_t turn = k % (kCompanions.size() + 1);
    return turn == 0 ? colours().emphasis : kCompanions[turn - 1];
}

}  // namespace quarnell::chart
