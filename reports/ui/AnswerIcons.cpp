/*
 * Gives the list's three answer outcomes a shared 16-pixel state picture and a tooltip text.
 */
#include "reports/ui/AnswerIcons.h"

#include <array>

#include "util/ui/StateIcon.h"

namespace quarnell {

namespace {

constexpr int kIconSize = 16;

StateMark markOf(AnswerIcon outcome) {
    switch (outcome) {
        case AnswerIcon::Correct:
            return StateMark::Tick;
        case AnswerIcon::Attempted:
            return StateMark::Cross;
        case AnswerIcon::Unattempted:
            break;
    }
    // Unattempted, and any value outside the three outcomes, gets the ring.
    return StateMark::Ring;
}

}  // namespace

QIcon answerIcon(AnswerIcon outcome) {
    // Drawn once; every row of every list shares the three pictures.
    static const std::array<QIcon, 3> icons = {
        stateIcon(markOf(AnswerIcon::Correct), kIconSize),
        stateIcon(markOf(AnswerIcon::Attempted), kIconSize),
        stateIcon(markOf(AnswerIcon::Unattempted), kIconSize)};
    // Indexed by the enumerator's value, so the array's order must follow the values of Correct,
    // Attempted and Unattempted.
    return icons[static_cast<size_t>(outcome)];
}

QString answerIconText(AnswerIcon outcome) {
    switch (outcome) {
        case AnswerIcon::Correct:
            return QStringLiteral("Correct");
        case AnswerIcon::Attempted:
            return QStringLiteral("Attempted, not correct");
        case AnswerIcon::Unattempted:
            return QStringLiteral("Not attempted");
    }
    // Reached only by a value outside the three outcomes, which gets no text.
    return {};
}

}  // namespace quarnell
