#pragma once

#include <QFrame>
#include <QIcon>
#include <vector>

#include "testing/TestSession.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarnell {

// The review panel of the test runner (`fraReview`): the list `lvwReview` of every question with
// its mark, number, topic, attempt and type, the note `Label8` and the counts `lblTotal`,
// `lblAttempt`, `lblMark`. The first two columns are the hidden sort keys of the icon columns.
// The session decides the order of the rows; the panel passes on header clicks and the question
// the candidate picks (double click or Enter).
class ReviewList : public QFrame {
    Q_OBJECT

  public:
    explicit ReviewList(QWidget* parent = nullptr);

    void fill(const std::vector<ReviewRow>& rows, const ReviewCounts& counts);
    QTreeWidget* list() const { return lvwReview_; }

  signals:
    // Header column 1..7.
    void headerClicked(int column);
    void questionChosen(int questionNo);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setColumnWidths();
    void chooseRow(QTreeWidgetItem* row);
    const QIcon& iconFor(ReviewIcon icon) const;

    QTreeWidget* lvwReview_;
    QLabel* lblTotal_;
    QLabel* lblAttempt_;
    QLabel* lblMark_;
    QIcon yesIcon_;
    QIcon noIcon_;
};

}  // namespace quarnell
