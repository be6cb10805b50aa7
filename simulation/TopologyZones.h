#pragma once

#include <array>
#include <string_view>

namespace quarnell {

// Where the six hosts stand on the topology picture, in twips from the picture's top-left
// corner. A point on a bound belongs to no host.
struct HostZone {
    std::string_view host;
    int left;
    int right;
    int top;
    int bottom;

    bool holds(int x, int y) const { return x > left && x < right && y > top && y < bottom; }
};

inline constexpr std::array<HostZone, 6> kHostZones{{
    {"Host_1", 200, 1000, 3855, 4855},
    {"Host_2", 1520, 2320, 3855, 4855},
    {"Host_3", 2655, 3455, 2355, 3355},
    {"Host_4", 3755, 4555, 2355, 3355},
    {"Host_5", 4955, 5755, 3855, 4855},
    {"Host_6", 6155, 6955, 3855, 4855},
}};

// The picture is laid out in twips; one screen pixel is 15 of them.
inline constexpr int kTwipsPerPixel = 15;

// The host whose zone holds the point (twips), or empty when none does.
std::string_view hostAt(int x, int y);

}  // namespace quarnell
