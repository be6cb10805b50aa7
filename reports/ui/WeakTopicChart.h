#pragma once

#include <QWidget>
#include <vector>

#include "reports/WeakTopics.h"

namespace quarnell {

// The exam topics ranked weakest first as bars of the share of marks earned over the last
// attempts; the drilled topics stand out in red, topics not yet met are named as such.
class WeakTopicChart : public QWidget {
    Q_OBJECT

  public:
    explicit WeakTopicChart(QWidget* parent = nullptr);

    void setRanking(const std::vector<TopicStanding>& ranking, size_t drilled);
    const std::vector<TopicStanding>& ranking() const { return ranking_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<TopicStanding> ranking_;
    size_t drilled_ = 0;
};

}  // namespace quarnell
