/*
 * Checks and assists router command lines typed in a simulation. Each mode's syntax strings are
 * split on spaces and merged into one prefix tree whose nodes are keywords or placeholders (WORD,
 * LINE, A.B.C.D, INTERFACE and <a-b> numbers), and forPrompt picks a mode's tree from the prompt's
 * suffix. walk moves a typed line down that tree, matching keywords by case-insensitive prefix
 * before it tries placeholders in a fixed order. parse, help and complete each run one walk and
 * read the node it ends on. The trees are function-local statics built on the first forPrompt call
 * and only read afterwards.
 */
#include "simulation/CommandTree.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quarnell {

namespace {

// One word of a typed line and the column it starts at.
struct Token {
    std::string_view text;
    // Byte offset of the word's first character in the line; it becomes the error column of a
    // failed parse and, for the last word, the point where complete cuts the line.
    size_t column;
};

// Splits on single spaces and drops the empty pieces between runs of them, so every token is
// non-empty and keeps its own column: "show  ip" gives "show" at 0 and "ip" at 6. Only the space
// character separates words; a tab stays inside a word.
std::vector<Token> tokensOf(std::string_view line) {
    std::vector<Token> tokens;
    size_t start = 0;
    while (start < line.size()) {
        // find returns npos after the last space; clamping it to the size makes the final word end
        // at the line's end and lets the loop stop after it.
        const size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) tokens.push_back({line.substr(start, end - start), start});
        start = end + 1;
    }
    return tokens;
}

// Each byte goes through unsigned char before std::tolower, because passing a negative char value
// to it is undefined.
std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Case-insensitive prefix test; an empty prefix matches every text, which lets help and
// interfaceTypesStartingWith list all choices when nothing of the word is typed yet.
bool startsWithFolded(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() &&
           lowered(text.substr(0, prefix.size())) == lowered(prefix);
}

// True only for a non-empty run of ASCII digits, so "-1", "+5" and "" all fail.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool isAddress(std::string_view text) {
    int parts = 0;
    size_t start = 0;
    // The test uses <= so that a text ending in a dot still yields its final empty group, which
    // then fails: "10.0.0.1." is refused.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('.', start), text.size());
        if (!allDigits(text.substr(start, end - start))) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

// Canonical interface names; their order here is the order in which help lists them.
constexpr std::array<std::string_view, 9> kInterfaceTypes = {
    "GigabitEthernet", "FastEthernet", "Ethernet",          "Serial", "Loopback", "Vlan",
    "Tunnel",          "Port-channel", "TenGigabitEthernet"};

// Case-insensitive prefix match against the names: "e" gives only Ethernet, "t" gives Tunnel and
// TenGigabitEthernet (which walk treats as ambiguous), and "" gives all nine. A name spelled out
// in full is returned alone.
std::vector<std::string_view> interfaceTypesStartingWith(std::string_view prefix) {
    std::vector<std::string_view> types;
    for (const std::string_view type : kInterfaceTypes) {
        // Returning here drops any prefix matches already collected in types.
        if (lowered(type) == lowered(prefix)) return {type};
        if (startsWithFolded(type, prefix)) types.push_back(type);
    }
    return types;
}

// The number part of an interface: slot, port, subinterface ("0/1", "0/0.10", "1").
bool isInterfaceNumber(std::string_view text) {
    // The number must start with a digit, so "/1" or ".10" alone fail; the rest may mix digits
    // with '/', '.' and ':'.
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || c == '/' || c == '.' || c == ':';
           });
}

// The commands of each mode, with the neighbours that make short prefixes ambiguous.
const std::vector<std::string_view> kShowCommands = {"show running-config",
                                                     "show startup-config",
                                                     "show version",
                                                     "show clock",
                                                     "show history",
                                                     "show users",
                                                     "show flash",
                                                     "show arp",
                                                     "show ip interface",
                                                     "show ip interface brief",
                                                     "show ip interface INTERFACE",
                                                     "show ip route",
                                                     "show ip protocols",
                                                     "show ip ospf neighbor",
                                                     "show ip ospf interface",
                                                     "show ip dhcp binding",
                                                     "show ip dhcp pool",
                                                     "show ip nat translations",
                                                     "show ip nat statistics",
                                                     "show ntp associations",
                                                     "show ntp status",
                                                     "show logging",
                                                     "show ip ssh",
                                                     "show interfaces",
                                                     "show interfaces INTERFACE",
                                                     "show vlan brief",
                                                     "show cdp neighbors",
                                                     "show access-lists",
                                                     "show ssh",
                                                     "show controllers INTERFACE"};

// Appends the show commands to a mode's own list, so user and privileged exec each carry the whole
// show set.
std::vector<std::string_view> withShow(std::vector<std::string_view> commands) {
    commands.insert(commands.end(), kShowCommands.begin(), kShowCommands.end());
    return commands;
}

// User exec, chosen for prompts that end in '>' and contain no '('.
const std::vector<std::string_view> kUserExec =
    withShow({"enable", "disable", "exit", "logout", "connect WORD", "ping WORD", "telnet WORD",
              "traceroute WORD", "terminal length <0-512>", "terminal monitor"});

// Privileged exec: the user-exec commands again plus configuration, copy, clear, debug and file
// commands; the two lists build separate trees, so each must name all of its own commands.
const std::vector<std::string_view> kPrivilegedExec =
    withShow({"enable",
              "disable",
              "exit",
              "logout",
              "connect WORD",
              "ping WORD",
              "telnet WORD",
              "traceroute WORD",
              "terminal length <0-512>",
              "terminal monitor",
              "configure terminal",
              "configure memory",
              "configure network",
              "copy running-config startup-config",
              "copy startup-config running-config",
              "copy running-config tftp",
              "clock set LINE",
              "clear counters",
              "clear arp-cache",
              "clear ip route WORD",
              "debug ip packet",
              "debug ip ospf events",
              "undebug all",
              "erase startup-config",
              "reload",
              "write memory",
              "write erase",
              "dir",
              "delete WORD"});

// Global configuration. Keyword siblings such as "ip" and "ipv6" rely on walk's rule that a word
// typed out in full beats the longer keywords it begins.
const std::vector<std::string_view> kGlobalConfiguration = {
    "hostname WORD",
    "enable secret WORD",
    "enable password WORD",
    "service password-encryption",
    "service timestamps",
    "no service password-encryption",
    "banner motd LINE",
    "banner login LINE",
    "interface INTERFACE",
    "line vty <0-15>",
    "line vty <0-15> <0-15>",
    "line console <0-0>",
    "line aux <0-0>",
    "router ospf <1-65535>",
    "router rip",
    "router eigrp <1-65535>",
    "ip route A.B.C.D A.B.C.D A.B.C.D",
    "ip route A.B.C.D A.B.C.D INTERFACE",
    "ip route A.B.C.D A.B.C.D A.B.C.D <1-255>",
    "ip route A.B.C.D A.B.C.D INTERFACE <1-255>",
    "ip route A.B.C.D A.B.C.D INTERFACE A.B.C.D",
    "ip route A.B.C.D A.B.C.D INTERFACE A.B.C.D <1-255>",
    "ipv6 unicast-routing",
    "ipv6 route WORD WORD",
    "ipv6 route WORD WORD <1-254>",
    "ipv6 route WORD INTERFACE",
    "ipv6 route WORD INTERFACE WORD",
    "ipv6 route WORD INTERFACE WORD <1-254>",
    "ip domain-name WORD",
    "ip domain-lookup",
    "no ip domain-lookup",
    "ip dhcp pool WORD",
    "ip dhcp excluded-address A.B.C.D",
    "ip dhcp excluded-address A.B.C.D A.B.C.D",
    "ip nat inside source list <1-2699> interface INTERFACE overload",
    "ip nat inside source list <1-2699> pool WORD",
    "ip nat inside source list <1-2699> pool WORD overload",
    "ip nat inside source static A.B.C.D A.B.C.D",
    "ip nat pool WORD A.B.C.D A.B.C.D netmask A.B.C.D",
    "ip nat pool WORD A.B.C.D A.B.C.D prefix-length <1-32>",
    "ntp server A.B.C.D",
    "ntp server A.B.C.D prefer",
    "ntp master",
    "ntp master <1-15>",
    "ip ssh version <1-2>",
    "ip name-server A.B.C.D",
    "ip routing",
    "ip default-gateway A.B.C.D",
    "username WORD secret WORD",
    "username WORD password WORD",
    "username WORD privilege <0-15> secret WORD",
    "crypto key generate rsa",
    "crypto key generate rsa modulus <360-4096>",
    "access-list <1-2699> permit LINE",
    "access-list <1-2699> deny LINE",
    "vlan <1-4094>",
    "cdp run",
    "no cdp run",
    "end",
    "exit",
    "do LINE"};

// Interface configuration, shared by the config-if and config-subif prompts. Under "area" a Number
// and an Address sit side by side; walk tells them apart by trying Number first.
const std::vector<std::string_view> kInterfaceConfiguration = {"ip address A.B.C.D A.B.C.D",
                                                               "ip address dhcp",
                                                               "no ip address",
                                                               "ip helper-address A.B.C.D",
                                                               "ip nat inside",
                                                               "ip nat outside",
                                                               "ip ospf cost <1-65535>",
                                                               "ip ospf network point-to-point",
                                                               "ip ospf network broadcast",
                                                               "ip ospf priority <0-255>",
                                                               "ip ospf <1-65535> area <0-4294967295>",
                                                               "ip ospf <1-65535> area A.B.C.D",
                                                               "ip ospf hello-interval <1-65535>",
                                                               "ip ospf dead-interval <1-65535>",
                                                               "ip access-group WORD in",
                                                               "ip access-group WORD out",
                                                               "shutdown",
                                                               "no shutdown",
                                                               "description LINE",
                                                               "duplex full",
                                                               "duplex half",
                                                               "duplex auto",
                                                               "speed <10-10000>",
                                                               "speed auto",
                                                               "switchport mode access",
                                                               "switchport mode trunk",
                                                               "switchport access vlan <1-4094>",
                                                               "encapsulation dot1Q <1-4094>",
                                                               "clock rate <300-4000000>",
                                                               "bandwidth <1-10000000>",
                                                               "cdp enable",
                                                               "no cdp enable",
                                                               "interface INTERFACE",
                                                               "end",
                                                               "exit",
                                                               "do LINE"};

// Line configuration; "exec-timeout <0-35791>" may end at its number or go on to a second number,
// because add marks that inner node endable.
const std::vector<std::string_view> kLineConfiguration = {"password WORD",
                                                          "login",
                                                          "login local",
                                                          "no login",
                                                          "transport input ssh",
                                                          "transport input telnet",
                                                          "transport input all",
                                                          "transport input none",
                                                          "exec-timeout <0-35791>",
                                                          "exec-timeout <0-35791> <0-2147483>",
                                                          "logging synchronous",
                                                          "access-class WORD in",
                                                          "history size <0-256>",
                                                          "line vty <0-15>",
                                                          "line vty <0-15> <0-15>",
                                                          "line console <0-0>",
                                                          "end",
                                                          "exit",
                                                          "do LINE"};

// Routing-process configuration; "passive-interface default" can sit beside "passive-interface
// INTERFACE" because walk matches keywords before placeholders.
const std::vector<std::string_view> kRouterConfiguration = {
    "network A.B.C.D",
    "network A.B.C.D A.B.C.D",
    "network A.B.C.D A.B.C.D area <0-4294967295>",
    "network A.B.C.D A.B.C.D area A.B.C.D",
    "router-id A.B.C.D",
    "passive-interface INTERFACE",
    "passive-interface default",
    "no passive-interface INTERFACE",
    "default-information originate",
    "auto-cost reference-bandwidth <1-4294967>",
    "version <1-2>",
    "auto-summary",
    "no auto-summary",
    "redistribute static",
    "redistribute connected",
    "end",
    "exit",
    "do LINE"};

// DHCP pool configuration, chosen for prompts ending in "(dhcp-config)#".
const std::vector<std::string_view> kDhcpPoolConfiguration = {"network A.B.C.D",
                                                              "network A.B.C.D A.B.C.D",
                                                              "default-router A.B.C.D",
                                                              "dns-server A.B.C.D",
                                                              "domain-name WORD",
                                                              "lease <0-365>",
                                                              "end",
                                                              "exit",
                                                              "do LINE"};

// Exact, case-sensitive suffix test used on prompts.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// Where a line has led through the tree.
struct CommandTree::Walk {
    // Node reached after the last fully matched word; it points into the tree's nodes, so the tree
    // must outlive the walk.
    const Node* at = nullptr;
    CommandParse parse;
    bool failed = false;       // ambiguous, incomplete or refused before the end
    // A view into the caller's line, so it is only valid while that line lives.
    std::string_view partial;  // the last word, when it was left for completion
    size_t partialColumn = 0;
};

// Builds the tree by adding each syntax in list order; sibling order, and so the order help lists
// siblings in, follows first appearance.
CommandTree::CommandTree(const std::vector<std::string_view>& syntaxes) {
    for (const std::string_view syntax : syntaxes) add(syntax);
}

void CommandTree::add(std::string_view syntax) {
    Node* at = &root_;
    for (const Token& token : tokensOf(syntax)) {
        const std::string_view word = token.text;
        // Placeholders are recognised by their exact spelling, and any word starting with '<' is a
        // Number whatever its range; front() is safe because tokens are never empty.
        Kind kind = Kind::Keyword;
        if (word == "WORD")
            kind = Kind::Word;
        else if (word == "LINE")
            kind = Kind::Line;
        else if (word == "A.B.C.D")
            kind = Kind::Address;
        else if (word == "INTERFACE")
            kind = Kind::Interface;
        else if (word.front() == '<')
            kind = Kind::Number;
        // Words with the same label, compared exactly, share one node, so common beginnings merge.
        // walk uses only the first child of each placeholder kind, so a node should hold at most
        // one placeholder of any kind.
        auto child = std::find_if(at->children.begin(), at->children.end(),
                                  [word](const Node& node) { return node.label == word; });
        if (child == at->children.end()) {
            at->children.push_back({std::string(word), kind, false, {}});
            // push_back may move the vector's elements, so the iterator is taken again after it;
            // at itself lies in the parent's vector, which this step does not grow.
            child = std::prev(at->children.end());
        }
        at = &*child;
    }
    // Only the node of the last word is marked as able to end a command; a syntax that is the
    // start of another, as "show ip interface" is of "show ip interface brief", makes an inner
    // node endable.
    at->canEnd = true;
}

// Each mode's tree is built once, on the first call, and shared by all later calls; a prompt with
// no known mode gives nullptr.
const CommandTree* CommandTree::forPrompt(std::string_view prompt) {
    static const CommandTree userExec(kUserExec);
    static const CommandTree privilegedExec(kPrivilegedExec);
    static const CommandTree global(kGlobalConfiguration);
    static const CommandTree interface(kInterfaceConfiguration);
    static const CommandTree line(kLineConfiguration);
    static const CommandTree router(kRouterConfiguration);
    static const CommandTree dhcpPool(kDhcpPoolConfiguration);
    // Configuration suffixes are tested first because they also end in '#': "R1(config-if)#" gives
    // the interface tree, "R1#" privileged exec and "R1>" user exec.
    if (endsWith(prompt, "(config)#")) return &global;
    if (endsWith(prompt, "(config-if)#") || endsWith(prompt, "(config-subif)#")) return &interface;
    if (endsWith(prompt, "(config-line)#")) return &line;
    if (endsWith(prompt, "(config-router)#")) return &router;
    if (endsWith(prompt, "(dhcp-config)#")) return &dhcpPool;
    // Any other parenthesised mode has no tree here and must not fall through to the
    // privileged-exec test.
    if (prompt.find('(') != std::string_view::npos) return nullptr;
    if (endsWith(prompt, "#")) return &privilegedExec;
    if (endsWith(prompt, ">")) return &userExec;
    return nullptr;
}

// Moves down the tree one typed word at a time. With lastWordPartial the final word is not matched
// but kept as partial, so help and complete can judge it against the children of the node reached.
CommandTree::Walk CommandTree::walk(std::string_view line, bool lastWordPartial) const {
    Walk walk;
    walk.at = &root_;
    std::vector<Token> tokens = tokensOf(line);
    if (lastWordPartial && !tokens.empty()) {
        walk.partial = tokens.back().text;
        walk.partialColumn = tokens.back().column;
        tokens.pop_back();
    }
    // Every failure ends the walk with the words cleared, so a failed parse carries only its
    // outcome and the column of the word at fault.
    const auto fail = [&walk](CommandParse::Outcome outcome, size_t column) {
        walk.parse.outcome = outcome;
        walk.parse.errorColumn = column;
        walk.parse.words.clear();
        walk.failed = true;
        return walk;
    };
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        const std::vector<Node>& children = walk.at->children;
        std::vector<const Node*> keywords;
        for (const Node& child : children) {
            // Collects the keyword children whose labels start, ignoring case, with the typed
            // word; one of exactly the typed length wins outright, so "ip" in global configuration
            // picks "ip" over "ipv6".
            if (child.kind != Kind::Keyword || !startsWithFolded(child.label, token.text)) continue;
            if (child.label.size() == token.text.size()) {
                keywords = {&child};
                break;
            }
            keywords.push_back(&child);
        }
        // Two or more candidates with no exact match is ambiguous: "en" in global configuration
        // matches both enable and end.
        if (keywords.size() > 1) return fail(CommandParse::Outcome::Ambiguous, token.column);
        // A matching keyword is taken before any placeholder at the same node, so a word that
        // begins a keyword never reaches the placeholders there.
        if (keywords.size() == 1) {
            walk.at = keywords.front();
            walk.parse.words.push_back(walk.at->label);
            continue;
        }
        const Node* taken = nullptr;
        for (const Kind kind :
             {Kind::Number, Kind::Address, Kind::Interface, Kind::Word, Kind::Line}) {
            const auto child = std::find_if(children.begin(), children.end(),
                                            [kind](const Node& node) { return node.kind == kind; });
            if (child == children.end()) continue;
            if (kind == Kind::Number && !allDigits(token.text)) continue;
            if (kind == Kind::Address && !isAddress(token.text)) continue;
            if (kind == Kind::Interface) {
                // The letters run up to the first digit: "fa0/1" splits into "fa" and "0/1", while
                // "2001:db8::1" has no letters and passes on to Word.
                const size_t letters =
                    std::min(token.text.find_first_of("0123456789"), token.text.size());
                const std::vector<std::string_view> types =
                    interfaceTypesStartingWith(token.text.substr(0, letters));
                // Skipping leaves the token for Word or Line: "fe80::1" has letters, but they
                // begin no interface name.
                if (letters == 0 || types.empty()) continue;
                if (types.size() > 1) return fail(CommandParse::Outcome::Ambiguous, token.column);
                std::string_view number = token.text.substr(letters);
                // A name typed apart from its number, as in "serial 0/0", takes the next token as
                // the number; ++k makes the outer loop skip that token.
                if (number.empty() && k + 1 < tokens.size()) number = tokens[++k].text;
                if (number.empty()) return fail(CommandParse::Outcome::Incomplete, token.column);
                if (!isInterfaceNumber(number)) {
                    // The column is that of the token holding the number, which may be the
                    // following token.
                    return fail(CommandParse::Outcome::Invalid, tokens[k].column);
                }
                // The parsed word is the full name followed by the number: "fa0/1" and "FAST 0/1"
                // both give "FastEthernet0/1".
                walk.parse.words.push_back(std::string(types.front()) + std::string(number));
            } else if (kind == Kind::Line) {
                // LINE takes the rest of the line, its words joined by single spaces, and leaves k
                // at the end so the outer loop stops: "banner motd  Hi   all" gives "Hi all".
                std::string rest;
                for (; k < tokens.size(); ++k) {
                    rest.append(rest.empty() ? "" : " ").append(tokens[k].text);
                }
                walk.parse.words.push_back(rest);
            } else {
                walk.parse.words.emplace_back(token.text);
            }
            taken = &*child;
            break;
        }
        // No keyword and no placeholder fits, so the word is invalid at its column.
        if (!taken) return fail(CommandParse::Outcome::Invalid, token.column);
        walk.at = taken;
    }
    // The outcome is Empty only for a blank line. Otherwise the node reached decides; with a
    // partial word held back, that is the node before it.
    if (tokens.empty() && walk.partial.empty()) {
        walk.parse.outcome = CommandParse::Outcome::Empty;
    } else {
        walk.parse.outcome =
            walk.at->canEnd ? CommandParse::Outcome::Complete : CommandParse::Outcome::Incomplete;
    }
    return walk;
}

// A full parse: every word is matched and none is held back.
CommandParse CommandTree::parse(std::string_view line) const { return walk(line, false).parse; }

// Lists what may come next. After a space the last word is complete and every child is offered;
// inside a word only the keyword children and interface names that the word begins are offered.
std::vector<std::string> CommandTree::help(std::string_view line) const {
    const bool afterSpace = line.empty() || line.back() == ' ';
    const Walk reached = walk(line, !afterSpace);
    // A line that fails before its end offers nothing.
    if (reached.failed) return {};
    std::vector<std::string> entries;
    for (const Node& child : reached.at->children) {
        if (child.kind == Kind::Interface) {
            // An INTERFACE child lists the interface names instead of its label; after a space
            // partial is empty, so all nine appear.
            for (const std::string_view type : interfaceTypesStartingWith(reached.partial)) {
                entries.emplace_back(type);
            }
        } else if (afterSpace || (child.kind == Kind::Keyword &&
                                  startsWithFolded(child.label, reached.partial))) {
            entries.push_back(child.label);
        }
    }
    // "<cr>" marks that the line could end here, and a blank line never gets it; for example,
    // "show ip interface " offers brief, the nine interface names and <cr>.
    if (afterSpace && reached.at->canEnd && reached.at != &root_) entries.emplace_back("<cr>");
    return entries;
}

// Completes the last word when exactly one keyword child begins with it; placeholders and
// interface names are never completed.
std::optional<std::string> CommandTree::complete(std::string_view line) const {
    // After a space there is no word to complete.
    if (line.empty() || line.back() == ' ') return std::nullopt;
    const Walk reached = walk(line, true);
    if (reached.failed) return std::nullopt;
    const Node* only = nullptr;
    for (const Node& child : reached.at->children) {
        if (child.kind != Kind::Keyword || !startsWithFolded(child.label, reached.partial)) {
            continue;
        }
        // Unlike in walk, a full-length match does not win here: "ip" in global configuration also
        // begins "ipv6", so nothing completes.
        if (only) return std::nullopt;
        only = &child;
    }
    if (!only) return std::nullopt;
    // The text before the word is kept as typed, and the word is replaced by the label and a
    // space: "SHOW  ru" becomes "SHOW  running-config ".
    return std::string(line.substr(0, reached.partialColumn)) + only->label + " ";
}

}  // namespace quarnell
