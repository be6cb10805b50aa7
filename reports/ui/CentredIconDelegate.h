#pragma once

#include <QStyledItemDelegate>

namespace quarnell {

// Draws a cell that shows only a picture with the picture in the middle of the cell, as the
// outcome column of the exam-wise list wants it.
class CentredIconDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace quarnell
