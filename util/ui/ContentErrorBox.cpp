/*
 * Turns a content error into message-box text, looking up its code in the System catalogue, and
 * shows it.
 */
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

std::string contentErrorText(const SystemCatalogue& system, const ContentError& error) {
    if (error.messageCode().empty()) return error.text();
    // The catalogue's message and the error's text are joined with no separator between them.
    return system.message(error.messageCode()) + error.text();
}

void showContentError(MessageBoxes& boxes, const SystemCatalogue& system, std::string_view title,
                      const ContentError& error) {
    const PromptIcon icon = error.messageCode() == "qe5" ? PromptIcon::None : PromptIcon::Error;
    boxes.inform(contentErrorText(system, error), title, icon);
}

}  // namespace quarnell
