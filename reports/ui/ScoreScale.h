#pragma once

#include <QFrame>

#include "reports/ScoreSummary.h"

class QLabel;

namespace quarnell {

// The two scale bars of a score summary (`fraScale`): the passing bar (`lblPassingScore`, the
// pass mark's share of the maximum) over the own bar (`lblYourScore`, the own percentage, in the
// verdict's colour), each on a light track, with a line marking the pass mark across both. The
// bar widths always come from the full width as laid out, so redrawing never changes them.
class ScoreScale : public QFrame {
    Q_OBJECT

  public:
    explicit ScoreScale(QWidget* parent = nullptr);

    void setSummary(const ScoreSummary& summary);

    // The width of a full bar: the tracks' width inside the frame.
    int fullBarWidth() const { return width(); }

    static constexpr int kBarHeight = 22;
    static constexpr int kBarGap = 10;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void placeBars();

    ScoreSummary summary_{0, 0, {}};
    QLabel* passingBar_;
    QLabel* ownBar_;
    QWidget* passLine_;
};

}  // namespace quarnell
