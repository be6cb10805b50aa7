#include "testing/ui/InteractiveWindows.h"

#include <QString>

#include "app/AppState.h"
#include "platform/Platform.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "simulation/clsSimulation.h"
#include "simulation/ui/frmCiscoTerminal.h"
#include "simulation/ui/frmSimulator.h"
#include "testing/QuestionKind.h"
#include "testing/ui/frmQuestion.h"

namespace quarnell {

namespace {

void announceComingWindow(AppState& app, Platform& platform, const QString& windowName) {
    platform.messages.inform(toStdString(QStringLiteral("The %1 window of this question is coming "
                                                        "in the next version of %2.")
                                             .arg(windowName, toQString(app.strAppTitle))),
                             app.strAppTitle, PromptIcon::Information);
}

// A view's right click in a window over the runner opens the main window's pop-up menu.
template <class Window>
void passGuardToRunner(Window& window, QWidget& owner) {
    if (auto* runner = qobject_cast<frmQuestion*>(&owner)) {
        QObject::connect(&window, &Window::guardTriggered, runner,
                         &frmQuestion::viewGuardTriggered);
    }
}

void openSimulator(AppState& app, Platform& platform, QWidget& owner,
                   clsSimulation& simulation) {
    if (app.bReviewMode) simulation.TerminalLock = true;
    frmSimulator simulator(app, platform, simulation, &owner);
    passGuardToRunner(simulator, owner);
    simulator.exec();
}

}  // namespace

void openInteractiveWindow(AppState& app, Platform& platform, QWidget& owner,
                           clsQuestion& question) {
    switch (kindOf(question)) {
        case QuestionKind::HotSpot:
            announceComingWindow(app, platform, QStringLiteral("Hot Spot"));
            break;
        case QuestionKind::DiagramDragDrop:
            announceComingWindow(app, platform, QStringLiteral("Drag Drop"));
            break;
        case QuestionKind::TextDragDrop:
            announceComingWindow(app, platform, QStringLiteral("Text Drag Drop"));
            break;
        case QuestionKind::Simulation:
            openSimulator(app, platform, owner, static_cast<clsSimulation&>(question));
            break;
        default:
            break;
    }
}

void openCorrectAnswerWindow(AppState& app, Platform& platform, QWidget& owner,
                             clsQuestion& question) {
    switch (kindOf(question)) {
        case QuestionKind::HotSpot:
        case QuestionKind::DiagramDragDrop:
        case QuestionKind::TextDragDrop:
            announceComingWindow(app, platform, QStringLiteral("answer picture"));
            break;
        case QuestionKind::Simulation: {
            frmCiscoTerminal terminal(platform, &owner);
            passGuardToRunner(*terminal.web(), owner);
            terminal.populate_answer(static_cast<clsSimulation&>(question).getAns());
            terminal.exec();
            break;
        }
        default:
            break;
    }
}

}  // namespace quarnell
