/*
 * Runs an exam or a study session one question at a time. A TestSession holds the questions, the
 * position, the marks and the review list, and this window paints whatever the session reports as
 * current. Every move passes through showCurrent, which repaints the question, updates Back and
 * Next, lets an open picture viewer follow, and keeps the attempt. A ticker drives the countdown:
 * it keeps the attempt at intervals and finishes the exam when time runs out. setTestEnvironment
 * or resumeTestEnvironment must run before any handler, because those are what create session_.
 */
#include "testing/ui/frmQuestion.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <utility>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "testing/AttemptRestore.h"
#include "testing/QuestionFactory.h"
#include "questions/QuestionPicture.h"
#include "reports/ui/HeaderSortArrow.h"
#include "simulation/clsSimulation.h"
#include "testing/QuestionFactory.h"
#include "testing/ui/ChoicePanel.h"
#include "testing/ui/InteractiveWindows.h"
#include "testing/ui/QuestionCard.h"
#include "testing/ui/QuestionNavigationBar.h"
#include "testing/ui/QuestionPane.h"
#include "testing/ui/QuestionWindowStyle.h"
#include "testing/ui/ReviewList.h"
#include "testing/ui/frmExhibit.h"
#include "testing/ui/frmImage2.h"
#include "util/CaptionRule.h"
#include "util/TextFile.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/ClickableLabel.h"
#include "util/ui/HeaderStrip.h"
#include "util/ui/TabChain.h"

namespace quarnell {

namespace {

// The interval handed to the ticker at each start; Timer1_Timer runs once per interval.
constexpr int kClockInterval = 1000;
// Each question first loads this blank page; its text is written only once the load reports
// complete, in web_DocumentComplete.
constexpr QLatin1StringView kBlankPage("about:blank");
// cmdReview_ swaps between this caption and kBackCaption as the review list opens and closes.
const QString kReviewCaption = QStringLiteral("Re&view");
const QString kBackCaption = QStringLiteral("&Back");

// Resolved against the application folder; a missing file yields a null pixmap, with no error
// raised.
QPixmap loadPicture(const AppState& app, std::string_view path) {
    return QPixmap(toQString(app.folder.resolve(path).string()));
}

}  // namespace

// Both mark pictures are loaded once here and reused by showMark. connectControls runs last
// because it needs every control the build calls created.
frmQuestion::frmQuestion(AppState& app, Platform& platform, QWidget* parent)
    : RunnerWindow(app, platform, QStringLiteral("frmQuestion"), parent),
      markedPicture_(loadPicture(app, kMarkedPicture)),
      unmarkedPicture_(loadPicture(app, kUnmarkedPicture)) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new HeaderStrip(app, platform, this));
    page->addWidget(buildBar());
    page->addWidget(buildQuestionArea(), 1);
    page->addWidget(buildNavigation());
    page->addWidget(buildClock());
    connectControls();

    setWindowTitle(toQString(app.strTestCaption));
    applyCaptionWording(this);
}

frmQuestion::~frmQuestion() {
    // The panel borrows the questions, which go with the session.
    frame1_->clear();
}

// Check starts hidden; setTestEnvironment shows it only for a studied exam. The "Mark " caption is
// replaced by showMark.
QWidget* frmQuestion::buildBar() {
    cmdMarkQuestion_ = new ClickableLabel(QString(), this);
    cmdMarkQuestion_->setObjectName(QStringLiteral("cmdMarkQuestion"));
    label2_ = new ClickableLabel(QStringLiteral("Mark "), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    // The picture and its caption are one control; the keyboard reaches the caption.
    label2_->makeKeyboardReachable();
    cmdReview_ = questionWindowButton(kReviewCaption, "cmdReview", this);
    cmdCheck_ = questionWindowButton(QStringLiteral("&Check"), "cmdCheck", this);
    cmdCheck_->hide();
    return buildBarWith({cmdCheck_, cmdMarkQuestion_, label2_, cmdReview_});
}

// The question page must be index 0 and the review page index 1, because openReview and
// leaveReview switch the stack by those numbers.
QWidget* frmQuestion::buildQuestionArea() {
    questionStack_ = new QStackedWidget(this);
    questionStack_->setObjectName(QStringLiteral("questionStack"));

    buildQuestionPage(questionStack_);
    fraReview_ = new ReviewList(questionStack_);
    auto* reviewPage = new QWidget(questionStack_);
    auto* reviewMargins = new QVBoxLayout(reviewPage);
    reviewMargins->setContentsMargins(20, 16, 20, 16);
    reviewMargins->addWidget(fraReview_);

    questionStack_->addWidget(fraShowQuestion_);
    questionStack_->addWidget(reviewPage);
    return questionStack_;
}

// The bar owns Back, Next, Go To and the number box; their pointers are copied here so the window
// can enable them. Reset is added at the bar's leading end.
QWidget* frmQuestion::buildNavigation() {
    auto* frame2 = new QuestionNavigationBar(this);
    frame2_ = frame2;
    cmdClear_ = questionWindowButton(QStringLiteral("&Reset"), "cmdClear", frame2);
    frame2->addLeading(cmdClear_);
    label3_ = frame2->label3();
    txtQuestionNO_ = frame2->txtQuestionNO();
    cmdGoTo_ = frame2->cmdGoTo();
    cmdBack_ = frame2->cmdBack();
    cmdNext_ = frame2->cmdNext();
    connect(frame2, &QuestionNavigationBar::goRequested, this, &frmQuestion::cmdGoTo_Click);
    return frame2;
}

// answerChanged goes straight to keepAttempt, so each change to an answer is kept at once. Both
// the mark picture and its caption toggle the mark.
void frmQuestion::connectControls() {
    connect(cmdNext_, &QPushButton::clicked, this, &frmQuestion::cmdNext_Click);
    connect(cmdBack_, &QPushButton::clicked, this, &frmQuestion::cmdBack_Click);
    connect(cmdClear_, &QPushButton::clicked, this, &frmQuestion::cmdClear_Click);
    connect(cmdMarkQuestion_, &ClickableLabel::clicked, this, &frmQuestion::cmdMarkQuestion_Click);
    connect(label2_, &ClickableLabel::clicked, this, &frmQuestion::cmdMarkQuestion_Click);
    connect(cmdCheck_, &QPushButton::clicked, this, &frmQuestion::cmdCheck_Click);
    connect(frame1_, &ChoicePanel::popUpClicked, this, &frmQuestion::cmdPopUp_Click);
    connect(frame1_, &ChoicePanel::answerChanged, this, &frmQuestion::keepAttempt);
    connect(frame1_, &ChoicePanel::correctAnswerClicked, this,
            &frmQuestion::cmdCorrectAnswer_Click);
    connect(cmdImage_, &QPushButton::clicked, this, &frmQuestion::cmdImage_Click);
    connect(cmdExhibit_, &QPushButton::clicked, this, &frmQuestion::cmdExhibit_Click);
    connect(cmdReview_, &QPushButton::clicked, this, &frmQuestion::cmdReview_Click);
    connect(cmdFinish_, &QPushButton::clicked, this, &frmQuestion::cmdFinish_Click);
    connect(fraReview_, &ReviewList::headerClicked, this, &frmQuestion::lvwReview_HeaderClick);
    connect(fraReview_, &ReviewList::questionChosen, this, &frmQuestion::lvwReview_Choose);
    connect(web_, &HtmlView::documentComplete, this, &frmQuestion::web_DocumentComplete);
}

void frmQuestion::setTestEnvironment(pugi::xml_node myNode, std::string_view type,
                                     int16_t TotalTime, AnswerSource answers,
                                     const ResultKind& kind) {
    QuestionList questions = buildQuestionList(app_, myNode, QuestionMode{answers});
    // The panel is emptied before the old session, and the questions it borrows, are replaced.
    frame1_->clear();
    session_ = std::make_unique<TestSession>(std::move(questions), type, myNode, kind);
    attempt_.examType = type;
    attempt_.caption = app_.strTestCaption;
    attempt_.answers = answers;
    attempt_.remarks = remarksOf(myNode);
    attempt_.resultKind = kind;
    session_->setTimeAllowance(attempt_.allowance);
    if (kind.studied) {
        // A studied exam runs without a clock and is not kept: Check shows every answer.
        session_->study(buildQuestionList(app_, myNode, QuestionMode{answers, true}));
        cmdCheck_->show();
        lblRemainingTime_->setText(toQString(kStudyClockText));
        showCurrent();
        return;
    }
    // allowedTime gives no value when the exam has no time limit, and the countdown is then
    // untimed.
    const std::optional<int16_t> allowed = allowedTime(TotalTime, attempt_.allowance);
    countdown_ = allowed ? Countdown(*allowed) : Countdown::untimed();
    showCurrent();
    startClock();
    // Runs the tick handler once straight away instead of waiting a full interval for the first
    // one.
    Timer1_Timer();
}

void frmQuestion::resumeTestEnvironment(const AttemptState& state, QuestionList questions) {
    frame1_->clear();
    pugi::xml_document remarks;
    session_ = std::make_unique<TestSession>(std::move(questions), state.examType,
                                             readRemarks(state.remarks, remarks), state.resultKind);
    session_->resumeAt(state.shown);
    session_->setTimeAllowance(state.allowance);
    attempt_ = state;
    // A resumed exam carries on from the seconds that were saved. It shows the clock directly
    // instead of ticking, so resuming takes no extra second.
    countdown_ = state.allowance == TimeAllowance::Untimed ? Countdown::untimed()
                                                          : Countdown::resumed(state.secondsLeft);
    showCurrent();
    startClock();
    showClock();
}

void frmQuestion::startClock() {
    ticker_ = platform_.makeTicker();
    ticker_->start(kClockInterval, [this] { Timer1_Timer(); });
}

// Studied, finished or timed-out runs give nothing to keep. Otherwise the stored attempt is copied
// and brought up to date with the position, the seconds left and the kept questions.
std::optional<AttemptState> frmQuestion::attemptState() {
    if (!session_ || session_->finished() || session_->timeOver() || session_->studying()) {
        return std::nullopt;
    }
    AttemptState state = attempt_;
    state.run = AttemptState::Run::Exam;
    state.shown = session_->currentIndex();
    state.secondsLeft = countdown_.secondsLeft();
    state.questions = session_->keptQuestions();
    return state;
}

std::string frmQuestion::questionImageName(std::string_view showPicture) {
    const size_t dot = showPicture.find('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(showPicture);
    // Drops the character just before the first dot: "q12a.gif" has its dot at 4 and becomes "q12"
    // + ".gif" = "q12.gif". Without a dot, or with a dot first, the name is returned unchanged.
    return std::string(showPicture.substr(0, dot - 1)) + std::string(showPicture.substr(dot));
}

std::optional<std::filesystem::path> frmQuestion::viewedPicture(const AppFolder& folder,
                                                                const clsQuestion& question) {
    // For kinds other than text drag-drop the path comes back even when no file exists; only
    // followedPicture checks for that.
    if (kindOf(question) != QuestionKind::TextDragDrop) {
        return questionPicturePath(folder, question.showPicture);
    }
    std::filesystem::path picture =
        questionPicturePath(folder, questionImageName(question.showPicture));
    if (!fileExists(picture)) return std::nullopt;
    return picture;
}

std::optional<std::filesystem::path> frmQuestion::followedPicture(const AppFolder& folder,
                                                                  const clsQuestion* question) {
    // Gives nothing for a null question, a question the card offers no picture for, or a file that
    // is not there.
    if (!question || !QuestionCard::offersPicture(*question)) return std::nullopt;
    std::optional<std::filesystem::path> picture = viewedPicture(folder, *question);
    if (!picture || !fileExists(*picture)) return std::nullopt;
    return picture;
}

// Showing the current question --------------------------------------------------------------

// Every move left a question with its answer, which is kept at once.
void frmQuestion::showCurrent() {
    InitializeClass();
    showNavigationStates();
    // Runs after InitializeClass so the viewer follows the question that is now current.
    imageViewerFollows();
    keepAttempt();
}

// An open picture shows the picture of the question now in front, or goes when it has none.
void frmQuestion::imageViewerFollows() {
    if (!imageViewer_) return;
    const std::optional<std::filesystem::path> picture =
        followedPicture(app_.folder, session_->current());
    // followedPicture has already checked that the file exists. When the new question has no
    // picture the viewer closes, and WA_DeleteOnClose, set in cmdImage_Click, removes it.
    if (picture) {
        imageViewer_->loadPicture(*picture);
    } else {
        imageViewer_->close();
    }
}

void frmQuestion::InitializeClass() {
    clsQuestion* question = session_->current();
    // With no current question nothing is repainted, and the previous question's controls stay as
    // they were.
    if (!question) return;
    const QString number = toQString(session_->questionNumberText());
    fraShowQuestion_->setAccessibleName(number);
    label6_->setText(number);
    shownKind_ = kindOf(*question);
    // A question already checked in study mode shows its twin read-only; otherwise the panel is
    // made editable again before painting.
    if (clsQuestion* twin = session_->checkedCurrent()) {
        paintChecked(*twin);
    } else {
        frame1_->setReadOnly(false);
        paintAnswerPart(*question);
    }
    cmdCheck_->setEnabled(session_->checkedCurrent() == nullptr);
    // resetAllowed_ was just set by paintAnswerPart or paintChecked, so this line must follow
    // them.
    cmdClear_->setEnabled(resetAllowed_);
    // Blanks the page so that the documentComplete handler writes the new question's text.
    web_->navigate(kBlankPage);
    showMark();
    setTabOrder();
    if (QWidget* first = frame1_->firstControl()) first->setFocus();
}

void frmQuestion::paintAnswerPart(clsQuestion& question) {
    resetAllowed_ = false;
    // The interactive kinds return before resetAllowed_ is set back to true, so only the choice
    // kinds that reach the end get Reset.
    switch (shownKind_) {
        case QuestionKind::HotSpot:
            showInteractive(question, QStringLiteral("Hot Spot"),
                            QStringLiteral("Click on Hot Spot to Start"));
            return;
        case QuestionKind::DiagramDragDrop:
            showInteractive(question, QStringLiteral("&Drag Drop"),
                            QStringLiteral("Click on Drag Drop to Start"));
            return;
        case QuestionKind::TextDragDrop:
            showInteractive(question, QStringLiteral("Text Drag Drop"),
                            QStringLiteral("Click on Drag Drop to Start"));
            return;
        case QuestionKind::Simulation:
            // The cast relies on kindOf reporting Simulation only for a clsSimulation. The
            // terminal lock is cleared each time the question is shown.
            static_cast<clsSimulation&>(question).TerminalLock = false;
            showInteractive(question, QStringLiteral("Interactive Question"), QString());
            return;
        default:
            break;
    }
    resetAllowed_ = true;
    showShownOutcome(frame1_->showChoices(question));
}

void frmQuestion::paintChecked(clsQuestion& twin) {
    resetAllowed_ = false;
    // A checked twin is only for reading: the panel is locked and Reset stays off.
    frame1_->setReadOnly(true);
    showShownOutcome(frame1_->showReviewed(twin));
}

// The interactive kinds answer in their own window; the runner shows the text and the button.
void frmQuestion::showInteractive(clsQuestion& question, const QString& caption,
                                  const QString& prompt) {
    // The panel's title is cleared and it shows only the caption's button and the prompt; the
    // answer itself is given in the question's own window.
    frame1_->setTitle(QString());
    frame1_->showInteractive(caption);
    frame1_->setPrompt(prompt);
    showShownOutcome(question.show());
}

void frmQuestion::showNavigationStates() {
    cmdBack_->setEnabled(session_->prevEnabled());
    cmdNext_->setEnabled(session_->nextEnabled());
}

void frmQuestion::showMark() {
    const MarkDisplay mark = session_->markDisplay();
    // The session decides both the picture and the caption text, so marking and review states stay
    // in one place.
    cmdMarkQuestion_->setPixmap(mark.markedPicture ? markedPicture_ : unmarkedPicture_);
    label2_->setText(toQString(mark.caption));
}

// Reading order: the bar, the list or the question (text, viewers, answer), the bottom row.
void frmQuestion::setTabOrder() {
    // Three groups are chained in reading order: the bar and the review list, the question's own
    // controls, then the bottom navigation row.
    setTabChain({{label2_, cmdReview_, cmdFinish_, fraReview_->list()},
                 fraShowQuestion_->keyboardControls(),
                 {cmdClear_, txtQuestionNO_, cmdGoTo_, cmdBack_, cmdNext_}});
}

void frmQuestion::web_DocumentComplete() {
    // Viewer states are cleared before anything is shown, even when there is no question to show.
    questionCard_->clearViewerStates();
    const clsQuestion* question = shownQuestion();
    if (!question) return;
    showQuestionText(*question);
    // A checked question shows its explanation under it, as the answer review does.
    if (const clsQuestion* twin = session_->checkedCurrent(); twin && !twin->myQuestion().empty()) {
        // The twin's page, holding its question and explanation, then replaces the body that
        // showQuestionText wrote.
        web_->setBodyHtml(frmExhibit::questionPage(twin->myQuestion(), twin->myExplanation));
    }
}

// What the candidate does on the question -----------------------------------------------------

void frmQuestion::cmdNext_Click() {
    // The screen is repainted only when the session actually moved; at the last question nothing
    // happens.
    if (session_->next()) showCurrent();
}

void frmQuestion::cmdBack_Click() {
    if (session_->prev()) showCurrent();
}

void frmQuestion::cmdGoTo_Click() {
    const auto outcome = session_->go(frame2_->typedNumber());
    // settleGo decides from the session's outcome whether the move happened, and passes any
    // message to inform; only a real move repaints.
    if (frame2_->settleGo(
            outcome, [this](std::string_view text) { inform(text, PromptIcon::Information); })) {
        showCurrent();
    }
}

void frmQuestion::cmdClear_Click() {
    clsQuestion* question = session_->current();
    if (!question) return;
    // Clears the answer on the question object itself, then redraws the panel from it and keeps
    // the emptied answer.
    question->Reset();
    frame1_->refresh();
    keepAttempt();
}

void frmQuestion::cmdMarkQuestion_Click() {
    session_->toggleMark();
    showMark();
    keepAttempt();
}

void frmQuestion::cmdCheck_Click() {
    // After a successful check, checkedCurrent is set, so the repaint shows the read-only twin and
    // disables Check.
    if (session_->check()) showCurrent();
}

void frmQuestion::cmdPopUp_Click() {
    clsQuestion* question = session_->current();
    if (!question) return;
    // A checked question opens its twin's window instead of the live question's.
    if (clsQuestion* twin = session_->checkedCurrent()) {
        const ModalScope modal(*this);
        openInteractiveWindow(app_, platform_, *this, *twin);
        return;
    }
    if (shownKind_ == QuestionKind::Simulation) {
        // A saved answer is only reopened when the candidate means to change it.
        iReply = kReplyYes;
        if (!question->currentXML.empty()) {
            const ModalScope modal(*this);
            iReply = platform_.messages.ask(kPreviousResponseQuestion, app_.strAppTitle,
                                            PromptIcon::Information, PromptDefault::Yes);
        }
        const bool open = iReply == kReplyYes && !unloaded();
        iReply = 1;
        if (!open) return;
    }
    {
        const ModalScope modal(*this);
        openInteractiveWindow(app_, platform_, *this, *question);
    }
    // The answer given in the interactive window is kept, unless this window was unloaded while
    // that one was open.
    if (!unloaded()) keepAttempt();
}

void frmQuestion::cmdCorrectAnswer_Click() {
    // Only a question already checked in study mode has a correct answer to show.
    if (clsQuestion* twin = session_->checkedCurrent()) {
        const ModalScope modal(*this);
        openCorrectAnswerWindow(app_, platform_, *this, *twin);
    }
}

void frmQuestion::cmdImage_Click() {
    const clsQuestion* question = session_->current();
    if (!question) return;
    const std::optional<std::filesystem::path> picture = viewedPicture(app_.folder, *question);
    if (!picture) {
        inform(kNoImageMessage, PromptIcon::Information);
        return;
    }
    // Only one viewer is open at a time. It is shown modeless, so the candidate can keep answering
    // while the picture stays open.
    if (imageViewer_) imageViewer_->close();
    imageViewer_ = new frmImage2(app_, platform_, this);
    imageViewer_->setAttribute(Qt::WA_DeleteOnClose);
    imageViewer_->setWindowTitle(toQString(app_.strAppTitle));
    imageViewer_->loadPicture(*picture);
    imageViewer_->show();
}

void frmQuestion::cmdExhibit_Click() { openFullQuestion({}); }

// Review list ----------------------------------------------------------------------------------

void frmQuestion::cmdReview_Click() {
    // One button both opens the list and, captioned Back, leaves it.
    if (session_->reviewShown()) {
        leaveReview();
    } else {
        openReview();
    }
}

void frmQuestion::openReview() {
    // The session is switched first, so the rows it returns reflect review mode.
    session_->openReview();
    fillReviewList();
    questionStack_->setCurrentIndex(1);
    cmdReview_->setText(kBackCaption);
    setBarShown(false);
    enableNavigation(false);
    fraReview_->list()->setFocus();
}

void frmQuestion::leaveReview() {
    // The reverse of openReview: the session is switched first, so the Back and Next states that
    // enableNavigation reads are correct again.
    session_->closeReview();
    cmdReview_->setText(kReviewCaption);
    setBarShown(true);
    questionStack_->setCurrentIndex(0);
    enableNavigation(true);
}

// The question's number, its mark and Finish give way to the list.
void frmQuestion::setBarShown(bool shown) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdFinish_, label6_, cmdMarkQuestion_, label2_}) {
        control->setVisible(shown);
    }
    // Check returns with the bar only in study mode.
    cmdCheck_->setVisible(shown && session_->studying());
}

void frmQuestion::fillReviewList() {
    fraReview_->fill(session_->reviewRows(), session_->reviewCounts());
    // The arrow is redrawn from the session each time, so it follows the sort made by the last
    // header click.
    showSortArrow(*fraReview_->list()->header(), session_->reviewSortArrow());
}

// Prev and Next come from the session, which keeps them off while the list is shown; Reset
// comes back only for the kinds that have one.
void frmQuestion::enableNavigation(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{cmdGoTo_, cmdFinish_, cmdMarkQuestion_,
                                                            label2_, label3_, txtQuestionNO_}) {
        control->setEnabled(enabled);
    }
    // Reset needs both the page to be active and the current kind to allow it.
    cmdClear_->setEnabled(enabled && resetAllowed_);
    showNavigationStates();
}

void frmQuestion::lvwReview_HeaderClick(int column) {
    // The session reorders the rows, and the list is then rebuilt from scratch.
    session_->clickReviewHeader(column);
    fillReviewList();
}

void frmQuestion::lvwReview_Choose(int questionNo) {
    // The list is left first, so the question page and its navigation are back before the jump is
    // painted.
    leaveReview();
    if (session_->goToReviewed(questionNo)) showCurrent();
    cmdReview_->setFocus();
}

// Clock ------------------------------------------------------------------------------------------

void frmQuestion::Timer1_Timer() {
    switch (countdown_.tick()) {
        case Countdown::Tick::Stopped:
            return;
        case Countdown::Tick::TimeOver:
            // The ticker stops before the time-over message appears, so no further ticks run while
            // it is open. The session is marked over before finishing, so attemptState keeps
            // nothing from then on.
            ticker_->stop();
            informTimeOver();
            session_->setTimeOver();
            cmdFinish_Click();
            return;
        case Countdown::Tick::Counted:
            showClock();
            // An untimed run is never kept from the clock. A timed one is kept whenever the
            // countdown reaches a multiple of kClockKeptEvery.
            if (!countdown_.isUntimed() && countdown_.seconds() % kClockKeptEvery == 0) {
                keepAttempt();
            }
            return;
    }
}

void frmQuestion::showClock() {
    lblRemainingTime_->setText(toQString(clockStripText(attempt_.allowance, countdown_.text())));
    // The red property feeds a style-sheet selector. The widget is unpolished and polished again
    // only when the value changes, because Qt does not restyle on a property change by itself.
    if (lblRemainingTime_->property("red").toBool() != countdown_.red()) {
        lblRemainingTime_->setProperty("red", countdown_.red());
        lblRemainingTime_->style()->unpolish(lblRemainingTime_);
        lblRemainingTime_->style()->polish(lblRemainingTime_);
    }
}

// Finish -----------------------------------------------------------------------------------------

void frmQuestion::cmdFinish_Click() {
    // Also reached from the time-over tick. Any open review list is left first, so the finish
    // dialog opens over the question page.
    if (!session_) return;
    if (session_->reviewShown()) leaveReview();
    finishThroughDialog();
}

QString frmQuestion::reportTitle() const {
    // For example, a window titled "Exam" with an empty suffix gives "Exam Report".
    return windowTitle() + toQString(allowanceSuffix(attempt_.allowance)) +
           QStringLiteral(" Report");
}

// The exam is over: the clock stops, every question forgets its answer, the picture closes.
void frmQuestion::stopRun() {
    // ticker_ may be unset, since a studied run never starts the clock.
    if (ticker_) ticker_->stop();
    session_->resetQuestions();
    // The panel is emptied after the questions are reset, so it holds no answers that have already
    // been cleared.
    frame1_->clear();
    if (imageViewer_) imageViewer_->close();
}

}  // namespace quarnell
