#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/SettingsStore.h"

namespace quarnell::test {

// Per-user settings kept in memory, so a test can look at what a window stored.
class MemorySettingsStore : public SettingsStore {
  public:
    std::string value(std::string_view section, std::string_view key,
                      std::string_view fallback) const override;
    void setValue(std::string_view section, std::string_view key, std::string_view value) override;

    // The stored value, or nothing when that section and key were never written.
    std::optional<std::string> stored(std::string_view section, std::string_view key) const;
    std::size_t writes() const { return writes_; }

  private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
    std::size_t writes_ = 0;
};

}  // namespace quarnell::test
