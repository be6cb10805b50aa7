#include "app/ui/ExamWindows.h"

#include <QLabel>
#include <optional>
#include <string>

#include "app/ui/MDImain.h"
#include "content/ContentError.h"
#include "platform/ui/QtText.h"
#include "reports/ui/frmReport.h"
#include "testing/ui/frmInstructions.h"
#include "testing/ui/frmQuestion.h"
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

ExamWindows::ExamWindows(AppState& app, Platform& platform, MDImain& main)
    : ExamLauncher(app, platform), main_(main) {}

void ExamWindows::startTrialTest() { start(ExamLaunch::of(ExamKind::Trial)); }

void ExamWindows::startDiagnosticTest() { start(ExamLaunch::of(ExamKind::Diagnostic)); }

void ExamWindows::startPracticeTest(int16_t number) {
    start(ExamLaunch::of(ExamKind::Practice, number));
}

void ExamWindows::startFinalTest() { start(ExamLaunch::of(ExamKind::Final)); }

void ExamWindows::start(const ExamLaunch& launch) {
    // The flag decides how every question of the exam is scored, so it is set before any is made.
    app_.bAnswersInItems = launch.answersInItems;
    if (launch.reloadsAnswerBank && !reloadAnswerBank(app_, platform_)) return;
    app_.strTestType = launch.examType;
    if (!candidateGoesAhead(launch)) return;

    const pugi::xml_node assessment = launch.assessment(app_);
    if (!assessment) {
        main_.showStartPage();
        return;
    }
    const std::optional<int16_t> minutes = launch.minutes(app_);
    if (!minutes) {
        platform_.messages.inform(ExamLaunch::kNoTimeMessage, app_.strAppTitle, PromptIcon::Error);
        main_.showStartPage();
        return;
    }
    runExam(launch, assessment, *minutes);
}

bool ExamWindows::candidateGoesAhead(const ExamLaunch& launch) {
    return takesItAgain(launch) && instructionsAccepted(launch);
}

bool ExamWindows::takesItAgain(const ExamLaunch& launch) {
    if (!app_.reports.isTestAttempted(launch.examType)) return true;
    return platform_.messages.ask(ExamLaunch::kRepeatQuestion, app_.strAppTitle,
                                  PromptIcon::Question) == kReplyYes;
}

bool ExamWindows::instructionsAccepted(const ExamLaunch& launch) {
    main_.m_bCancel = false;
    if (!frmInstructions::shouldShow(platform_.settings, launch.instructionsKey)) return true;
    frmInstructions instructions(app_, platform_, main_.m_bCancel, &main_);
    instructions.ShowInstr(launch.instructionsHeading());
    instructions.exec();
    if (!main_.m_bCancel) return true;
    main_.showStartPage();
    return false;
}

void ExamWindows::runExam(const ExamLaunch& launch, pugi::xml_node assessment, int16_t minutes) {
    // The runner takes its caption when it is made.
    app_.strTestCaption = launch.caption;
    main_.setTestMenus(false);
    main_.disableExamMenus();
    auto* runner = new frmQuestion(app_, platform_, &main_);
    runner->Label4()->setText(toQString(launch.runnerLabel()));
    connectRunner(runner);
    runner_ = runner;
    try {
        runner->setTestEnvironment(assessment, launch.examType, minutes);
    } catch (const ContentError& error) {
        // An item without a question class: the exam cannot be taken, the program goes on.
        delete runner;
        main_.setTestMenus(true);
        showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
        main_.showStartPage();
        return;
    }
    // With no time on the clock the exam may already have ended before its window showed.
    if (runner_) main_.showChild(runner);
}

void ExamWindows::connectRunner(frmQuestion* runner) {
    QObject::connect(runner, &frmQuestion::testClosed, &main_, [this, runner] {
        runner_ = nullptr;
        main_.setTestMenus(true);
        main_.dismissChild(runner);
    });
    QObject::connect(runner, &frmQuestion::startPageRequested, &main_,
                     [this] { main_.showStartPage(); });
    QObject::connect(runner, &frmQuestion::reportRequested, &main_,
                     [this](const QString& resultDocument, const QString& reportTitle) {
                         showReport(resultDocument, reportTitle);
                     });
    QObject::connect(runner, &frmQuestion::reportSaved, &main_, &MDImain::enableReportMenus);
    QObject::connect(runner, &frmQuestion::viewGuardTriggered, &main_, &MDImain::showGuardMenu);
}

void ExamWindows::showReport(const QString& resultDocument, const QString& reportTitle) {
    frmReport* report = main_.loadReportWindow();
    report->CurrentReport(toStdString(resultDocument), false);
    report->setReportTitle(reportTitle);
    main_.showChild(report);
}

}  // namespace quarnell
