#include "testing/ui/InteractiveWindows.h"

#include <QDialog>
#include <QString>

#include "app/AppState.h"
#include "platform/Platform.h"
#include "platform/ui/QtText.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsRedHot.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/frmDragDrop.h"
#include "questions/ui/frmPictureResponse.h"
#include "questions/ui/frmRedhot.h"
#include "questions/ui/frmTextDragDrop.h"
#include "testing/QuestionKind.h"

namespace quarnell {

namespace {

// Marks the windows closeInteractiveWindows takes down when the exam ends under them.
constexpr const char* kInteractiveWindow = "interactiveWindow";

void announceComingWindow(AppState& app, Platform& platform, const QString& windowName) {
    platform.messages.inform(toStdString(QStringLiteral("The %1 window of this question is coming "
                                                        "in the next version of %2.")
                                             .arg(windowName, toQString(app.strAppTitle))),
                             app.strAppTitle, PromptIcon::Information);
}

// A window that could not be filled is not shown; the question is as it was.
template <class Window, class Question>
void openFilled(AppState& app, Platform& platform, QWidget& owner, clsQuestion& question) {
    if (app.bReviewMode) question.DisableResponse();
    Window window(app, platform, &owner);
    window.setProperty(kInteractiveWindow, true);
    if (window.setParam(static_cast<Question&>(question))) window.exec();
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
            announceComingWindow(app, platform, QStringLiteral("simulator"));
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
            if (viewer.setImageSetup(question.getImage())) viewer.exec();
            break;
        }
        case QuestionKind::Simulation:
            announceComingWindow(app, platform, QStringLiteral("router console answer"));
            break;
        default:
            break;
    }
}

void closeInteractiveWindows(QWidget& owner) {
    for (QDialog* window : owner.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (window->property(kInteractiveWindow).toBool()) window->reject();
    }
}

}  // namespace quarnell
