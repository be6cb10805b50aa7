#pragma once

#include <QStyledItemDelegate>

namespace quarnell {

// Draws a cell that shows only a picture with the picture in the middle of the cell, as the
// icon columns of the review list and the report's outcome column want it.
class CentredIconDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace quarnell
