#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <tuple>

#include "support/Contrast.h"
#include "support/RecordingScreenshots.h"
#include "util/ui/StateIcon.h"
#include "util/ui/Theme.h"

namespace quarnell {
namespace {

constexpr int kListIconSize = 16;

// The icon as a list draws it into its cell: through QIcon::paint onto a surface of the
// screen's pixel ratio.
QImage paintedAt(const QIcon& icon, int logicalSize, qreal ratio,
                 QIcon::Mode mode = QIcon::Normal) {
    const int pixels = qRound(logicalSize * ratio);
    QImage surface(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    icon.paint(&painter, QRect(0, 0, logicalSize, logicalSize), Qt::AlignCenter, mode);
    painter.end();
    surface.setDevicePixelRatio(1.0);
    return surface;
}

class StateIconTest : public ::testing::TestWithParam<std::tuple<StateMark, qreal>> {
  protected:
    StateIconTest() { test::qtApplication(); }
};

// At every pixel ratio the mark is drawn on the screen's own pixels: a 16-point icon on a
// screen of ratio 1.5 is the same picture as a 24-pixel icon on a screen of ratio 1, not a
// picture made for another ratio and scaled (which would blur its edges).
TEST_P(StateIconTest, DrawnForTheScreensPixelRatio) {
    const auto [mark, ratio] = GetParam();
    const int pixels = qRound(kListIconSize * ratio);
    const QImage onScreen = paintedAt(stateIcon(mark, kListIconSize), kListIconSize, ratio);
    const QImage direct = paintedAt(stateIcon(mark, pixels), pixels, 1.0);
    ASSERT_EQ(onScreen.size(), QSize(pixels, pixels));
    EXPECT_EQ(onScreen, direct);

    const QPixmap asked = stateIcon(mark, kListIconSize).pixmap(QSize(16, 16), ratio);
    EXPECT_EQ(asked.size(), QSize(pixels, pixels));
    EXPECT_DOUBLE_EQ(asked.devicePixelRatio(), ratio);
    // A list that cannot be used shows its marks faded.
    EXPECT_NE(paintedAt(stateIcon(mark, kListIconSize), kListIconSize, ratio, QIcon::Disabled),
              onScreen);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<StateMark, qreal>>& info) {
    const auto [mark, ratio] = info.param;
    const char* markName = mark == StateMark::Tick    ? "Tick"
                           : mark == StateMark::Cross ? "Cross"
                                                      : "Ring";
    return std::string(markName) + "_x" + std::to_string(qRound(ratio * 10));
}

INSTANTIATE_TEST_SUITE_P(MarksAndRatios, StateIconTest,
                         ::testing::Combine(::testing::Values(StateMark::Tick, StateMark::Cross,
                                                              StateMark::Ring),
                                            ::testing::Values(1.0, 1.5, 2.0)),
                         caseName);

// In a selected row the ring is drawn in the strip's text colour rather than sinking into it.
TEST(StateIconSelectedTest, RingStandsOutOnASelectedRow) {
    test::qtApplication();
    const QIcon ring = stateIcon(StateMark::Ring, kListIconSize);
    const QColor strip = Theme::current().colours().strip;
    const auto strongestContrast = [&](QIcon::Mode mode) {
        const QImage drawn = paintedAt(ring, kListIconSize, 1.0, mode);
        double strongest = 1.0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                if (pixel.alpha() == 255)
                    strongest = std::max(strongest, test::contrastRatio(pixel, strip));
            }
        }
        return strongest;
    };
    EXPECT_GE(strongestContrast(QIcon::Selected), 4.5);
}

// An icon made once and kept (every list row shares three) takes the colours of the look it is
// shown in, not those of the look it was made in.
TEST(StateIconLookTest, KeptIconFollowsANewLook) {
    test::qtApplication();
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Light});
    const QIcon kept = stateIcon(StateMark::Ring, kListIconSize);
    const QImage inLight = paintedAt(kept, kListIconSize, 1.0);
    Theme::apply(test::qtApplication(), {.appearance = Appearance::Dark});
    const QImage inDark = paintedAt(kept, kListIconSize, 1.0);
    Theme::apply(test::qtApplication(), test::testLook());
    EXPECT_NE(inLight, inDark);
}

}  // namespace
}  // namespace quarnell
