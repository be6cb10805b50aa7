/*
 * Opens the modal windows of the interactive question kinds over an owner widget, choosing the
 * window by the question's kind; any other kind opens nothing. Each window is a local object run
 * with exec, so it lives only until the candidate closes it. The windows opened for the question
 * itself are tagged with a property, which closeInteractiveWindows looks for; the correct-answer
 * windows carry no tag. A review question is locked before its window is built: DisableResponse
 * for the picture kinds, TerminalLock for a simulation.
 */
#include "testing/ui/InteractiveWindows.h"

#include <QDialog>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsRedHot.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/frmDragDrop.h"
#include "questions/ui/frmPictureResponse.h"
#include "questions/ui/frmRedhot.h"
#include "questions/ui/frmTextDragDrop.h"
#include "simulation/clsSimulation.h"
#include "simulation/ui/frmCiscoTerminal.h"
#include "simulation/ui/frmSimulator.h"
#include "testing/QuestionKind.h"
#include "testing/ui/frmQuestion.h"

namespace quarnell {

namespace {

// Marks the windows closeInteractiveWindows takes down when the exam ends under them.
constexpr const char* kInteractiveWindow = "interactiveWindow";

// A window that could not be filled is not shown; the question is as it was.
template <class Window, class Question>
void openFilled(AppState& app, Platform& platform, QWidget& owner, clsQuestion& question) {
    // Locking comes before construction and setParam, so the window is filled from a question that
    // already takes no response.
    if (question.mode().review) question.DisableResponse();
    Window window(app, platform, &owner);
    // This tag is what closeInteractiveWindows checks; a dialog without it is left open when the
    // exam ends.
    window.setProperty(kInteractiveWindow, true);
    // When setParam returns false, the window is destroyed here without ever being shown.
    if (window.setParam(static_cast<Question&>(question))) window.exec();
}

// A view's right click in a window over the runner opens the main window's pop-up menu.
template <class Window>
void passGuardToRunner(Window& window, QWidget& owner) {
    // qobject_cast yields null unless the owner is the runner window, so the quiz or review owners
    // get no connection.
    if (auto* runner = qobject_cast<frmQuestion*>(&owner)) {
        QObject::connect(&window, &Window::guardTriggered, runner,
                         &frmQuestion::viewGuardTriggered);
    }
}

void openSimulator(AppState& app, Platform& platform, QWidget& owner, clsSimulation& simulation) {
    // Set before frmSimulator is constructed from the simulation, so the window starts with the
    // terminal locked.
    if (simulation.mode().review) simulation.TerminalLock = true;
    frmSimulator simulator(app, platform, simulation, &owner);
    simulator.setProperty(kInteractiveWindow, true);
    passGuardToRunner(simulator, owner);
    simulator.exec();
}

}  // namespace

void openInteractiveWindow(AppState& app, Platform& platform, QWidget& owner,
                           clsQuestion& question) {
    switch (kindOf(question)) {
        case QuestionKind::HotSpot:
            openFilled<frmRedhot, clsRedHot>(app, platform, owner, question);
            break;
        case QuestionKind::DiagramDragDrop:
            openFilled<frmDragDrop, clsDragAndDrop>(app, platform, owner, question);
            break;
        case QuestionKind::TextDragDrop:
            openFilled<frmTextDragDrop, clsTextDragAndDrop>(app, platform, owner, question);
            break;
        case QuestionKind::Simulation:
            // This cast holds only while kindOf reports Simulation for clsSimulation objects
            // alone.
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
        case QuestionKind::TextDragDrop: {
            frmPictureResponse viewer(app, platform, &owner);
            // When setImageSetup returns false, no viewer is shown.
            if (viewer.setImageSetup(question.getImage())) viewer.exec();
            break;
        }
        case QuestionKind::Simulation: {
            frmCiscoTerminal terminal(platform, &owner);
            // The guard signal comes from the terminal's page view, not from the terminal window
            // itself.
            passGuardToRunner(*terminal.web(), owner);
            terminal.populate_answer(static_cast<clsSimulation&>(question).getAns());
            terminal.exec();
            break;
        }
        default:
            break;
    }
}

void closeInteractiveWindows(QWidget& owner) {
    // Only dialogs whose parent is owner itself are searched; reject closes each one without
    // accepting it.
    for (QDialog* window : owner.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (window->property(kInteractiveWindow).toBool()) window->reject();
    }
}

}  // namespace quarnell
