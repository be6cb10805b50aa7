/*
 * Drives start-up from the entry routine's call to begin up to the main window. begin loads the
 * early content, shows the splash and loads the answer bank, and after each stretch shows the
 * notices StartupSequence collected. The splash's tick then calls loadBankWithWaitCursor, which
 * loads the question bank and opens the main window. A ContentError inside begin makes it return
 * false after its box. After the tick, an error ends the program through endProgram_ with exit
 * code 1.
 */
#include "app/ui/ApplicationStart.h"

#include <QApplication>

#include "app/ui/MDImain.h"
#include "app/ui/frmSplash.h"
#include "content/ContentError.h"
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

namespace {

// The wait pointer for as long as the guard lives, whatever way the loading ends.
class WaitPointer {
  public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

}  // namespace

ApplicationStart::ApplicationStart(AppState& app, Platform& platform,
                                   std::function<void(int)> endProgram)
    : app_(app), platform_(platform), endProgram_(std::move(endProgram)), startup_(app) {}

ApplicationStart::~ApplicationStart() = default;

bool ApplicationStart::begin() {
    try {
        startup_.loadEarlyContent();
        showNotices();
        splash_ = std::make_unique<frmSplash>(app_, platform_);
        splash_->show();
        startup_.loadAnswerBank();
        showNotices();
    } catch (const ContentError& error) {
        // Notices collected before the throw, such as a failed log write, still appear ahead of
        // the fatal box.
        showNotices();
        showFatal(error);
        return false;
    }
    splash_->startTicking([this] { loadBankWithWaitCursor(); });
    return true;
}

void ApplicationStart::loadBankWithWaitCursor() {
    try {
        {
            // Scoped so the normal pointer returns before any notice box shows, and also when the
            // load throws.
            WaitPointer waiting;
            // A false result has already queued its notice; the main window still opens, without
            // exams.
            startup_.loadQuestionBank();
        }
        showNotices();
    } catch (const ContentError& error) {
        showFatal(error);
        // By now the event loop runs, so the program ends through the callback instead of a return
        // value.
        endProgram_(kFatalExitCode);
        return;
    }
    openApplication();
}

void ApplicationStart::openApplication() {
    main_ = std::make_unique<MDImain>(app_, platform_);
    main_->createMenu();
    main_->enableTestChoices();
    main_->showMaximisedOnScreen();
    main_->showStartPage();
    main_->offerKeptAttempt();
}

void ApplicationStart::showNotices() {
    for (const std::string& notice : startup_.takeNotices()) {
        platform_.messages.inform(notice, app_.strAppTitle, PromptIcon::Error);
    }
}

void ApplicationStart::showFatal(const ContentError& error) {
    showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
}

}  // namespace quarnell
