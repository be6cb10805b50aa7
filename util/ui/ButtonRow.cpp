#include "util/ui/ButtonRow.h"

#include <QBoxLayout>
#include <QPushButton>

namespace quarnell {

QBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

}  // namespace quarnell
