#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace quarnell::test {

// WCAG's contrast ratio of two colours (1 to 21); body text asks for 4.5 at least.
inline double contrastRatio(const QColor& one, const QColor& other) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The average lightness (0..255) of a picture, from a small copy of it: how light a window or a
// drawing reads as a whole.
inline double averageLightness(const QImage& picture) {
    const QImage small = picture.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double total = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) total += small.pixelColor(x, y).lightness();
    }
    return total / (small.width() * small.height());
}

}  // namespace quarnell::test
