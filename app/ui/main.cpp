/*
 * Starts the program. Help, version and usage errors are answered on the console before Qt exists.
 * Otherwise it creates the application, applies the saved look, chooses the content, data and
 * state folders, prepares the writable ones and builds AppState. A SingleInstance on the state
 * folder lets a second start ask the first to come forward, inform the candidate and exit with 0.
 * The first start wires that request to bringWindowsForward, assembles the guarded shell,
 * on-demand help and Platform, and hands over to ApplicationStart. The objects live as locals in
 * main, so they outlast the event loop.
 */
#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentPlacement.h"
#include "content/AppState.h"
#include "app/ui/ApplicationStart.h"
#include "app/ui/SingleInstance.h"
#include "platform/GuardedShell.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/QtSettingsStore.h"
#include "platform/ui/QtTicker.h"
#include "util/ui/PromptMessageBoxes.h"
#include "util/ui/Theme.h"

namespace {

using namespace quarnell;

// The help window is built when help is first asked for: start-up does not wait for it, and its
// caption takes the product title.
class OnDemandHelpViewer : public HelpViewer {
  public:
    OnDemandHelpViewer(AppState& app, Shell& shell) : app_(app), shell_(shell) {}

    void showTopic(std::string_view topic) override {
        // The window is built on the first topic and kept, so later topics reuse the same window.
        if (!window_) window_ = std::make_unique<HelpWindow>(app_, shell_);
        window_->showTopic(topic);
    }

  private:
    AppState& app_;
    Shell& shell_;
    std::unique_ptr<HelpWindow> window_;
};

// Another start on this folder: the program's open main window comes to the front instead.
void bringWindowsForward() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible main windows are raised; dialogs and hidden windows are skipped.
        if (!window->isVisible() || !qobject_cast<QMainWindow*>(window)) continue;
        // Only the minimized bit is cleared, so a maximized or full-screen window keeps its state.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
}

}  // namespace

// Help, the version and usage errors are answered before Qt starts, so they need no display.
int main(int argc, char* argv[]) {
    // argv[0], the program path, is left out of the parsed arguments.
    const CommandLine commandLine = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.action) {
        case CommandLine::Action::Help:
            std::cout << CommandLine::helpText();
            return 0;
        case CommandLine::Action::Version:
            std::cout << CommandLine::versionText();
            return 0;
        case CommandLine::Action::UsageError:
            std::cerr << commandLine.usageError << '\n';
            return CommandLine::kUsageExitCode;
        case CommandLine::Action::Run:
            break;
    }
    QApplication application(argc, argv);
    QtSettingsStore settings;
    // The look is applied before any window is built, so every window opens in the saved theme.
    Theme::apply(application, LookChoice::read(settings));

    const ContentPlacement placement = ContentPlacement::choose(
        PlacementRequest::fromEnvironment(
            std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()),
            commandLine.contentFolder),
        DiskFolderProbe());
    // The writable folders are prepared before the lock file is taken in the state folder.
    placement.makeWritableFolders();
    AppState app(AppFolder(placement.content), AppFolder(placement.data),
                 AppFolder(placement.state));
    PromptMessageBoxes messages(app);
    // The lock is taken on the state folder, so two starts sharing that folder count as the same
    // program.
    SingleInstance instance(app.stateFolder);
    if (!instance.isFirst()) {
        instance.askFirstToComeForward();
        messages.inform(SingleInstance::kAlreadyRunningMessage, QtSettingsStore::kApplication,
                        PromptIcon::Information);
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::comeForwardRequested, &bringWindowsForward);
    DesktopShell desktop;
    GuardedShell shell(desktop, LinkPolicy::forApplication(app.folder), messages, app.strAppTitle);
    OnDemandHelpViewer help(app, shell);
    // Platform holds references to the locals above it, which is why they are declared before it
    // and stay alive until main returns.
    Platform platform{messages, settings, shell, help, QtTicker::factory()};

    // The exit callback ends the event loop with the given code, which application.exec() then
    // returns.
    ApplicationStart start(app, platform, [](int exitCode) { QCoreApplication::exit(exitCode); });
    // If begin fails the event loop never starts and main returns the fatal code.
    if (!start.begin()) return ApplicationStart::kFatalExitCode;
    return application.exec();
}
