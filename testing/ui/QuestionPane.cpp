/*
 * Builds the single-question area, with the question card and the answer panel side by side, and
 * joins their keyboard stops card first.
 */
#include "testing/ui/QuestionPane.h"

#include <QBoxLayout>

#include "testing/ui/ChoicePanel.h"
#include "testing/ui/QuestionCard.h"

namespace quarnell {

QuestionPane::QuestionPane(Shell& shell, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraShowQuestion"));
    card_ = new QuestionCard(shell, this);
    frame1_ = new ChoicePanel(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 16, 20, 16);
    row->setSpacing(16);
    // The stretch factors 11 and 9 share the row's spare width between card and answer panel about
    // 11 to 9.
    row->addWidget(card_, 11);
    row->addWidget(frame1_, 9);
}

std::vector<QWidget*> QuestionPane::keyboardControls() const {
    std::vector<QWidget*> controls = card_->keyboardControls();
    const std::vector<QWidget*> answer = frame1_->keyboardControls();
    controls.insert(controls.end(), answer.begin(), answer.end());
    return controls;
}

}  // namespace quarnell
