#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

// The router console behind the simulator, one per question and shared by all its hosts. It
// knows no real command language: a track of numbered steps gives the prompt shown before each
// step, the one command it expects and the router's output after it, and every typed line is
// held against the command of the step reached.
class clsCiscoTerminal {
  public:
    // What an item writes on its `SupportedCommands` to have typed lines judged as a router
    // reads them (shortened keywords, any letter case) rather than word for word.
    static constexpr std::string_view kMatchingAttribute = "matching";
    static constexpr std::string_view kRouterMatching = "router";

    // Reads the track below the first `SupportedCommands` under the presentation and starts at
    // step 1. Steps are found by their number, so a number missing from 1..N leaves that step
    // with empty texts.
    void initialize_Terminal(pugi::xml_node presentation);

    // Judges one typed line, trimming its spaces in place. True when a step before the last was
    // typed correctly and the console moved on. The last step always answers false; a correct
    // last command is told by flagStepsOver and CorrectAnswer.
    bool ValidateData(std::string& strData);

    // Whether a typed line gives the expected command: the same words, case-sensitive, however
    // many spaces stand between them; "en" is the one abbreviation known (of "enable").
    static bool isCorrectCommand(std::string_view typed, std::string_view Second);

    // Starts the track over. CorrectAnswer stays, so a track finished before still scores.
    void Reset();

    // The item asked for router-like matching; a step whose prompt names a mode the router
    // keywords do not cover, or whose command they do not read, is still judged word for word.
    bool routerMatching() const { return routerMatching_; }
    // The prompt of the step reached, without the output of the step before.
    const std::string& currentPrompt() const { return promptOf(mySteps); }

    int16_t stepCount() const { return myStepCount; }
    // The line accepted at each step so far, index 0 for step 1.
    const std::vector<std::string>& acceptedLines() const { return myAnswers; }

    std::string CommandPrompt;   // printed after an accepted line: output, line break, next prompt
    int16_t mySteps = 1;         // the step reached, 1-based
    bool CorrectAnswer = false;  // the last step has been typed correctly
    bool flagStepsOver = false;  // the last accepted line completed the track

  private:
    const std::string& promptOf(int16_t step) const;
    const std::string& messageOf(int16_t step) const;
    // The output of a step (when it has any) above the prompt of the step that follows.
    std::string outputThenPrompt(int16_t doneStep, int16_t nextStep) const;
    bool commandMatches(std::string_view typed, int16_t step) const;

    int16_t myStepCount = 0;
    bool routerMatching_ = false;
    std::vector<std::string> myPrompts;  // index k-1 holds step k
    std::vector<std::string> myCommands;
    std::vector<std::string> myMessages;  // "|" already a line break, "^" a tab
    std::vector<std::string> myAnswers;
};

}  // namespace quarnell
