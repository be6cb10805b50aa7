/*
 * Keeps settings in a map keyed by the exact section and key, and counts every setValue, rewrites
 * of the same value included.
 */
#include "support/MemorySettingsStore.h"

namespace quarnell::test {

std::string MemorySettingsStore::value(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
    // Only a pair never written yields the fallback.
    return stored(section, key).value_or(std::string(fallback));
}

void MemorySettingsStore::setValue(std::string_view section, std::string_view key,
                                   std::string_view value) {
    // Overwrites any earlier value for the pair.
    values_[{std::string(section), std::string(key)}] = std::string(value);
    ++writes_;
}

std::optional<std::string> MemorySettingsStore::stored(std::string_view section,
                                                       std::string_view key) const {
    const auto found = values_.find({std::string(section), std::string(key)});
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

}  // namespace quarnell::test
