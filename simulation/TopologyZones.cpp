/*
 * Maps a point on the topology picture to the host whose zone holds it.
 */
#include "simulation/TopologyZones.h"

namespace quarnell {

std::string_view hostAt(int x, int y) {
    for (const HostZone& zone : kHostZones) {
        if (zone.holds(x, y)) return zone.host;
    }
    return {};
}

}  // namespace quarnell
