/*
 * Checks how the look choice, an appearance and a text size in percent, is read from and stored in
 * a settings store. The tests also check how the choice decides dark mode against the desktop, and
 * how a GTK theme name reveals a dark or light variant.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/LookChoice.h"
#include "support/MemorySettingsStore.h"

namespace quarnell {
namespace {

struct StoredLookCase {
    const char* name;
    std::optional<std::string> appearance;
    std::optional<std::string> textSize;
    Appearance expectedAppearance;
    int expectedPercent;
};

// Each StoredLookCase runs as its own test, named by its name field.
class StoredLookTest : public ::testing::TestWithParam<StoredLookCase> {};

TEST_P(StoredLookTest, ReadsTheChoiceOrASafeOne) {
    const StoredLookCase& c = GetParam();
    // A value left as nullopt is never written, so the reader sees that key as missing.
    test::MemorySettingsStore settings;
    if (c.appearance)
        settings.setValue(LookChoice::kSection, LookChoice::kAppearanceKey, *c.appearance);
    if (c.textSize) settings.setValue(LookChoice::kSection, LookChoice::kTextSizeKey, *c.textSize);

    const LookChoice choice = LookChoice::read(settings);

    EXPECT_EQ(choice.appearance, c.expectedAppearance);
    EXPECT_EQ(choice.textPercent, c.expectedPercent);
}

// A missing or unknown appearance falls back to Desktop. The text size must be a whole number in
// plain digits, or it becomes 100: "150%", "big" and a value too large for an integer all give
// 100. In range, 40 and -150 give 100 while 900 is held at 200.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredLookTest,
    ::testing::Values(
        StoredLookCase{"NothingStored", std::nullopt, std::nullopt, Appearance::Desktop, 100},
        StoredLookCase{"Dark150", "dark", "150", Appearance::Dark, 150},
        StoredLookCase{"Light200", "light", "200", Appearance::Light, 200},
        StoredLookCase{"Desktop", "desktop", "120", Appearance::Desktop, 120},
        StoredLookCase{"UnknownAppearance", "purple", "100", Appearance::Desktop, 100},
        StoredLookCase{"TooSmall", "light", "40", Appearance::Light, 100},
        StoredLookCase{"TooLarge", "light", "900", Appearance::Light, 200},
        StoredLookCase{"Negative", "light", "-150", Appearance::Light, 100},
        StoredLookCase{"NotANumber", "dark", "big", Appearance::Dark, 100},
        StoredLookCase{"TrailingText", "dark", "150%", Appearance::Dark, 100},
        StoredLookCase{"Overflow", "dark", "99999999999999999999", Appearance::Dark, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// store followed by read gives back an equal choice for each appearance at 170 percent.
TEST(LookChoiceTest, StoredChoiceReadsBackTheSame) {
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark, Appearance::Desktop}) {
        test::MemorySettingsStore settings;
        const LookChoice choice{.appearance = appearance, .textPercent = 170};
        choice.store(settings);
        EXPECT_EQ(LookChoice::read(settings), choice);
    }
}

TEST(LookChoiceTest, ChosenAppearanceOverridesTheDesktop) {
    for (const bool desktopIsDark : {false, true}) {
        // Light and Dark ignore the desktop's setting, while Desktop simply follows it.
        EXPECT_FALSE(LookChoice{.appearance = Appearance::Light}.isDark(desktopIsDark));
        EXPECT_TRUE(LookChoice{.appearance = Appearance::Dark}.isDark(desktopIsDark));
        EXPECT_EQ(LookChoice{.appearance = Appearance::Desktop}.isDark(desktopIsDark),
                  desktopIsDark);
    }
}

TEST(LookChoiceTest, GtkThemeNamesTheVariant) {
    const struct {
        const char* theme;
        std::optional<bool> dark;
    } cases[] = {{"Adwaita:dark", true},   {"Yaru-dark", true},       {"Adwaita:DARK", true},
                 {"Adwaita:light", false}, {"Yaru-light", false},     {"Adwaita", std::nullopt},
                 {"", std::nullopt},       {"darkness", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(darkFromGtkTheme(c.theme), c.dark) << c.theme;
}

}  // namespace
}  // namespace quarnell
