/*
 * Maps the finish dialog's answer, and whether time ran out, to the runner's next step.
 */
#include "testing/FinishChoices.h"

namespace quarnell::finish_choices {

Step stepFor(int16_t msgboxResp, bool timeOver) {
    switch (msgboxResp) {
        case 0:
            return Step::SeeReport;
        case 1:
            return Step::SaveReport;
        case 2:
            return Step::Discard;
        case kKeepIndex:
            return timeOver ? Step::AskAgain : Step::KeepForLater;
        default:
            // Covers the cancelled -1 and any other value, the open-dialog 99 included.
            return timeOver ? Step::AskAgain : Step::GoOn;
    }
}

}  // namespace quarnell::finish_choices
