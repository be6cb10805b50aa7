#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell {

// What a router makes of a typed line in one mode.
struct CommandParse {
    enum class Outcome { Empty, Complete, Ambiguous, Incomplete, Invalid };
    Outcome outcome = Outcome::Empty;
    // Complete: the keywords written in full, the arguments as typed (an interface as its full
    // type name followed by its number).
    std::vector<std::string> words;
    // Invalid: the column of the word the router refuses, counted in the line as typed.
    size_t errorColumn = 0;
};

// The keywords a router accepts in one mode (user exec, privileged exec, global configuration,
// interface, line, router and DHCP pool), as a tree: a keyword may be shortened to any prefix
// that no other keyword allowed at that point shares, in any letter case; arguments (names,
// passwords, addresses, numbers, the rest of a line) stand as typed.
class CommandTree {
  public:
    // The tree of the mode a prompt shows ("R1>", "R1#", "R1(config)#", "R1(config-if)#", ...),
    // or nullptr for a mode it does not know.
    static const CommandTree* forPrompt(std::string_view prompt);

    CommandParse parse(std::string_view line) const;

    // "?" typed after the line. After a space (or on an empty line): what may come next, with
    // "<cr>" when the line can end there. Right after a partial word: the keywords it can
    // complete to. Nothing when the line before goes wrong.
    std::vector<std::string> help(std::string_view line) const;

    // Tab: the line with its last word completed to the one keyword it can stand for and a
    // space after it, or nothing when it stands for none or several.
    std::optional<std::string> complete(std::string_view line) const;

    // The mode's commands, one syntax a line: keywords in lower case, arguments as WORD (one
    // word), LINE (the rest of the line), A.B.C.D, INTERFACE or a number range like <0-15>.
    explicit CommandTree(const std::vector<std::string_view>& syntaxes);

  private:
    enum class Kind { Keyword, Word, Line, Address, Number, Interface };
    struct Node {
        std::string label;  // the keyword, or the argument's form
        Kind kind = Kind::Keyword;
        bool canEnd = false;
        std::vector<Node> children;
    };
    struct Walk;

    void add(std::string_view syntax);
    Walk walk(std::string_view line, bool lastWordPartial) const;

    Node root_;
};

}  // namespace quarnell
