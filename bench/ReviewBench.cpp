/*
 * Times stepping through the answer review window over a synthetic practice result, against
 * restoring the same result into question models with AnswerReview and no window. Both steps share
 * the loaded content and a result text built once before timing. Each step returns its window or
 * review object, so destruction falls after the clock stops.
 */
#include "ReviewBench.h"

#include <QApplication>
#include <QPushButton>
#include <memory>
#include <string>

#include "BankGenerator.h"
#include "BenchApplication.h"
#include "BenchDesktop.h"
#include "Comparison.h"
#include "LoadedContent.h"
#include "ScratchFolder.h"
#include "SyntheticResult.h"
#include "content/AppState.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/QtSettingsStore.h"
#include "platform/ui/QtTicker.h"
#include "testing/AnswerReview.h"
#include "testing/ui/frmResponse.h"

namespace quarnell::bench {

namespace {

constexpr double kTarget = 1.5;
// The seed whose result is a practice exam's (its questions come from the question bank).
constexpr int kPracticeSeed = 2;

}  // namespace

bool runReviewBench(int itemCount, int answerCount, int rounds, std::ostream& out) {
    const BenchApplication application;
    ScratchFolder scratch;
    BankGenerator(itemCount).write(scratch.path());
    const std::unique_ptr<AppState> app = loadContent(scratch.path());
    const std::string result = SyntheticResult::make(kPracticeSeed, answerCount);
    FailingMessageBoxes messages;
    QtSettingsStore settings;
    DesktopShell shell;
    UnusedHelpViewer help;
    Platform platform{messages, settings, shell, help, QtTicker::factory()};

    // The window is shown and events are processed after the result is set, so the first question
    // is laid out and painted before stepping begins.
    const TimedStep review = [&]() -> std::shared_ptr<void> {
        auto window = std::make_shared<frmResponse>(*app, platform);
        window->resize(1024, 720);
        window->show();
        window->setQuestionXML(result, 1, false);
        QApplication::processEvents();
        // The loop ends when Next is disabled. Processing events after every click lets each
        // question lay out and paint before the next one.
        while (window->cmdNext()->isEnabled()) {
            window->cmdNext()->click();
            QApplication::processEvents();
        }
        return window;
    };
    const TimedStep models = [&]() -> std::shared_ptr<void> {
        auto restored = std::make_shared<AnswerReview>(*app);
        restored->setQuestionXML(result, false);
        // startAt and next report whether there is a question to move to. A null current() is
        // skipped.
        for (bool more = restored->startAt(1); more; more = restored->next()) {
            if (clsQuestion* question = restored->current()) question->show();
        }
        return restored;
    };
    const Comparison comparison =
        compareTimes("answer review through " + std::to_string(answerCount) + " questions, " +
                         std::to_string(itemCount) + " items",
                     rounds, kTarget, review, models);
    out << comparison << std::endl;
    return comparison.met();
}

}  // namespace quarnell::bench
