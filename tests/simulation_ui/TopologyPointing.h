#pragma once

#include <QPoint>
#include <string>

class QWidget;

namespace quarnell::test {

// The pointer moved over a point of a simulator's topology picture (pixels).
void pointAt(QWidget& picture, QPoint at);
// The middle of a host's hot zone ("Host_1" ... "Host_6"), in pixels.
QPoint middleOf(const std::string& host);

}  // namespace quarnell::test
