/*
 * Shows a finished exam's questions again, one at a time, in a read-only review window with the
 * saved answer and the explanation. The constructor stacks a header, the bar with OK and the
 * number, the question pane and the navigation bar, then wires their buttons. setQuestionXML hands
 * the result text to the AnswerReview member and shows the chosen question. Every move goes
 * through showCurrent, which refills the answer panel, sends the page view to a blank page, sets
 * Back and Next and makes an open picture viewer follow. The question page itself is written when
 * the view reports documentComplete; the picture viewer stays open beside the window, while the
 * exhibit and explanation viewers are modal.
 */
#include "testing/ui/frmResponse.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "content/ContentError.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "testing/ui/ChoicePanel.h"
#include "testing/ui/InteractiveWindows.h"
#include "testing/ui/QuestionBar.h"
#include "testing/ui/QuestionCard.h"
#include "testing/ui/QuestionNavigationBar.h"
#include "testing/ui/QuestionPane.h"
#include "testing/ui/QuestionWindowStyle.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmImage.h"
#include "testing/ui/frmQuestion.h"
#include "util/XmlText.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/ContentErrorBox.h"
#include "util/ui/HeaderStrip.h"
#include "util/ui/ProgramIcon.h"
#include "util/ui/TabChain.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// Loaded for every question shown, so the page view starts empty; web_DocumentComplete writes the
// question into it afterwards.
constexpr QLatin1StringView kBlankPage("about:blank");

}  // namespace

// Each build step stores pointers to the controls it creates in members, so connectControls has to
// run after all of them; the question area gets stretch factor 1 and takes all spare height.
frmResponse::frmResponse(AppState& app, Platform& platform, QWidget* parent)
    : QWidget(parent), app_(app), platform_(platform), review_(app) {
    setObjectName(QStringLiteral("frmResponse"));
    // Lets the style sheet paint the background of this plain QWidget, which Qt otherwise leaves
    // unpainted.
    setAttribute(Qt::WA_StyledBackground);
    setThemedStyleSheet(*this, questionWindowStyleSheet(objectName()));
    setProgramIcon(*this, app.folder);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new HeaderStrip(app, platform, this));
    page->addWidget(buildBar());
    page->addWidget(buildQuestionArea(), 1);
    page->addWidget(buildNavigation());
    connectControls();
    applyCaptionWording(this);
}

frmResponse::~frmResponse() {
    // The panel borrows the questions, which go with the review.
    frame1_->clear();
}

QWidget* frmResponse::buildBar() {
    // The ampersand makes Alt+O the OK key; only the label, for the number, and the finish button,
    // for closing, are kept.
    auto* bar = new QuestionBar(QStringLiteral("&OK"), this);
    label6_ = bar->label6();
    cmdFinish_ = bar->cmdFinish();
    return bar;
}

QWidget* frmResponse::buildQuestionArea() {
    auto* pane = new QuestionPane(platform_.shell, this);
    fraShowQuestion_ = pane;
    questionCard_ = pane->card();
    web_ = pane->card()->web();
    cmdImage_ = pane->card()->cmdImage();
    cmdExhibit_ = pane->card()->cmdExhibit();
    // The explanation button joins the card's viewer buttons; it is enabled or disabled in
    // web_DocumentComplete.
    command4_ =
        questionWindowButton(QStringLiteral("View Full E&xplanation"), "Command4", pane->card());
    pane->card()->addViewerButton(command4_);
    frame1_ = pane->frame1();
    // In the review the answers are only shown, never changed.
    frame1_->setReadOnly(true);
    return pane;
}

QWidget* frmResponse::buildNavigation() {
    auto* frame2 = new QuestionNavigationBar(this);
    frame2_ = frame2;
    txtQuestionNO_ = frame2->txtQuestionNO();
    cmdGoTo_ = frame2->cmdGoTo();
    cmdBack_ = frame2->cmdBack();
    cmdNext_ = frame2->cmdNext();
    // Go To requests arrive through the bar's signal, not from cmdGoTo_ directly; the bar also
    // reads the typed number and settles the outcome in cmdGoTo_Click.
    connect(frame2, &QuestionNavigationBar::goRequested, this, &frmResponse::cmdGoTo_Click);
    return frame2;
}

void frmResponse::connectControls() {
    connect(cmdNext_, &QPushButton::clicked, this, &frmResponse::cmdNext_Click);
    connect(cmdBack_, &QPushButton::clicked, this, &frmResponse::cmdBack_Click);
    connect(frame1_, &ChoicePanel::popUpClicked, this, &frmResponse::cmdPopUp_Click);
    connect(frame1_, &ChoicePanel::correctAnswerClicked, this,
            &frmResponse::cmdCorrectAnswer_Click);
    connect(cmdImage_, &QPushButton::clicked, this, &frmResponse::cmdImage_Click);
    connect(cmdExhibit_, &QPushButton::clicked, this, &frmResponse::cmdExhibit_Click);
    connect(command4_, &QPushButton::clicked, this, &frmResponse::Command4_Click);
    // OK only closes the window; closeEvent then emits closed so the owner can remove it.
    connect(cmdFinish_, &QPushButton::clicked, this, &QWidget::close);
    // Each finished load of the page view, including the blank page from InitializeClass, redraws
    // the question text and the viewer buttons.
    connect(web_, &HtmlView::documentComplete, this, &frmResponse::web_DocumentComplete);
}

void frmResponse::setQuestionXML(std::string_view xml, int16_t id, bool caseStudyView) {
    caseStudyView_ = caseStudyView;
    // The panel lets go of the questions of the document read before.
    frame1_->clear();
    bool read = false;
    try {
        read = review_.setQuestionXML(xml, caseStudyView);
    } catch (const ContentError& error) {
        showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
    }
    // Shown only when the document was read and startAt accepts id; a ContentError reported above,
    // or an id the review cannot start at, ends with Back and Next disabled instead.
    if (read && review_.startAt(id)) {
        showCurrent();
        return;
    }
    cmdBack_->setEnabled(false);
    cmdNext_->setEnabled(false);
}

// Showing the current question ----------------------------------------------------------------

void frmResponse::showCurrent() {
    // The panel is filled first; the viewer follows last so it sees the question now current.
    InitializeClass();
    showNavigationStates();
    imageViewerFollows();
}

// An open picture shows the picture of the question now in front, or goes when it has none.
void frmResponse::imageViewerFollows() {
    // The QPointer turns null once the viewer closes, because it deletes itself on close, so a
    // closed viewer is not reopened here.
    if (!imageViewer_) return;
    const std::optional<std::filesystem::path> picture =
        frmQuestion::followedPicture(app_.folder, review_.current());
    // A question without a picture closes the viewer rather than leaving the previous question's
    // picture up.
    if (picture) {
        imageViewer_->navigate(*picture);
    } else {
        imageViewer_->close();
    }
}

void frmResponse::InitializeClass() {
    // The same number text labels the bar and names the pane for accessibility, with " [Case
    // Study]" added in the case-study view.
    const QString number = toQString(review_.questionNumberText());
    label6_->setText(number);
    fraShowQuestion_->setAccessibleName(caseStudyView_ ? number + QStringLiteral(" [Case Study]")
                                                       : number);
    clsQuestion* question = review_.current();
    // Cleared before painting so nothing of the previous question stays; with no current question
    // the panel stays empty.
    frame1_->clear();
    frame1_->setTitle(QString());
    frame1_->setPrompt(QString());
    if (question) paintAnswerPart(*question);
    web_->navigate(kBlankPage);
    // Tab goes from OK to the pane's own controls, then the number box, Go To, Back and Next.
    setTabChain({{cmdFinish_},
                 fraShowQuestion_->keyboardControls(),
                 {txtQuestionNO_, cmdGoTo_, cmdBack_, cmdNext_}});
    // Focus starts on the answer panel's first control when it has one.
    if (QWidget* first = frame1_->firstControl()) first->setFocus();
}

void frmResponse::paintAnswerPart(clsQuestion& question) {
    // Only a saved answer that cannot be read gets a message, the system message re2, shown as an
    // error.
    if (frame1_->showReviewed(question) == clsQuestion::Shown::SavedAnswerUnreadable) {
        inform(app_.system.message("re2"), PromptIcon::Error);
    }
}

void frmResponse::showNavigationStates() {
    cmdBack_->setEnabled(review_.prevEnabled());
    cmdNext_->setEnabled(review_.nextEnabled());
}

void frmResponse::web_DocumentComplete() {
    // Viewer buttons are cleared on every load and set again only for a question that exists.
    questionCard_->clearViewerStates();
    const clsQuestion* question = review_.current();
    command4_->setEnabled(question != nullptr);
    if (!question) {
        // Without a question, the page says the question left the bank, but only if the review
        // holds any questions at all; with none it stays blank.
        if (review_.questionCount() > 0) web_->setPlainText(toQString(kQuestionNotInBank));
        return;
    }
    // An empty question text leaves the blank page, though the viewer buttons are still set below.
    if (!question->myQuestion().empty()) {
        web_->setBodyHtml(
            frmExhibit::questionPage(question->myQuestion(), question->myExplanation));
    }
    questionCard_->showViewerStates(*question);
}

// What the candidate does ----------------------------------------------------------------------

void frmResponse::cmdNext_Click() {
    // next and prev return false at either end, and then nothing is redrawn.
    if (review_.next()) showCurrent();
}

void frmResponse::cmdBack_Click() {
    if (review_.prev()) showCurrent();
}

void frmResponse::cmdGoTo_Click() {
    // settleGo receives the outcome of go and a way to show information messages; only a true
    // result redraws.
    const auto outcome = review_.go(frame2_->typedNumber());
    if (frame2_->settleGo(
            outcome, [this](std::string_view text) { inform(text, PromptIcon::Information); })) {
        showCurrent();
    }
}

void frmResponse::cmdPopUp_Click() {
    // The interactive and correct-answer windows open only when there is a current question.
    if (clsQuestion* question = review_.current()) {
        openInteractiveWindow(app_, platform_, *this, *question);
    }
}

void frmResponse::cmdCorrectAnswer_Click() {
    if (clsQuestion* question = review_.current()) {
        openCorrectAnswerWindow(app_, platform_, *this, *question);
    }
}

void frmResponse::cmdImage_Click() {
    const clsQuestion* question = review_.current();
    if (!question) return;
    const std::optional<std::filesystem::path> picture =
        frmQuestion::viewedPicture(app_.folder, *question);
    // No picture for the question: an information message instead of a viewer.
    if (!picture) {
        inform(frmQuestion::kNoImageMessage, PromptIcon::Information);
        return;
    }
    // Only one picture viewer at a time: the open one closes, and so deletes itself, before the
    // new one is made.
    if (imageViewer_) imageViewer_->close();
    imageViewer_ = new frmImage(app_, platform_, this);
    imageViewer_->setAttribute(Qt::WA_DeleteOnClose);
    // The viewer's page-view guard is forwarded as this window's own viewGuardTriggered signal.
    connect(imageViewer_->web(), &HtmlView::guardTriggered, this, &frmResponse::viewGuardTriggered);
    imageViewer_->setWindowTitle(toQString(app_.strAppTitle));
    imageViewer_->navigate(*picture);
    // Modeless, so the review stays usable and imageViewerFollows can move it along to later
    // questions.
    imageViewer_->show();
}

void frmResponse::cmdExhibit_Click() {
    const clsQuestion* question = review_.current();
    if (!question) return;
    // The exhibit lives on the stack; exec blocks until it is closed, and it is destroyed when the
    // handler returns.
    frmExhibit exhibit(app_, platform_, this);
    connect(exhibit.web(), &HtmlView::guardTriggered, this, &frmResponse::viewGuardTriggered);
    exhibit.myQuestion = question->myQuestion();
    exhibit.myExplanation = question->myExplanation;
    exhibit.showPage();
    // The title number comes from currentIndex, not from the number text shown in the bar.
    exhibit.setWindowTitle(QStringLiteral("Question No. %1").arg(review_.currentIndex()));
    exhibit.exec();
}

void frmResponse::Command4_Click() {
    const clsQuestion* question = review_.current();
    if (!question) return;
    frmExhibit exhibit(app_, platform_, this);
    connect(exhibit.web(), &HtmlView::guardTriggered, this, &frmResponse::viewGuardTriggered);
    // The explanation is stored XML-escaped; it is unescaped and wrapped in a small Verdana
    // paragraph before display.
    exhibit.showString("<p><font face='Verdana' size='2'>" + unescapeXml(question->myExplanation) +
                       "</font></p>");
    exhibit.setWindowTitle(QStringLiteral("Explanation"));
    exhibit.exec();
}

void frmResponse::closeEvent(QCloseEvent* event) {
    // An open picture viewer closes together with the review window; closed is emitted only after
    // the base handling.
    if (imageViewer_) imageViewer_->close();
    QWidget::closeEvent(event);
    emit closed();
}

void frmResponse::inform(std::string_view text, PromptIcon icon) {
    // Every message uses the application title as its caption.
    platform_.messages.inform(text, app_.strAppTitle, icon);
}

}  // namespace quarnell
