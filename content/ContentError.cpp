/*
 * Builds ContentError either from a System-file message code with a suffix or from a fixed text.
 * what() joins code and suffix, so "qe5" with suffix "X" gives "qe5X"; a fixed text appears alone.
 */
#include "content/ContentError.h"

#include <utility>

namespace quarnell {

ContentError::ContentError(std::string messageCode, std::string text, long number)
    : std::runtime_error(messageCode.empty() ? text : messageCode + text),
      messageCode_(std::move(messageCode)),
      text_(std::move(text)),
      number_(number) {}

ContentError ContentError::coded(std::string messageCode, std::string suffix) {
    return ContentError(std::move(messageCode), std::move(suffix), 0);
}

ContentError ContentError::fixed(std::string text, long number) {
    return ContentError({}, std::move(text), number);
}

}  // namespace quarnell
