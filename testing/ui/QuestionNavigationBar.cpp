/*
 * Lays out the navigation row: a leading stretch pushes the number box, Go, Prev and Next to the
 * right. addLeading inserts at index 0, ahead of that stretch, so a window's own controls sit at
 * the far left, each one added landing left of the earlier ones. Go and Enter only emit
 * goRequested; the window attempts the move and passes the outcome to settleGo, which reports a
 * refused number and empties the box. The event filter on the box drops every typed key that
 * QuestionNavigation refuses.
 */
#include "testing/ui/QuestionNavigationBar.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/QtText.h"
#include "testing/QuestionNavigation.h"
#include "testing/ui/QuestionWindowStyle.h"
#include "testing/ui/TypedKey.h"

namespace quarnell {

QuestionNavigationBar::QuestionNavigationBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Frame2"));
    label3_ = new QLabel(QStringLiteral("Jump to question No"), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->hide();
    txtQuestionNO_ = new QLineEdit(this);
    txtQuestionNO_->setObjectName(QStringLiteral("txtQuestionNO"));
    txtQuestionNO_->setPlaceholderText(QStringLiteral("No."));
    txtQuestionNO_->setToolTip(QStringLiteral("Jump to question No"));
    txtQuestionNO_->setAlignment(Qt::AlignCenter);
    // The box is sized to the width of four zero digits plus 24 pixels, independent of the font
    // chosen.
    txtQuestionNO_->setFixedWidth(
        txtQuestionNO_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 24);
    txtQuestionNO_->installEventFilter(this);
    cmdGoTo_ = questionWindowButton(QStringLiteral("Go"), "cmdGoTo", this);
    cmdBack_ = questionWindowButton(QStringLiteral("< &Prev"), "cmdBack", this);
    // The window enables Prev once there is a question to go back to.
    cmdBack_->setEnabled(false);
    cmdNext_ = questionWindowButton(QStringLiteral("&Next >"), "cmdNext", this);
    connect(cmdGoTo_, &QPushButton::clicked, this, &QuestionNavigationBar::goRequested);
    connect(txtQuestionNO_, &QLineEdit::returnPressed, this, &QuestionNavigationBar::goRequested);

    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(20, 10, 20, 10);
    row_->setSpacing(8);
    row_->addStretch();
    row_->addWidget(label3_);
    row_->addWidget(txtQuestionNO_);
    row_->addWidget(cmdGoTo_);
    row_->addSpacing(18);
    row_->addWidget(cmdBack_);
    row_->addWidget(cmdNext_);
}

void QuestionNavigationBar::addLeading(QWidget* control) {
    control->setParent(this);
    // Index 0 comes before the leading stretch, so the control is at the far left rather than
    // among the navigation buttons.
    row_->insertWidget(0, control);
}

std::string QuestionNavigationBar::typedNumber() const {
    return toStdString(txtQuestionNO_->text());
}

bool QuestionNavigationBar::settleGo(QuestionNavigation::GoOutcome outcome,
                                     const std::function<void(std::string_view)>& tell) {
    // Ignored means nothing was typed, so the box is left as it is and no question is shown.
    if (outcome == QuestionNavigation::GoOutcome::Ignored) return false;
    if (outcome == QuestionNavigation::GoOutcome::Refused) {
        // A refused number is reported through tell, and the box is still cleared below.
        tell(QuestionNavigation::kInvalidQuestionNumber);
    }
    txtQuestionNO_->clear();
    // Only Moved returns true; after Refused the box is emptied, but the window keeps its current
    // question.
    return outcome == QuestionNavigation::GoOutcome::Moved;
}

bool QuestionNavigationBar::eventFilter(QObject* watched, QEvent* event) {
    // The number box takes digits (three at most) and Backspace; keys that type nothing (Enter
    // for Go, Tab, the arrows) pass.
    if (watched == txtQuestionNO_ && event->type() == QEvent::KeyPress) {
        // typedCharacter gives no value for keys that type nothing, so those keys always pass;
        // returning true drops the key before the box sees it.
        const std::optional<char> typed = typedCharacter(*static_cast<QKeyEvent*>(event));
        if (typed && !QuestionNavigation::acceptsQuestionNumberKey(
                         toStdString(txtQuestionNO_->text()), *typed)) {
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace quarnell
