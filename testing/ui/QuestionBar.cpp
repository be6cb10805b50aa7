/*
 * Builds the bar as one horizontal row: the number label, a stretch, then cmdFinish. Controls
 * added later sit right-aligned, just left of the finish button.
 */
#include "testing/ui/QuestionBar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "testing/ui/QuestionWindowStyle.h"

namespace quarnell {

QuestionBar::QuestionBar(const QString& finishCaption, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Frame4"));
    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    cmdFinish_ = questionWindowButton(finishCaption, "cmdFinish", this);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(20, 10, 20, 10);
    row_->setSpacing(8);
    row_->addWidget(label6_);
    row_->addStretch();
    row_->addWidget(cmdFinish_);
}

void QuestionBar::addControl(QWidget* control) {
    control->setParent(this);
    // Index count()-1 is cmdFinish, so each added control lands just before it, after any added
    // earlier, with the stretch still to their left.
    row_->insertWidget(row_->count() - 1, control);
}

}  // namespace quarnell
