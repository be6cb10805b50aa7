#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "util/ui/Theme.h"

class QPainter;
class QWidget;

namespace quarnell::chart {

// The drawing pieces the report charts share, so both charts read alike: the same title, legend,
// percentage grid and pass line.

// The colours of the current theme the charts draw with.
const ThemeColours& colours();

inline constexpr qreal kMargin = 14;

// The fonts of a chart drawn on the widget: titles a little larger and bold, labels smaller.
QFont titleFont(const QWidget& widget);
QFont labelFont(const QWidget& widget);

// Draws the title at the top of the area, wrapped to its width; returns the area below it.
QRectF drawTitle(QPainter& painter, const QRectF& area, const QString& title, const QFont& font);

enum class LegendMark { Box, LineWithPoint, DashedLine };
struct LegendEntry {
    QString text;
    QColor colour;
    LegendMark mark = LegendMark::Box;
};
// Draws the entries left to right, wrapping onto further rows; returns the area below them.
QRectF drawLegend(QPainter& painter, const QRectF& area, const std::vector<LegendEntry>& entries,
                  const QFont& font);

// Where a percentage (0..100) lies on a value axis along the orientation of the plot.
qreal percentPosition(const QRectF& plot, Qt::Orientation valueAxis, double percent);

// The grid lines and labels "0 %" to "100 %" of a percentage axis, with the axis title.
// valueAxis Horizontal: values grow to the right, labels under the plot; Vertical: values grow
// upwards, labels left of the plot.
void drawPercentAxis(QPainter& painter, const QRectF& plot, Qt::Orientation valueAxis,
                     const QString& title, const QFont& font);

// The room the percentage labels and the axis title need beside (or under) the plot.
qreal percentAxisRoom(Qt::Orientation valueAxis, const QFont& font);

// A dashed line across the plot at the percentage; the legend says what it stands for.
void drawPassLine(QPainter& painter, const QRectF& plot, Qt::Orientation valueAxis, double percent);

// Text in the box on a plate of the chart's background, so it stays readable over grid lines, lines
// and bars.
void drawPlatedText(QPainter& painter, const QRectF& box, const QString& text);

// A quiet note in the middle of the area, for a chart with nothing to show.
void drawEmptyNote(QPainter& painter, const QRectF& area, const QString& note, const QFont& font);

// The colour of series k: the product's strip colour first, then clear companions.
QColor seriesColour(size_t k);

}  // namespace quarnell::chart
