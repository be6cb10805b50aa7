/*
 * Paints an item cell in two steps: the style draws the cell with its picture removed, then the
 * saved icon is painted in the middle of the cell at the decoration size.
 */
#include "util/ui/CentredIconDelegate.h"

#include <QApplication>
#include <QPainter>

namespace quarnell {

void CentredIconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // The icon is copied before it is cleared from the option.
    const QIcon icon = cell.icon;
    // The cell's background and selection first, without the picture at its usual place.
    cell.icon = QIcon();
    // Without the flag the style lays the cell out as having no picture.
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* view = cell.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    const QRect target =
        QStyle::alignedRect(cell.direction, Qt::AlignCenter, cell.decorationSize, cell.rect);
    const bool selected = cell.state & QStyle::State_Selected;
    // Selected mode lets the icon draw its look for a selected row.
    icon.paint(painter, target, Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
}

}  // namespace quarnell
