/*
 * Measures the time from process start to the first paint of the start page, against a floor
 * process that does the bare content load and paints a plain grid window. The parent times each
 * path by starting this same executable through std::system with a marker argument. main hands
 * that command line to runStartupPaintChild, which installs a PaintWatch and runs either the real
 * ApplicationStart or the floor window. Both windows carry the object name frmFirstScreen, so the
 * watch ends either child at its first paint, and the parent's clock covers start-up through that
 * paint.
 */
#include "StartupPaintBench.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "BankGenerator.h"
#include "BenchDesktop.h"
#include "BareContent.h"
#include "Comparison.h"
#include "ScratchFolder.h"
#include "content/AppState.h"
#include "app/ui/ApplicationStart.h"
#include "content/ContentSettings.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/QtSettingsStore.h"
#include "platform/ui/QtTicker.h"
#include "util/ui/Theme.h"

namespace quarnell::bench {

namespace {

constexpr double kTarget = 1.5;
// About as many widgets as the main window and its start page hold.
constexpr int kFloorWidgetRows = 20;
constexpr std::string_view kProgramPath = "program";
constexpr std::string_view kFloorPath = "floor";
// Exit code for every child failure: a bad command line, a failed begin, or ApplicationStart's
// failure callback. Any non-zero exit makes startChild throw.
constexpr int kChildFailed = 3;

// Ends the process as soon as the named widget has painted, without tearing anything down, so
// the parent's clock stops at the paint.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QString widgetName) : widgetName_(std::move(widgetName)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == widgetName_) {
            // A zero timer lets the paint event finish before the process ends. _Exit skips
            // destructors and exit handlers, so teardown time stays out of the measurement.
            QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
        }
        // Returning false lets every event, the paint included, still reach its widget.
        return false;
    }

  private:
    QString widgetName_;
};

int runProgram(QApplication& application, const std::filesystem::path& folder) {
    Theme::apply(application, {.appearance = quarnell::Appearance::Light});
    AppState app{AppFolder(folder)};
    FailingMessageBoxes messages;
    QtSettingsStore settings;
    DesktopShell shell;
    UnusedHelpViewer help;
    Platform platform{messages, settings, shell, help, QtTicker::factory()};
    // Any failure the start reports ends the child with kChildFailed, which the parent sees as a
    // non-zero system result.
    ApplicationStart start(app, platform, [](int) { std::_Exit(kChildFailed); });
    if (!start.begin()) return kChildFailed;
    return QApplication::exec();
}

int runFloor(const std::filesystem::path& folder) {
    // The content is loaded before the window is built, so the floor's time includes the bare
    // content work.
    const auto content = BareContent::load(folder, ContentSettings{}.contentWord);
    QWidget window;
    // Same object name as the program's start page, so PaintWatch ends this process at its first
    // paint too.
    window.setObjectName(QStringLiteral("frmFirstScreen"));
    auto* grid = new QGridLayout(&window);
    // The grid has 20 rows of a label, a radio button and a push button, 60 widgets in all.
    for (int row = 0; row < kFloorWidgetRows; ++row) {
        grid->addWidget(new QLabel(QStringLiteral("Label %1").arg(row)), row, 0);
        grid->addWidget(new QRadioButton(QStringLiteral("Choice %1").arg(row)), row, 1);
        grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(row)), row, 2);
    }
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    return QApplication::exec();
}

// Starts this program for one path and waits until it has painted and ended.
void startChild(std::string_view path, const std::filesystem::path& folder) {
    // Resolved once through Linux's /proc, so every child runs this same executable.
    static const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // The shell sets the offscreen platform for the child, and exec replaces the shell with it.
    // The folder is wrapped in single quotes so that spaces in it survive.
    const std::string command = "QT_QPA_PLATFORM=offscreen exec '" + self.string() + "' " +
                                std::string(kStartupPaintChild) + ' ' + std::string(path) + " '" +
                                folder.string() + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("the " + std::string(path) + " process did not paint");
    }
}

}  // namespace

bool runStartupPaintBench(const std::string& label, const std::filesystem::path& folder,
                          int rounds, std::ostream& out) {
    const auto timed = [&](std::string_view path) -> TimedStep {
        // Captures the path by value and the folder by reference. It returns an empty pointer
        // because nothing has to outlive the child process.
        return [path, &folder] {
            startChild(path, folder);
            return std::shared_ptr<void>();
        };
    };
    const Comparison comparison =
        compareTimes("start page painted, " + label, rounds, kTarget, timed(kProgramPath),
                     timed(kFloorPath));
    out << comparison << std::endl;
    return comparison.met();
}

bool runStartupPaintBench(int itemCount, int rounds, std::ostream& out) {
    ScratchFolder scratch;
    BankGenerator(itemCount).write(scratch.path());
    return runStartupPaintBench(std::to_string(itemCount) + " items", scratch.path(), rounds, out);
}

int runStartupPaintChild(int argc, char** argv) {
    // Expects argv[1] to be the marker, argv[2] the path and argv[3] the folder.
    if (argc != 4) return kChildFailed;
    const std::string_view path = argv[2];
    const std::filesystem::path folder = argv[3];
    QApplication application(argc, argv);
    PaintWatch watch(QStringLiteral("frmFirstScreen"));
    // Installed on the application, the filter sees the events of every object, whichever window
    // the path builds.
    application.installEventFilter(&watch);
    if (path == kProgramPath) return runProgram(application, folder);
    if (path == kFloorPath) return runFloor(folder);
    return kChildFailed;
}

}  // namespace quarnell::bench
