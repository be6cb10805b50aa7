#include "simulation/RouterConsole.h"

#include <algorithm>

#include "simulation/CommandTree.h"
#include "util/TextTrim.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The banner breaks after the first sentence: the full stop and the character after it end the
// first line, an empty line follows. A banner without a full stop is shown whole.
std::string bannerText(std::string_view banner) {
    std::string shown(banner);
    if (const size_t stop = banner.find('.'); stop != std::string_view::npos) {
        size_t split = std::min(stop + 2, banner.size());
        while (split < banner.size() && isContinuationByte(banner[split])) ++split;
        shown =
            std::string(banner.substr(0, split)) + "\r\n\r\n" + std::string(banner.substr(split));
    }
    return replaceAll(replaceAll(std::move(shown), "^", "\t"), "|", kLineBreak);
}

// A transcript read back from a saved answer has lost its carriage returns.
std::string transcriptText(std::string transcript) {
    if (transcript.find(kLineBreak) != std::string::npos) return transcript;
    return replaceAll(std::move(transcript), "\n", kLineBreak);
}

// Control characters (Ctrl+letter, tab, escape) type nothing into the console.
bool isTypable(std::string_view typed) {
    return !typed.empty() && std::none_of(typed.begin(), typed.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Drops the last character, all bytes of it.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && isContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

RouterConsole::RouterConsole(clsCiscoTerminal& terminal) : terminal_(terminal), text_(kStartText) {}

void RouterConsole::open(const clsCCNAHost& host, bool terminalLock) {
    reviewLock_ = terminalLock;
    hostValid_ = host.ValidTerminal;
    if (!host.myTerminalState.empty()) {
        text_ = transcriptText(host.myTerminalState);
        locked_ = terminalLock;
    } else {
        text_ = bannerText(host.TerminalPrompt);
        locked_ = true;
    }
    // The line typed so far belongs to this box only while the box still ends with it.
    if (!endsWith(text_, currentLine_)) currentLine_.clear();
}

RouterConsole::KeyResult RouterConsole::press(const ConsoleKey& key) {
    // Arrow keys never reach the box (Up and Down recall lines under router matching); any
    // other key reaching an unlocked box enables Reset.
    const bool routerKeys = terminal_.routerMatching() && !locked_;
    if (key.kind == ConsoleKey::Kind::Arrow) return {};
    if (key.kind == ConsoleKey::Kind::Up || key.kind == ConsoleKey::Kind::Down) {
        if (routerKeys) recall(key.kind == ConsoleKey::Kind::Up ? -1 : 1);
        return {};
    }
    KeyResult result{Reaction::None, !locked_};
    switch (key.kind) {
        case ConsoleKey::Kind::Character:
            if (routerKeys && key.text == "?") {
                showHelp();
            } else {
                typeText(key.text);
            }
            break;
        case ConsoleKey::Kind::Tab:
            if (routerKeys) completeWord();
            break;
        case ConsoleKey::Kind::Backspace:
            deleteLastCharacter();
            break;
        case ConsoleKey::Kind::Enter:
            result.reaction = pressEnter();
            break;
        case ConsoleKey::Kind::Paste:  // pasting is refused: commands are typed
        case ConsoleKey::Kind::Arrow:
        case ConsoleKey::Kind::Up:
        case ConsoleKey::Kind::Down:
            break;
    }
    return result;
}

void RouterConsole::typeText(std::string_view typed) {
    if (locked_ || !isTypable(typed)) return;
    currentLine_ += typed;
    text_ += typed;
}

void RouterConsole::deleteLastCharacter() {
    if (locked_ || currentLine_.empty()) return;
    dropLastCharacter(currentLine_);
    dropLastCharacter(text_);
}

RouterConsole::Reaction RouterConsole::pressEnter() {
    if (endsWith(text_, kBannerEnd)) {
        startSession();
        return Reaction::None;
    }
    if (locked_) return Reaction::None;
    if (currentLine_ == "show ?") {
        answerWith("This is the dummy for show ?");
        return Reaction::None;
    }
    if (currentLine_ == "?") {
        answerWith("This is the dummy for ?");
        return Reaction::None;
    }
    if (currentLine_ == "disable") {
        // Leaving privileged mode: the prompt ending in "#" is shown ending in ">", and the
        // track starts over.
        const std::string& prompt = terminal_.CommandPrompt;
        text_.append(kLineBreak).append(prompt, 0, prompt.empty() ? 0 : prompt.size() - 1);
        text_ += '>';
        currentLine_.clear();
        terminal_.Reset();
        return Reaction::None;
    }
    return judgeLine();
}

void RouterConsole::startSession() {
    if (hostValid_) {
        text_.append("\r\n\r\n").append(terminal_.CommandPrompt);
        locked_ = reviewLock_;
    } else {
        text_.append("\r\n\r\nUser Access Verification\r\n\r\n\r\nPassword:");
        locked_ = true;
    }
    currentLine_.clear();
}

// The box keeps a line that is not accepted, as typed, so that Backspace can correct it. Under
// router matching a line the router itself refuses is answered in the box, as a router does.
RouterConsole::Reaction RouterConsole::judgeLine() {
    std::string line = currentLine_;
    if (terminal_.routerMatching() && !trimSpaces(line).empty()) {
        history_.push_back(std::string(trimSpaces(line)));
    }
    recalled_ = history_.size();
    if (terminal_.ValidateData(line)) {
        text_.append(kLineBreak).append(terminal_.CommandPrompt);
        currentLine_.clear();
        return Reaction::None;
    }
    if (terminal_.flagStepsOver) return Reaction::TrackComplete;
    if (const std::optional<std::string> refusal = routerRefusal()) {
        text_.append(*refusal).append(terminal_.currentPrompt());
        currentLine_.clear();
        return Reaction::None;
    }
    return Reaction::CommandNotFound;
}

std::optional<std::string> RouterConsole::routerRefusal() const {
    const CommandTree* tree =
        terminal_.routerMatching() ? CommandTree::forPrompt(terminal_.currentPrompt()) : nullptr;
    if (!tree) return std::nullopt;
    const CommandParse parse = tree->parse(currentLine_);
    switch (parse.outcome) {
        case CommandParse::Outcome::Empty:
            return std::string(kLineBreak);
        case CommandParse::Outcome::Ambiguous:
            return "\r\n% Ambiguous command:  \"" + std::string(trimSpaces(currentLine_)) +
                   "\"\r\n";
        case CommandParse::Outcome::Incomplete:
            return std::string("\r\n% Incomplete command.\r\n\r\n");
        case CommandParse::Outcome::Invalid:
            return "\r\n" + std::string(terminal_.currentPrompt().size() + parse.errorColumn, ' ') +
                   "^\r\n% Invalid input detected at '^' marker.\r\n\r\n";
        case CommandParse::Outcome::Complete:
            break;
    }
    return std::nullopt;
}

// "?" lists what may be typed at this point, then shows the prompt and the line again.
void RouterConsole::showHelp() {
    const CommandTree* tree = CommandTree::forPrompt(terminal_.currentPrompt());
    text_.append("?").append(kLineBreak);
    const bool afterSpace = currentLine_.empty() || currentLine_.back() == ' ';
    const std::vector<std::string> entries =
        tree ? tree->help(currentLine_) : std::vector<std::string>();
    if (entries.empty()) {
        text_.append("% Unrecognized command").append(kLineBreak);
    } else if (afterSpace) {
        for (const std::string& entry : entries) {
            text_.append("  ").append(entry).append(kLineBreak);
        }
    } else {
        for (const std::string& entry : entries) text_.append(entry).append("  ");
        text_.append(kLineBreak);
    }
    text_.append(kLineBreak).append(terminal_.currentPrompt()).append(currentLine_);
}

void RouterConsole::completeWord() {
    const CommandTree* tree = CommandTree::forPrompt(terminal_.currentPrompt());
    if (const std::optional<std::string> completed =
            tree ? tree->complete(currentLine_) : std::nullopt) {
        replaceLine(*completed);
    }
}

// Up (-1) and Down (+1) walk through the lines entered before; past the newest the line is
// empty again.
void RouterConsole::recall(int direction) {
    if (direction < 0 && recalled_ == 0) return;
    if (direction > 0 && recalled_ >= history_.size()) return;
    recalled_ = direction < 0 ? recalled_ - 1 : recalled_ + 1;
    replaceLine(recalled_ < history_.size() ? history_[recalled_] : std::string());
}

void RouterConsole::replaceLine(const std::string& line) {
    text_.resize(text_.size() - currentLine_.size());
    currentLine_ = line;
    text_ += line;
}

void RouterConsole::answerWith(std::string_view reply) {
    text_.append(kLineBreak).append(reply).append(kLineBreak).append(terminal_.CommandPrompt);
    currentLine_.clear();
}

}  // namespace quarnell
