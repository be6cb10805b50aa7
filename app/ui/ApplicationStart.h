#pragma once

#include <functional>
#include <memory>

#include "content/AppState.h"
#include "app/StartupSequence.h"
#include "platform/Platform.h"

namespace quarnell {

class ContentError;
class MDImain;
class frmSplash;

// The entry routine's sequence: the early content and the log, the splash, the answer bank; then
// on the splash's second tick the question bank under the wait pointer, and the main window with
// the start page and the exam menus. A fatal content error is shown and ends the program; notices
// are shown as error boxes and start-up goes on.
class ApplicationStart {
  public:
    // endProgram(exit code) ends the program once its event loop runs.
    ApplicationStart(AppState& app, Platform& platform, std::function<void(int)> endProgram);
    ~ApplicationStart();

    // Runs up to the splash's timer. False when start-up ended with a fatal error, already shown.
    bool begin();

    // The main window once the splash has gone, else null.
    MDImain* mainWindow() const { return main_.get(); }

    static constexpr int kFatalExitCode = 1;

  private:
    void loadBankWithWaitCursor();
    void openApplication();
    void showNotices();
    void showFatal(const ContentError& error);

    AppState& app_;
    Platform& platform_;
    std::function<void(int)> endProgram_;
    StartupSequence startup_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<MDImain> main_;
};

}  // namespace quarnell
