#pragma once

#include <QSettings>

#include <string>

#include "platform/SettingsStore.h"

namespace quarnell {

// Per-user settings through QSettings, under a fixed organisation and application name: the
// product title comes from content and must not choose where a file is written.
class QtSettingsStore : public SettingsStore {
public:
    static constexpr std::string_view kOrganisation = "Quarnell";
    static constexpr std::string_view kApplication = "Quarnell Exam Simulator";

    QtSettingsStore();
    std::string value(std::string_view section, std::string_view key,
                      std::string_view fallback) const override;
    void setValue(std::string_view section, std::string_view key, std::string_view value) override;

private:
    mutable QSettings settings_;
};

}  // namespace quarnell
