#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "reports/ui/ChartPainting.h"
#include "support/RecordingScreenshots.h"

namespace quarnell {
namespace {

// The title takes as many lines as the chart's width needs, and the plot starts below them.
TEST(ChartTitleTest, NarrowChartWrapsItsTitleInsteadOfCuttingIt) {
    test::qtApplication();
    QWidget chart;
    const QFont font = chart::titleFont(chart);
    const QString title = QStringLiteral("Score over time by exam type");
    const qreal line = QFontMetricsF(font).height();
    QImage canvas(400, 300, QImage::Format_ARGB32);
    QPainter painter(&canvas);

    const qreal wideTop = chart::drawTitle(painter, QRectF(0, 0, 400, 300), title, font).top();
    const qreal narrowWidth = QFontMetricsF(font).horizontalAdvance(title) * 0.6;
    const qreal narrowTop =
        chart::drawTitle(painter, QRectF(0, 0, narrowWidth, 300), title, font).top();

    EXPECT_LT(wideTop, 2 * line);
    EXPECT_GE(narrowTop, wideTop + line);
}

}  // namespace
}  // namespace quarnell
