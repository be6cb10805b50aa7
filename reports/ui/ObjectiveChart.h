#pragma once

#include <QWidget>
#include <vector>

#include "reports/ObjectiveReport.h"

namespace quarnell {

// The objective-wise report as a chart: one horizontal bar per objective with the percentage of
// its marks earned, in the strip colour when the objective is passed and in red when not,
// against the line an objective must pass (more than a third of its marks).
class ObjectiveChart : public QWidget {
    Q_OBJECT

  public:
    explicit ObjectiveChart(QWidget* parent = nullptr);

    // The objectives in the order to draw them, top to bottom.
    void setRows(std::vector<ObjectiveRow> rows);
    const std::vector<ObjectiveRow>& rows() const { return rows_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The bar of objective k in the plot.
    QRectF barRect(const QRectF& plot, size_t k) const;
    void drawBars(QPainter& painter, const QRectF& plot, qreal nameWidth) const;
    void drawBarLabels(QPainter& painter, const QRectF& plot) const;

    std::vector<ObjectiveRow> rows_;
};

}  // namespace quarnell
