/*
 * Ends the process at the first message box a measured path shows: the text goes to standard error
 * and the exit status is kChildFailed.
 */
#include "BenchPlatform.h"

#include <cstdlib>
#include <iostream>

namespace quarnell::bench {

namespace {

[[noreturn]] void fail(std::string_view text) {
    std::cerr << "the measured path showed: " << text << '\n';
    // _Exit skips destructors and atexit handlers and ends the process with this status at once.
    std::_Exit(FailingMessageBoxes::kChildFailed);
}

}  // namespace

void FailingMessageBoxes::inform(std::string_view text, std::string_view, PromptIcon) {
    fail(text);
}

int FailingMessageBoxes::ask(std::string_view text, std::string_view, PromptIcon) {
    fail(text);
}

}  // namespace quarnell::bench
