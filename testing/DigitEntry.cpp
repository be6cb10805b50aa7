/*
 * Decides which keys a digits-only entry box takes, measuring the text without its surrounding
 * blanks.
 */
#include "testing/DigitEntry.h"

#include "util/MarkNumbers.h"
#include "util/TextTrim.h"

namespace quarnell {

bool acceptsDigitKey(std::string_view boxText, char key, std::optional<size_t> maxChars) {
    if (key == kBackspace) return true;
    if (key < '0' || key > '9') return false;
    // Without a limit, every digit passes.
    return !maxChars || trimSpaces(boxText).size() < *maxChars;
}

}  // namespace quarnell
