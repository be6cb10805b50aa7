/*
 * Runs a quiz inside the RunnerWindow frame. The constructor lays out the header, the bar, the
 * question page, a navigation row holding only Next, and the clock strip. startQuiz or resumeQuiz
 * builds a QuizSession and starts a ticker. On each firing, timQuestion_Timer asks the session
 * what happened and then redraws the current question through InitializeClass, ends the quiz, or
 * refreshes the clock text. The session owns the questions and the choice panel only borrows them,
 * so the panel is cleared before any session is replaced. Finishing goes through
 * finishThroughDialog, and attemptState hands the host what resumeQuiz needs to take the quiz up
 * again.
 */
#include "testing/ui/frmQuiz.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "questions/QuestionPicture.h"
#include "testing/QuestionFactory.h"
#include "testing/ui/ChoicePanel.h"
#include "testing/ui/QuestionCard.h"
#include "testing/ui/QuestionPane.h"
#include "testing/ui/QuestionWindowStyle.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/HeaderStrip.h"
#include "util/ui/TabChain.h"

namespace quarnell {

namespace {

// The ticker's interval, passed in startCountdown; timQuestion_Timer runs on each firing.
constexpr int kQuestionInterval = 1000;
// Loaded into web_ for every question; the documentComplete that follows draws the question text
// through web_DocumentComplete.
constexpr QLatin1StringView kBlankPage("about:blank");

}  // namespace

frmQuiz::frmQuiz(AppState& app, Platform& platform, QWidget* parent)
    : RunnerWindow(app, platform, QStringLiteral("frmQuiz"), parent) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new HeaderStrip(app, platform, this));
    page->addWidget(buildBarWith({}));
    // Only the question page gets a stretch factor, so it takes the spare height while the other
    // strips keep their size.
    page->addWidget(buildQuestionPage(this), 1);
    page->addWidget(buildNavigation());
    page->addWidget(buildClock());
    lblRemainingTime_->setText(QStringLiteral("Time Remaining:"));
    // The quiz shows no picture beside the question; the full question carries it.
    cmdImage_->hide();
    connectControls();

    const std::string caption = app.system.quizCaption();
    setWindowTitle(toQString(caption));
    Label4()->setText(toQString(caption + "    "));
    applyCaptionWording(this);
}

frmQuiz::~frmQuiz() {
    // The panel borrows the questions, which go with the session.
    frame1_->clear();
}

QWidget* frmQuiz::buildNavigation() {
    auto* frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    cmdNext_ = questionWindowButton(QStringLiteral("&Next >"), "cmdNext", frame2);
    auto* row = new QHBoxLayout(frame2);
    row->setContentsMargins(20, 10, 20, 10);
    row->addStretch();
    row->addWidget(cmdNext_);
    return frame2;
}

void frmQuiz::connectControls() {
    connect(cmdNext_, &QPushButton::clicked, this, &frmQuiz::cmdNext_Click);
    connect(cmdFinish_, &QPushButton::clicked, this, &frmQuiz::cmdFinish_Click);
    connect(cmdExhibit_, &QPushButton::clicked, this, &frmQuiz::cmdExhibit_Click);
    connect(frame1_, &ChoicePanel::answerChanged, this, &frmQuiz::keepAttempt);
    connect(web_, &HtmlView::documentComplete, this, &frmQuiz::web_DocumentComplete);
}

void frmQuiz::startQuiz() {
    // If setQuestions throws, nothing has changed yet: the panel and session_ are touched only
    // after it returns.
    QuestionList questions = setQuestions(app_, MyQuizTopic, QuestionMode{AnswerSource::Items});
    // Cleared before the assignment below destroys the old session, whose questions the panel may
    // still point at.
    frame1_->clear();
    session_ = std::make_unique<QuizSession>(std::move(questions), MyQuizTime);
    session_->setTimeAllowance(MyTimeAllowance);
    // next() is called once before anything is drawn; its Move decides whether there is a question
    // to show.
    if (session_->next() == QuizSession::Move::QuizOver) {
        // A quiz without questions has nothing to show: it ends at once.
        quizOver();
        return;
    }
    InitializeClass();
    // The countdown starts only after the first question is on screen.
    startCountdown();
}

void frmQuiz::resumeQuiz(const AttemptState& state, QuestionList questions) {
    MyQuizTopic = state.examType;
    MyQuizTime = state.secondsPerQuestion;
    MyTimeAllowance = state.allowance;
    frame1_->clear();
    session_ = std::make_unique<QuizSession>(std::move(questions), MyQuizTime);
    session_->setTimeAllowance(MyTimeAllowance);
    // If the kept seconds are refused, the same question is taken up again with a full period from
    // secondsPerQuestion().
    if (!session_->resumeAt(state.shown, static_cast<int16_t>(state.secondsLeft))) {
        session_->resumeAt(state.shown, session_->secondsPerQuestion());
    }
    InitializeClass();
    startCountdown();
}

void frmQuiz::startCountdown() {
    // Assigning a new ticker destroys any earlier one.
    ticker_ = platform_.makeTicker();
    ticker_->start(kQuestionInterval, [this] { timQuestion_Timer(); });
}

std::optional<AttemptState> frmQuiz::attemptState() {
    // Before a start, after finishing or once over, there is no attempt for the host to keep.
    if (!session_ || session_->finished() || session_->over()) return std::nullopt;
    AttemptState state;
    state.run = AttemptState::Run::Quiz;
    state.examType = MyQuizTopic;
    state.caption = toStdString(windowTitle());
    state.answers = AnswerSource::Items;
    state.allowance = MyTimeAllowance;
    state.secondsPerQuestion = MyQuizTime;
    // shown and secondsLeft are the two values resumeQuiz hands back to resumeAt.
    state.shown = session_->currentIndex();
    state.secondsLeft = session_->secondsLeft();
    state.questions = session_->keptQuestions();
    return state;
}

void frmQuiz::InitializeClass() {
    // The clock may move on while the full question is open: it does not outlive its question.
    closeFullQuestion();
    clsQuestion* question = session_->current();
    // With no current question the previous screen stays as it is.
    if (!question) return;
    const QString number = toQString(session_->questionNumberText());
    fraShowQuestion_->setAccessibleName(number);
    label6_->setText(number);
    const clsQuestion::Shown shown = frame1_->showChoices(*question);
    if (kindOf(*question) == QuestionKind::SingleChoice)
        frame1_->setPrompt(QStringLiteral("Choose"));
    // The text is drawn only when this blank page completes, so it always shows the question that
    // is current at that moment.
    web_->navigate(kBlankPage);
    cmdNext_->setEnabled(session_->nextEnabled());
    // Tab runs from Finish through the question's own controls to Next.
    setTabChain({{cmdFinish_}, fraShowQuestion_->keyboardControls(), {cmdNext_}});
    if (QWidget* first = frame1_->firstControl()) first->setFocus();
    // Runs after the focus is set, with what showChoices reported for this question.
    showShownOutcome(shown);
    // The move left a question with its answer, which is kept at once.
    keepAttempt();
}

void frmQuiz::web_DocumentComplete() {
    questionCard_->clearViewerStates();
    const clsQuestion* question = shownQuestion();
    if (question) showQuestionText(*question);
}

void frmQuiz::cmdNext_Click() {
    // Any other Move leaves the screen untouched.
    if (session_->next() == QuizSession::Move::Shown) InitializeClass();
}

void frmQuiz::cmdExhibit_Click() {
    const clsQuestion* question = session_->current();
    if (!question) return;
    const std::string picture =
        question->showPicture.empty()
            ? std::string()
            : questionPicturePath(app_.folder, question->showPicture).string();
    openFullQuestion(picture);
}

void frmQuiz::timQuestion_Timer() {
    switch (session_->tick()) {
        case QuizSession::Tick::Stopped:
            return;
        case QuizSession::Tick::QuizOver:
            quizOver();
            return;
        case QuizSession::Tick::MovedOn:
            InitializeClass();
            break;
        case QuizSession::Tick::Counted:
            // Only timed quizzes are kept from the clock, each time the seconds left are a
            // multiple of kClockKeptEvery; untimed ones are kept only on answer changes and moves.
            if (MyTimeAllowance != TimeAllowance::Untimed &&
                session_->secondsLeft() % kClockKeptEvery == 0) {
                keepAttempt();
            }
            break;
    }
    // Reached after MovedOn and Counted; Stopped and QuizOver return before the clock text
    // changes.
    lblRemainingTime_->setText(
        toQString(clockStripText(MyTimeAllowance, session_->remainingText())));
}

// The quiz ran past its last question: it says so and can only be finished now.
void frmQuiz::quizOver() {
    // Stopped first so no tick arrives while the message and the finish dialog are open.
    if (ticker_) ticker_->stop();
    inform(app_.system.message("qc1"), PromptIcon::Information);
    cmdFinish_Click();
}

QString frmQuiz::reportTitle() const {
    // With the allowance's suffix between the two words, for example "Quiz" + suffix + " Report".
    return QStringLiteral("Quiz") + toQString(allowanceSuffix(MyTimeAllowance)) +
           QStringLiteral(" Report");
}

void frmQuiz::cmdFinish_Click() {
    // Without a session, Finish does nothing.
    if (session_) finishThroughDialog();
}

// The quiz keeps its questions' answers; only the clock and the choices go.
void frmQuiz::stopRun() {
    if (ticker_) ticker_->stop();
    frame1_->clear();
}

}  // namespace quarnell
