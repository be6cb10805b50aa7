#pragma once

#include <string>
#include <string_view>

#include "content/ContentError.h"
#include "content/SystemCatalogue.h"
#include "platform/MessageBoxes.h"

namespace quarnell {

// The text of a content error: the System file's message of its code followed by the suffix, or
// its fixed text as it is.
std::string contentErrorText(const SystemCatalogue& system, const ContentError& error);

// Shows the error in a message box with that title: an error icon, except for "qe5" (an item
// whose type has no question class), which is shown without one.
void showContentError(MessageBoxes& boxes, const SystemCatalogue& system, std::string_view title,
                      const ContentError& error);

}  // namespace quarnell
