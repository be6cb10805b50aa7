#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/clsCCNAHost.h"
#include "simulation/clsCiscoTerminal.h"

namespace quarnell {

// One key the candidate presses in the console box.
struct ConsoleKey {
    // Arrow is Left or Right; Up and Down recall earlier lines (router matching only, else
    // they are swallowed like the other arrows).
    enum class Kind { Character, Backspace, Enter, Paste, Arrow, Up, Down, Tab };
    Kind kind = Kind::Character;
    std::string text;  // Character: what the key types (UTF-8)
};

// The simulator's console pane: turns the candidate's keys into the text of the console box, its
// lock and the line typed since the last prompt, judging each line against the router console.
// The caret always stands at the end of the text; keys never move it elsewhere.
class RouterConsole {
  public:
    static constexpr std::string_view kStartText = "Press Enter to Start";
    static constexpr std::string_view kBannerEnd = "Press RETURN to get started.";
    static constexpr std::string_view kCommandNotFound = "Command not found.";

    // What the window does after a key besides showing the new text.
    enum class Reaction {
        None,
        CommandNotFound,  // show kCommandNotFound with an error icon
        TrackComplete,    // the track is done: back to the topology, keeping the transcript
    };
    struct KeyResult {
        Reaction reaction = Reaction::None;
        bool enablesReset = false;  // the key reached an unlocked box
    };

    // The box shows kStartText and stays locked until a console is opened.
    explicit RouterConsole(clsCiscoTerminal& terminal);

    // Shows the console of a host: its transcript when it has one, else its banner, locked until
    // Enter. terminalLock (review) keeps the box locked whatever is shown.
    void open(const clsCCNAHost& host, bool terminalLock);

    KeyResult press(const ConsoleKey& key);

    const std::string& text() const { return text_; }
    size_t caret() const { return text_.size(); }
    bool locked() const { return locked_; }
    const std::string& currentLine() const { return currentLine_; }

  private:
    void typeText(std::string_view typed);
    void deleteLastCharacter();
    Reaction pressEnter();
    void startSession();
    Reaction judgeLine();
    void answerWith(std::string_view reply);
    // Router matching: what a router prints for a line it refuses (then the prompt again), or
    // nothing for a line it reads (the track then answers "Command not found.").
    std::optional<std::string> routerRefusal() const;
    void showHelp();
    void completeWord();
    void recall(int direction);
    void replaceLine(const std::string& line);

    clsCiscoTerminal& terminal_;
    std::string text_;
    std::string currentLine_;  // typed since the last prompt, as shown in the box
    bool locked_ = true;
    bool reviewLock_ = false;
    bool hostValid_ = false;
    std::vector<std::string> history_;  // lines entered in this console, oldest first
    size_t recalled_ = 0;               // the history entry shown; history_.size() for none
};

}  // namespace quarnell
