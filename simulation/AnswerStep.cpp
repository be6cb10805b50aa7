/*
 * Joins a simulation's answer steps into one CRLF-separated text in step order, then applies the
 * "|" and "^" substitutions to the whole text, so markers in prompts and commands are converted
 * too.
 */
#include "simulation/AnswerStep.h"

#include "util/XmlText.h"

namespace quarnell {

std::string correctAnswerText(const std::vector<AnswerStep>& steps) {
    constexpr std::string_view kLineBreak = "\r\n";
    std::string text;
    for (const AnswerStep& step : steps) {
        text.append(step.prompt).append(step.command).append(kLineBreak);
        if (!step.message.empty()) {
            text.append(replaceAll(step.message, "    ", "")).append(kLineBreak);
        }
    }
    return replaceAll(replaceAll(std::move(text), "|", kLineBreak), "^", "\t");
}

}  // namespace quarnell
