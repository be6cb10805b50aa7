#pragma once

#include <QSettings>

#include <string>

#include "platform/SettingsStore.h"

namespace quarnell {

// Per-user settings through QSettings, under the organisation "Quarnell" and the application
// named after the product title.
class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(std::string_view applicationName);
    std::string value(std::string_view section, std::string_view key,
                      std::string_view fallback) const override;
    void setValue(std::string_view section, std::string_view key, std::string_view value) override;

private:
    mutable QSettings settings_;
};

}  // namespace quarnell
