#pragma once

#include <optional>
#include <string_view>

#include "platform/SettingsStore.h"

namespace quarnell {

// How the windows are coloured: always light, always dark, or as the desktop is.
enum class Appearance { Light, Dark, Desktop };

// The candidate's choice of look, kept in the per-user settings: light or dark and how large the
// text is drawn, as a percentage of the normal size.
struct LookChoice {
    static constexpr std::string_view kSection = "Look";
    static constexpr std::string_view kAppearanceKey = "Appearance";
    static constexpr std::string_view kTextSizeKey = "TextSize";
    static constexpr int kNormalText = 100;
    static constexpr int kLargestText = 200;

    Appearance appearance = Appearance::Desktop;
    int textPercent = kNormalText;

    // The stored choice; a value edited by hand that means nothing gives the default, a text
    // size out of range the nearest size allowed.
    static LookChoice read(const SettingsStore& settings);
    void store(SettingsStore& settings) const;

    // Whether the windows are drawn dark when the desktop itself is or is not.
    bool isDark(bool desktopIsDark) const;
    // The factor every font size is multiplied by.
    double textScale() const { return textPercent / 100.0; }

    bool operator==(const LookChoice&) const = default;
};

// What a GTK_THEME value ("Adwaita:dark", "Yaru-dark") says of dark windows; nothing when the
// value names no variant.
std::optional<bool> darkFromGtkTheme(std::string_view gtkTheme);

}  // namespace quarnell
