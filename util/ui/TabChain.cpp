/*
 * Walks all parts as one flat list and links each non-null widget after the previous non-null one,
 * so Tab order follows that list.
 */
#include "util/ui/TabChain.h"

#include <QWidget>

namespace quarnell {

void setTabChain(std::initializer_list<std::vector<QWidget*>> parts) {
    QWidget* previous = nullptr;
    for (const std::vector<QWidget*>& part : parts) {
        for (QWidget* next : part) {
            if (!next) continue;
            if (previous) QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
}

}  // namespace quarnell
