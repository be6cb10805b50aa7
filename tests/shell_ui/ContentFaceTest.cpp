/*
 * Tests how Theme maps colours chosen by content onto the active look. contentFace turns a content
 * background into a face and a text colour. contentInk turns a content text colour into one that
 * reads on cards. styleSheet fills the {face:…} and {onFace:…} placeholders with the same results.
 * Each test applies a look through Theme::apply, which Theme::current then reflects, so the
 * fixture's destructor reapplies the test look to keep later tests unaffected.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <string>

#include "support/Contrast.h"
#include "support/RecordingScreenshots.h"
#include "testing/ui/frmExhibit.h"
#include "util/ui/Theme.h"

namespace quarnell {
namespace {

struct FaceCase {
    const char* name;
    QColor content;
    bool carriesMeaning;  // a hue the candidate reads (the review's correct answers)
};

// Two neutral entries, which the dark look must flatten to its plain face, and four hued ones,
// which must keep their hue.
const FaceCase kFaces[] = {
    {"White", QColor(0xff, 0xff, 0xff), false},
    {"PlainOptionGrey", QColor(0xe0, 0xe0, 0xe0), false},
    {"ReviewCorrectYellow", QColor(0xcd, 0xcd, 0x99), true},
    {"PaleRed", QColor(0xff, 0xb0, 0xb0), true},
    {"PaleYellow", QColor(0xff, 0xff, 0xcc), true},
    {"DarkNavy", QColor(0x20, 0x20, 0x40), true},
};

class ContentFaceTest : public ::testing::TestWithParam<FaceCase> {
  protected:
    ContentFaceTest() { test::qtApplication(); }
    // Theme state is shared across tests; restoring the test look here stops one test's Light or
    // Dark look from leaking into the next.
    ~ContentFaceTest() override { Theme::apply(test::qtApplication(), test::testLook()); }
};

TEST_P(ContentFaceTest, LightLookKeepsTheContentsColour) {
    const FaceCase& face = GetParam();
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Light});
    const ContentFace shown = Theme::current().contentFace(face.content);
    EXPECT_EQ(shown.face, face.content);
    // 4.5 to 1 is the usual minimum contrast ratio for body text.
    EXPECT_GE(test::contrastRatio(shown.face, shown.text), 4.5);
}

TEST_P(ContentFaceTest, DarkLookDrawsItDarkReadableAndKeepsItsHue) {
    const FaceCase& face = GetParam();
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Dark});
    const ThemeColours& colours = Theme::current().colours();
    const ContentFace shown = Theme::current().contentFace(face.content);
    // QColor lightness runs from 0 to 255, so under 110 means a face darker than mid grey.
    EXPECT_LT(shown.face.lightness(), 110) << "bright on a dark window";
    EXPECT_GE(test::contrastRatio(shown.face, shown.text), 4.5);
    // Hue is compared only for hued faces, because QColor::hslHue gives -1 for white and greys.
    if (face.carriesMeaning) {
        EXPECT_NE(shown.face, colours.plainFace);
        EXPECT_NEAR(shown.face.hslHue(), face.content.hslHue(), 6);
    } else {
        EXPECT_EQ(shown.face, colours.plainFace);
        EXPECT_EQ(shown.text, colours.text);
    }
}

// The style sheets name a content colour and its text; both come out as the look draws them.
TEST_F(ContentFaceTest, StyleSheetsNameTheContentsColour) {
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Dark});
    const Theme& theme = Theme::current();
    const ContentFace shown = theme.contentFace(QColor(0xcd, 0xcd, 0x99));
    // Each placeholder carries the content colour after the colon and is replaced by the face or
    // text that contentFace gives for that colour, in the current look.
    EXPECT_EQ(theme.styleSheet(QStringLiteral("QLabel { background: {face:#cdcd99};"
                                              " color: {onFace:#cdcd99}; }")),
              QStringLiteral("QLabel { background: %1; color: %2; }")
                  .arg(shown.face.name(), shown.text.name()));
}

// A text colour the content chose reads on the dark look's cards and keeps its hue; the light
// look keeps it as it is. The review's headings are blue by such a colour.
TEST_F(ContentFaceTest, TextColoursReadOnTheCardsAndKeepTheirHue) {
    // Blue, red, dark grey and black. The last two have no hue, so hslHue is -1 for both, and the
    // near check passes only if the dark look keeps them hueless.
    const QColor inks[] = {QColor(0x00, 0x00, 0xff), QColor(0xc0, 0x00, 0x00),
                           QColor(0x33, 0x33, 0x33), QColor(0x00, 0x00, 0x00)};
    for (const QColor& ink : inks) {
        Theme::apply(test::qtApplication(), {.appearance = Appearance::Light});
        EXPECT_EQ(Theme::current().contentInk(ink), ink);
        Theme::apply(test::qtApplication(), {.appearance = Appearance::Dark});
        const QColor shown = Theme::current().contentInk(ink);
        EXPECT_GE(test::contrastRatio(shown, Theme::current().colours().card), 4.5)
            << ink.name().toStdString();
        EXPECT_NEAR(shown.hslHue(), ink.hslHue(), 6) << ink.name().toStdString();
    }
}

TEST_F(ContentFaceTest, ReviewHeadingsAreFilledInAndReadInTheDarkLook) {
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Dark});
    const QString page = frmExhibit::questionPage("Which layer?", "The network layer.");
    // Matches any placeholder left unfilled, with or without a colour argument, such as
    // {face:#cdcd99}; no match means every placeholder in the page was filled.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral(R"(\{\w+(:[#0-9A-Fa-f.]+)?\})"))))
        << page.toStdString();
    const QString heading = Theme::current().contentInk(QColor(0x00, 0x00, 0xff)).name();
    // The dark look's form of the blue heading ink must appear exactly twice in the page.
    EXPECT_EQ(page.count(heading), 2) << page.toStdString();
}

// Names each instance after its FaceCase, such as
// Colours/ContentFaceTest.LightLookKeepsTheContentsColour/PaleRed.
INSTANTIATE_TEST_SUITE_P(Colours, ContentFaceTest, ::testing::ValuesIn(kFaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarnell
