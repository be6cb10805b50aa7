#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "content/ProductDescriptor.h"
#include "reports/PerformanceHistory.h"

namespace quarnell {

// The performance history as a chart: the score (per cent of the maximum) of every saved
// result over the report numbers, one line per exam type, against the product's passing
// percentage.
class HistoryChart : public QWidget {
    Q_OBJECT

  public:
    struct Point {
        int reportNo = 0;
        double percent = 0;
    };
    struct Series {
        QString examType;
        std::vector<Point> points;
    };

    explicit HistoryChart(QWidget* parent = nullptr);

    // Results whose marks are not numbers, or whose maximum is not above 0, are left out, and so
    // are studied attempts.
    void setHistory(const std::vector<HistoryRow>& rows, FixedPercent passing);
    const std::vector<Series>& series() const { return series_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    qreal reportPosition(const QRectF& plot, int reportNo) const;
    void drawReportAxis(QPainter& painter, const QRectF& plot, const QFont& font) const;
    void drawSeries(QPainter& painter, const QRectF& plot, const QFont& font) const;

    std::vector<Series> series_;
    int reportCount_ = 0;
    double passingPercent_ = 0;
};

}  // namespace quarnell
