#pragma once

#include <string>
#include <string_view>

namespace quarnell {

// The per-user settings of the program (application = product title, then section and key).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored value, or fallback when nothing is stored under that section and key.
    virtual std::string value(std::string_view section, std::string_view key,
                              std::string_view fallback) const = 0;
    virtual void setValue(std::string_view section, std::string_view key,
                          std::string_view value) = 0;
};

}  // namespace quarnell
