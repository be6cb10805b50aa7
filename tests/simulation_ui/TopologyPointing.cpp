/*
 * Moves the pointer over the topology picture and finds host centres from the zones, which are
 * kept in twips.
 */
#include "simulation_ui/TopologyPointing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "simulation/TopologyZones.h"

namespace quarnell::test {

void pointAt(QWidget& picture, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, picture.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&picture, &move);
}

QPoint middleOf(const std::string& host) {
    for (const HostZone& zone : kHostZones) {
        if (zone.host == host) {
            // Halves the edge sums and turns twips into pixels in one division: edges 1500 and
            // 3000 at 15 twips per pixel give 4500 / 30 = 150.
            return QPoint(zone.left + zone.right, zone.top + zone.bottom) / (2 * kTwipsPerPixel);
        }
    }
    ADD_FAILURE() << "no zone for " << host;
    return {};
}

}  // namespace quarnell::test
