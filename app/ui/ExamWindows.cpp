/*
 * Runs every kind of exam from the menu choice to its report. Each start path finds an assessment
 * node and a time, then runExam or runQuiz makes a runner window and hands it to startRun.
 * startRun turns the test menus off, wires the runner's signals through connectRunner and starts
 * the run. A ContentError during the start deletes the runner and turns the menus back on. The
 * runner's testClosed signal clears runner_ and turns the menus on again. customExam_ and
 * shuffledExam_ own the documents that the assessment nodes point into.
 */
#include "app/ui/ExamWindows.h"

#include <QLabel>
#include <optional>
#include <string>

#include "app/ui/MDImain.h"
#include "content/ContentError.h"
#include "content/ReportStore.h"
#include "platform/ui/QtText.h"
#include "reports/WeakTopics.h"
#include "reports/ui/frmReport.h"
#include "testing/AttemptRestore.h"
#include "testing/AttemptSettings.h"
#include "testing/AttemptStore.h"
#include "testing/QuizSettings.h"
#include "testing/RetakeExam.h"
#include "testing/ShuffledAssessment.h"
#include "testing/ui/AnswerBankReload.h"
#include "testing/ui/frmCustomize.h"
#include "testing/ui/frmInstructions.h"
#include "testing/ui/frmQuestion.h"
#include "testing/ui/frmQuiz.h"
#include "testing/ui/frmQuizSetting.h"
#include "util/TextFile.h"
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

ExamWindows::ExamWindows(AppState& app, Platform& platform, MDImain& main)
    : app_(app), platform_(platform), main_(main) {}

ExamWindows::~ExamWindows() = default;

void ExamWindows::startTrialTest() { start(ExamLaunch::of(ExamKind::Trial)); }

void ExamWindows::startDiagnosticTest() { start(ExamLaunch::of(ExamKind::Diagnostic)); }

void ExamWindows::startPracticeTest(int16_t number) {
    start(ExamLaunch::of(ExamKind::Practice, number));
}

void ExamWindows::startFinalTest() { start(ExamLaunch::of(ExamKind::Final)); }

void ExamWindows::startCustomizedTest() {
    // Menus stay off while the builder is open; a cancel turns them back on, and an accepted exam
    // keeps them off until its runner closes.
    main_.setTestMenus(false);
    frmCustomize builder(app_, platform_, &main_);
    main_.showStartPage();
    if (builder.exec() != QDialog::Accepted) {
        main_.setTestMenus(true);
        return;
    }
    const ExamLaunch launch = ExamLaunch::customized();
    app_.strTestType = launch.examType;
    // The assessment is written into customExam_, a member, so the node stays valid while the
    // runner reads it.
    const pugi::xml_node assessment = builder.createCustomXML(customExam_);
    runExam(launch, assessment, builder.minutes());
}

void ExamWindows::startQuiz() {
    if (!quizLoaded()) {
        platform_.messages.inform(kNoQuizMessage, app_.strAppTitle, PromptIcon::Information);
        main_.showStartPage();
        return;
    }
    main_.m_bCancel = false;
    const QuizSettings offered(app_.contentStore.domQuiz());
    frmQuizSetting settings(app_, platform_, offered, &main_);
    main_.showStartPage();
    // A cancelled settings dialog leaves the start page shown.
    if (settings.exec() != QDialog::Accepted) return;
    runQuiz(settings.MyQuizTopic(), settings.MyQuizTime());
}

// A quiz file that does not parse says so ("qe2") before the quiz is refused.
bool ExamWindows::quizLoaded() {
    try {
        // False means no quiz is available; a throw means a quiz file that does not parse, and its
        // box is shown here.
        return app_.contentStore.loadQuiz(app_.objCrypt, app_.folder, app_.product.encryption);
    } catch (const ContentError& error) {
        showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
        return false;
    }
}

void ExamWindows::runQuiz(const std::string& objective, int16_t secondsPerQuestion) {
    auto* quiz = new frmQuiz(app_, platform_, &main_);
    quiz->MyQuizTopic = objective;
    quiz->MyQuizTime = secondsPerQuestion;
    quiz->MyTimeAllowance = readTimeAllowance(platform_.settings);
    // The window is made first and started inside startRun, so a content error in startQuiz is
    // caught there.
    startRun(quiz, [quiz] { quiz->startQuiz(); });
}

// Nothing is lost by a slip: discarding asks again, and only a second Yes discards.
void ExamWindows::offerKeptAttempt() {
    // The kept attempt lives in the state folder, beside the start-up log.
    const AttemptStore store(app_.stateFolder);
    const KeptAttempt kept = store.load();
    // A file set aside during loading is reported even when there is no state left to offer.
    if (kept.setAsideAs) {
        platform_.messages.inform(AttemptStore::setAsideNotice(*kept.setAsideAs), app_.strAppTitle,
                                  PromptIcon::Error);
    }
    if (!kept.state) return;
    const std::string offer =
        std::string(kResumeQuestion) + kept.state->description() + std::string(kResumeChoices);
    // Yes to the offer resumes; No asks again, and only Yes there discards. For example No then
    // No: the second ask is not Yes, so resumed is true.
    const bool resumed = platform_.messages.ask(offer, app_.strAppTitle, PromptIcon::Question,
                                                PromptDefault::Yes) == kReplyYes ||
                         platform_.messages.ask(kDiscardQuestion, app_.strAppTitle,
                                                PromptIcon::Question,
                                                PromptDefault::No) != kReplyYes;
    // Removing the file means it is not offered again.
    if (!resumed) {
        store.remove();
        return;
    }
    if (resume(*kept.state)) return;
    // A state whose questions cannot be rebuilt is moved aside under "unusable"; if the move
    // fails, the message names the file where it still lies.
    const std::optional<std::filesystem::path> keptAs = moveFileAside(store.path(), "unusable");
    platform_.messages.inform(std::string(kCannotResumeMessage) +
                                  (keptAs ? keptAs->string() : store.path().string()),
                              app_.strAppTitle, PromptIcon::Error);
}

bool ExamWindows::resume(const AttemptState& state) {
    const bool quiz = state.run == AttemptState::Run::Quiz;
    // A quiz needs the quiz file loaded, an exam the answer bank reloaded; either failing counts
    // as not resumable.
    if (quiz ? !quizLoaded() : !reloadAnswerBank(app_, platform_)) return false;
    std::optional<QuestionList> questions = restoreQuestions(app_, state);
    if (!questions) return false;
    app_.strTestType = state.examType;
    app_.strTestCaption = state.caption;
    if (quiz) {
        auto* quizWindow = new frmQuiz(app_, platform_, &main_);
        // The lambda captures by reference; startRun calls it before resume returns, while state
        // and questions still exist.
        startRun(quizWindow, [&] { quizWindow->resumeQuiz(state, std::move(*questions)); });
        return true;
    }
    auto* runner = new frmQuestion(app_, platform_, &main_);
    runner->Label4()->setText(toQString(state.caption + "    "));
    startRun(runner, [&] { runner->resumeTestEnvironment(state, std::move(*questions)); });
    return true;
}

void ExamWindows::start(const ExamLaunch& launch) {
    // Only launches marked for it reload the answer bank; a failure has already shown its message.
    if (launch.reloadsAnswerBank && !reloadAnswerBank(app_, platform_)) return;
    app_.strTestType = launch.examType;
    if (!candidateGoesAhead(launch)) return;

    pugi::xml_node assessment = launch.assessment(app_);
    if (!assessment) {
        main_.showStartPage();
        return;
    }
    // When settings shuffle this exam, the new order is built in shuffledExam_ from random_, and
    // that node replaces the original for this run.
    if (AttemptSettings(platform_.settings).shuffles(launch.instructionsKey)) {
        assessment = shuffledAssessment(assessment, shuffledExam_, random_);
    }
    const std::optional<int16_t> minutes = launch.minutes(app_);
    if (!minutes) {
        refuseWithoutTime();
        return;
    }
    runExam(launch, assessment, *minutes);
}

// The drill reads the store and the bank as they are now; with nothing left to drill the start
// page comes back.
void ExamWindows::startDrill() {
    if (!reloadAnswerBank(app_, platform_)) return;
    // The report store is read afresh from the data folder, so results saved earlier in this
    // session count.
    const pugi::xml_document store = ReportStore(app_.dataFolder).loadReportStore();
    const WeakTopics weak(store, app_.contentStore.domQBank());
    // The reset drops any composed exam before the count is known, so even an empty drill clears
    // it.
    customExam_.reset();
    pugi::xml_node assessment = customExam_.append_child("assessment");
    assessment.append_attribute("title") = std::string(kDrillType).c_str();
    const std::vector<pugi::xml_node> items = weak.drillItems(kDrillQuestions);
    // Items are copied into customExam_, so the drill does not point into the question bank's
    // document.
    for (const pugi::xml_node item : items) assessment.append_copy(item);
    const auto count = static_cast<int16_t>(items.size());
    if (count == 0) {
        main_.showStartPage();
        return;
    }
    ExamLaunch launch;
    launch.examType = kDrillType;
    launch.caption = launch.examType;
    app_.strTestType = launch.examType;
    // Two minutes per question: 7 drill items give a 14-minute exam.
    runExam(launch, assessment, static_cast<int16_t>(count * kDrillMinutesPerQuestion));
}

void ExamWindows::refuseWithoutTime() {
    platform_.messages.inform(ExamLaunch::kNoTimeMessage, app_.strAppTitle, PromptIcon::Error);
    main_.showStartPage();
}

// A retake asks nothing first: the candidate chose it on the report just read.
void ExamWindows::startRetake(const std::string& resultDocument, RetakeChoice choice) {
    std::optional<RetakeSelection> selection = RetakeSelection::from(resultDocument, choice);
    if (!selection || selection->empty()) {
        main_.showStartPage();
        return;
    }
    const RetakeExam retake(app_, std::move(*selection));
    // The time is checked before the answer bank is reloaded, so a refusal touches nothing else.
    const std::optional<int16_t> minutes = retake.minutes();
    if (!minutes) {
        refuseWithoutTime();
        return;
    }
    const ExamLaunch launch = retake.launch();
    if (launch.reloadsAnswerBank && !reloadAnswerBank(app_, platform_)) return;
    // A retake of a quiz result needs the quiz loaded; when it is not, the start page comes back.
    if (retake.fromQuiz() && !quizLoaded()) {
        main_.showStartPage();
        return;
    }
    const pugi::xml_node assessment = retake.assessment(customExam_);
    if (!assessment) {
        main_.showStartPage();
        return;
    }
    app_.strTestType = launch.examType;
    runExam(launch, assessment, *minutes);
}

bool ExamWindows::candidateGoesAhead(const ExamLaunch& launch) {
    // Short-circuit: the instructions come only once the repeat question, if asked, has been
    // answered Yes.
    return takesItAgain(launch) && instructionsAccepted(launch);
}

bool ExamWindows::takesItAgain(const ExamLaunch& launch) {
    // Only an exam type with a recorded attempt asks; the default answer is Yes.
    if (!app_.reports.isTestAttempted(launch.examType)) return true;
    return platform_.messages.ask(ExamLaunch::kRepeatQuestion, app_.strAppTitle,
                                  PromptIcon::Question, PromptDefault::Yes) == kReplyYes;
}

bool ExamWindows::instructionsAccepted(const ExamLaunch& launch) {
    // The instructions window gets this flag and it is read after exec: set means the candidate
    // stepped back.
    main_.m_bCancel = false;
    // Settings can turn the instructions off for this exam's key; then the exam goes ahead at
    // once.
    if (!frmInstructions::shouldShow(platform_.settings, launch.instructionsKey)) return true;
    frmInstructions instructions(app_, platform_, main_.m_bCancel, &main_);
    main_.attachGuard(instructions.webInstructions());
    instructions.ShowInstr(launch.instructionsHeading());
    instructions.exec();
    if (!main_.m_bCancel) return true;
    main_.showStartPage();
    return false;
}

void ExamWindows::runExam(const ExamLaunch& launch, pugi::xml_node assessment, int16_t minutes) {
    // The result kind depends on the minutes; study mode applies only to launches marked
    // studiable.
    ResultKind kind = launch.resultKindFor(minutes);
    kind.studied = launch.studiable && AttemptSettings(platform_.settings).studyMode();
    // The runner takes its caption when it is made; a studied exam says so, and so does its
    // report.
    app_.strTestCaption =
        kind.studied ? launch.caption + std::string(kStudiedSuffix) : launch.caption;
    auto* runner = new frmQuestion(app_, platform_, &main_);
    runner->Label4()->setText(toQString(launch.runnerLabel()));
    runner->setTimeAllowance(readTimeAllowance(platform_.settings));
    // launch is captured by reference: it outlives the call, because startRun runs the lambda
    // before runExam returns. The node, the minutes and the kind are copied.
    startRun(runner, [runner, &launch, assessment, minutes, kind] {
        runner->setTestEnvironment(assessment, launch.examType, minutes, launch.answers, kind);
    });
}

void ExamWindows::startRun(RunnerWindow* runner, const std::function<void()>& start) {
    // Menus go off before the start, so a run that emits testClosed during start leaves them on
    // again, not off.
    main_.setTestMenus(false);
    main_.disableExamMenus();
    connectRunner(runner);
    // Set before the start so that testClosed, if emitted during it, clears runner_; the check
    // below then skips showing a window already dismissed.
    runner_ = runner;
    try {
        start();
    } catch (const ContentError& error) {
        // An item that cannot become a question: the run cannot be taken, the program goes on.
        delete runner;
        main_.setTestMenus(true);
        showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
        main_.showStartPage();
        return;
    }
    // With no time on the clock the run may already have ended before its window showed.
    if (runner_) main_.showChild(runner);
}

void ExamWindows::connectRunner(RunnerWindow* runner) {
    // main_ is the context object, so these handlers are disconnected if the main window is
    // destroyed.
    QObject::connect(runner, &RunnerWindow::testClosed, &main_, [this, runner] {
        runner_ = nullptr;
        main_.setTestMenus(true);
        main_.dismissChild(runner);
    });
    QObject::connect(runner, &RunnerWindow::startPageRequested, &main_,
                     [this] { main_.showStartPage(); });
    QObject::connect(runner, &RunnerWindow::reportRequested, &main_,
                     [this](const QString& resultDocument, const QString& reportTitle) {
                         showReport(resultDocument, reportTitle);
                     });
    QObject::connect(runner, &RunnerWindow::reportSaved, &main_, &MDImain::enableReportMenus);
    QObject::connect(runner, &RunnerWindow::viewGuardTriggered, &main_, &MDImain::showGuardMenu);
}

void ExamWindows::showReport(const QString& resultDocument, const QString& reportTitle) {
    frmReport* report = main_.loadReportWindow();
    report->CurrentReport(toStdString(resultDocument), false);
    report->setReportTitle(reportTitle);
    main_.showChild(report);
}

}  // namespace quarnell
