/*
 * Builds the card as a column: the page view, which takes all spare height, above a row of viewer
 * buttons that ends in a stretch. questionShown_ gates cmdExhibit, so clearViewerStates keeps it
 * off even when the scroll range changes later. showViewerStates sets that flag and enables the
 * buttons once a question is on the page.
 */
#include "testing/ui/QuestionCard.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/HtmlView.h"
#include "testing/QuestionKind.h"
#include "testing/ui/QuestionWindowStyle.h"

namespace quarnell {

QuestionCard::QuestionCard(Shell& shell, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("questionCard"));
    web_ = new HtmlView(this);
    web_->setObjectName(QStringLiteral("web"));
    web_->setShell(shell);
    web_->document()->setDocumentMargin(16);
    cmdImage_ = questionWindowButton(QStringLiteral("View I&mage"), "cmdImage", this);
    cmdExhibit_ = questionWindowButton(QStringLiteral("Vie&w Full Question"), "cmdExhibit", this);
    viewers_ = new QHBoxLayout;
    viewers_->setContentsMargins(14, 0, 14, 12);
    viewers_->addWidget(cmdImage_);
    viewers_->addWidget(cmdExhibit_);
    viewers_->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(8);
    column->addWidget(web_, 1);
    column->addLayout(viewers_);
    // rangeChanged fires when the page's content or size changes the scroll range, so "full
    // question" follows resizes while a question is shown.
    connect(web_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { cmdExhibit_->setEnabled(questionShown_ && web_->overflows()); });
}

void QuestionCard::addViewerButton(QPushButton* button) {
    button->setParent(this);
    // The last item is the stretch, so a new button goes after the existing ones and stays
    // left-aligned.
    viewers_->insertWidget(viewers_->count() - 1, button);
}

void QuestionCard::showViewerStates(const clsQuestion& question) {
    questionShown_ = true;
    cmdImage_->setEnabled(offersPicture(question));
    cmdExhibit_->setEnabled(web_->overflows());
}

bool QuestionCard::offersPicture(const clsQuestion& question) {
    const QuestionKind kind = kindOf(question);
    // These two kinds show their picture in their own window, so the image button stays off for
    // them even when a picture is named.
    const bool pictureShownElsewhere =
        kind == QuestionKind::HotSpot || kind == QuestionKind::DiagramDragDrop;
    return !question.showPicture.empty() && !pictureShownElsewhere;
}

std::vector<QWidget*> QuestionCard::keyboardControls() const {
    std::vector<QWidget*> controls{web_};
    for (int k = 0; k < viewers_->count(); ++k) {
        // The stretch is a spacer item with no widget, so it is skipped here.
        if (QWidget* button = viewers_->itemAt(k)->widget()) controls.push_back(button);
    }
    return controls;
}

void QuestionCard::clearViewerStates() {
    questionShown_ = false;
    cmdImage_->setEnabled(false);
    cmdExhibit_->setEnabled(false);
}

}  // namespace quarnell
