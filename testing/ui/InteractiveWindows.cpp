#include "testing/ui/InteractiveWindows.h"

#include <QString>

#include "app/AppState.h"
#include "platform/Platform.h"
#include "platform/ui/QtText.h"
#include "testing/QuestionKind.h"

namespace quarnell {

namespace {

void announceComingWindow(AppState& app, Platform& platform, const QString& windowName) {
    platform.messages.inform(toStdString(QStringLiteral("The %1 window of this question is coming "
                                                        "in the next version of %2.")
                                             .arg(windowName, toQString(app.strAppTitle))),
                             app.strAppTitle, PromptIcon::Information);
}

}  // namespace

void openInteractiveWindow(AppState& app, Platform& platform, QWidget& /*owner*/,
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
            announceComingWindow(app, platform, QStringLiteral("simulator"));
            break;
        default:
            break;
    }
}

void openCorrectAnswerWindow(AppState& app, Platform& platform, QWidget& /*owner*/,
                             clsQuestion& question) {
    switch (kindOf(question)) {
        case QuestionKind::HotSpot:
        case QuestionKind::DiagramDragDrop:
        case QuestionKind::TextDragDrop:
            announceComingWindow(app, platform, QStringLiteral("answer picture"));
            break;
        case QuestionKind::Simulation:
            announceComingWindow(app, platform, QStringLiteral("router console answer"));
            break;
        default:
            break;
    }
}

}  // namespace quarnell
