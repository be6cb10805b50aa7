/*
 * Builds a window's foot row: footButton makes each button and buttonRow lines them up on the
 * right.
 */
#include "util/ui/ButtonRow.h"

#include <QBoxLayout>
#include <QPushButton>

namespace quarnell {

QBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch before the buttons takes the spare width, pushing them to the right edge.
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

QPushButton* footButton(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumWidth(92);
    return button;
}

}  // namespace quarnell
