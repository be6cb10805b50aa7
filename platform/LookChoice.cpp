/*
 * Reads and stores the candidate's appearance and text size, and decides whether the look is dark.
 * Unknown or malformed stored values fall back to Desktop and kNormalText instead of failing.
 * darkFromGtkTheme tells the desktop's darkness from a GTK theme name only when the name carries a
 * dark or light variant.
 */
#include "platform/LookChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace quarnell {

namespace {

// One table serves both directions, so read and store round-trip.
constexpr std::array<std::pair<Appearance, std::string_view>, 3> kAppearanceNames = {
    {{Appearance::Light, "light"}, {Appearance::Dark, "dark"}, {Appearance::Desktop, "desktop"}}};

Appearance appearanceNamed(std::string_view name) {
    for (const auto& [appearance, text] : kAppearanceNames) {
        if (text == name) return appearance;
    }
    // Any other name, including a case variant such as "Dark", gives Desktop.
    return Appearance::Desktop;
}

std::string_view nameOf(Appearance appearance) {
    for (const auto& [candidate, text] : kAppearanceNames) {
        if (candidate == appearance) return text;
    }
    return "desktop";
}

int textPercentFrom(const std::string& stored) {
    int percent = LookChoice::kNormalText;
    const auto [end, error] =
        std::from_chars(stored.data(), stored.data() + stored.size(), percent);
    // from_chars must consume the whole text, so "120%" or " 120" gives kNormalText.
    if (error != std::errc() || end != stored.data() + stored.size())
        return LookChoice::kNormalText;
    // A value below kNormalText is raised to it, and one above kLargestText is held there.
    return std::clamp(percent, LookChoice::kNormalText, LookChoice::kLargestText);
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

}  // namespace

LookChoice LookChoice::read(const SettingsStore& settings) {
    LookChoice choice;
    choice.appearance = appearanceNamed(settings.value(kSection, kAppearanceKey, "desktop"));
    choice.textPercent = textPercentFrom(settings.value(kSection, kTextSizeKey, "100"));
    return choice;
}

void LookChoice::store(SettingsStore& settings) const {
    settings.setValue(kSection, kAppearanceKey, nameOf(appearance));
    settings.setValue(kSection, kTextSizeKey, std::to_string(textPercent));
}

bool LookChoice::isDark(bool desktopIsDark) const {
    switch (appearance) {
        case Appearance::Light:
            return false;
        case Appearance::Dark:
            return true;
        case Appearance::Desktop:
            break;
    }
    // Desktop, and any value outside the three, defers to the desktop's own setting.
    return desktopIsDark;
}

std::optional<bool> darkFromGtkTheme(std::string_view gtkTheme) {
    // Lowered first, so "Adwaita:Dark" counts as dark.
    const std::string theme = lowered(gtkTheme);
    if (theme.empty()) return std::nullopt;
    // The variant follows a colon ("Adwaita:dark") or ends the name ("Yaru-dark").
    const bool dark = theme.ends_with(":dark") || theme.ends_with("-dark");
    if (dark) return true;
    if (theme.ends_with(":light") || theme.ends_with("-light")) return false;
    // A name without a variant, such as "Adwaita", gives nothing, and the caller decides.
    return std::nullopt;
}

}  // namespace quarnell
