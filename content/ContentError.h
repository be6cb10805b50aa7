#pragma once

#include <stdexcept>
#include <string>

namespace quarnell {

// A content file or input that cannot be used. The core never shows a window: the caller turns
// this into the message box the situation calls for. Either a message code of the System file
// ("qe1", "qe5", ...) with an optional suffix, or a fixed text (optionally with an error number).
class ContentError : public std::runtime_error {
public:
    static ContentError coded(std::string messageCode, std::string suffix = {});
    static ContentError fixed(std::string text, long number = 0);

    // The System file's message code, or empty for a fixed text.
    const std::string& messageCode() const { return messageCode_; }
    // Text shown after the coded message (the item type of "qe5"), or the whole fixed text.
    const std::string& text() const { return text_; }
    long number() const { return number_; }

private:
    ContentError(std::string messageCode, std::string text, long number);

    std::string messageCode_;
    std::string text_;
    long number_ = 0;
};

}  // namespace quarnell
