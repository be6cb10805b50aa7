#pragma once

#include <string>
#include <vector>

namespace quarnell {

// One step of a simulation's command track as the correct-answer view shows it.
struct AnswerStep {
    std::string prompt;   // the step's second attribute, whatever its name (the prompt)
    std::string command;  // the command expected
    std::string message;  // the router's output, "|" and "^" still as written in the item
};

// The text of the correct-answer view: each step's prompt and command on a line, followed by
// its output (without runs of four spaces) on the next line when it has any; "|" and "^" of the
// whole text become line breaks and tabs.
std::string correctAnswerText(const std::vector<AnswerStep>& steps);

}  // namespace quarnell
