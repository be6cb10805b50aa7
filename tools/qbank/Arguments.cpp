/*
 * Parses a command's arguments against its rules in one pass. Options may stand anywhere, and a
 * value option takes the argument after it. The number of file arguments is checked only once
 * every argument has been read, so a wrong count is reported after any option fault.
 */
#include "tools/qbank/Arguments.h"

#include "tools/qbank/ToolError.h"

namespace quarnell::qbank {

namespace {

// A lone "-" is not an option, so it counts as a file argument.
bool looksLikeOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

void rejectRepeat(bool seen, const std::string& option) {
    if (seen) throw ToolError("option " + option + " is given twice");
}

}  // namespace

Arguments Arguments::parse(const std::vector<std::string>& args, const ArgumentRules& rules) {
    Arguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!looksLikeOption(arg)) {
            parsed.positionals_.push_back(arg);
        } else if (rules.flags.contains(arg)) {
            rejectRepeat(parsed.flags_.contains(arg), arg);
            parsed.flags_.insert(arg);
        } else if (rules.valueOptions.contains(arg)) {
            rejectRepeat(parsed.values_.contains(arg), arg);
            // The value is the next argument whatever it looks like, so "--word --stretch" takes
            // "--stretch" as the word.
            if (i + 1 == args.size()) throw ToolError("option " + arg + " needs a value");
            parsed.values_[arg] = args[++i];
        } else {
            throw ToolError("unknown option " + arg);
        }
    }
    // Example: with rules of two file arguments and the arguments "a --word x", one positional is
    // found, giving "expects 2 file arguments, got 1".
    if (parsed.positionals_.size() != rules.positionals) {
        throw ToolError("expects " + std::to_string(rules.positionals) + " file argument" +
                        (rules.positionals == 1 ? "" : "s") + ", got " +
                        std::to_string(parsed.positionals_.size()));
    }
    return parsed;
}

std::optional<std::string> Arguments::value(std::string_view option) const {
    const auto found = values_.find(option);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> Arguments::passWord(std::string_view option) const {
    auto word = value(option);
    // An absent option gives nullopt; only a value given empty throws.
    if (word && word->empty()) throw ToolError("option " + std::string(option) + " needs a word");
    return word;
}

}  // namespace quarnell::qbank
