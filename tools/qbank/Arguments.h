#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell::qbank {

// What a command accepts: how many file arguments, which options take a value ("--word WORD")
// and which stand alone ("--stretch").
struct ArgumentRules {
    size_t positionals = 0;
    std::set<std::string, std::less<>> valueOptions;
    std::set<std::string, std::less<>> flags;
};

// The arguments after the command's name, options in any place.
class Arguments {
  public:
    // Throws ToolError for an unknown option, an option without its value, an option given twice
    // or the wrong number of file arguments.
    static Arguments parse(const std::vector<std::string>& args, const ArgumentRules& rules);

    const std::string& positional(size_t index) const { return positionals_.at(index); }
    std::optional<std::string> value(std::string_view option) const;
    // The value of a pass-word option; throws ToolError when it is given empty.
    std::optional<std::string> passWord(std::string_view option) const;
    bool has(std::string_view flag) const { return flags_.contains(flag); }

  private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> flags_;
};

}  // namespace quarnell::qbank
