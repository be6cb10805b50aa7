#pragma once

#include <ostream>

namespace quarnell::bench {

// Opening and painting each picture-question window (hot spot, text drag-and-drop, diagram
// drag-and-drop) for a 2,000 x 1,500 picture with 30 pieces or 30 answer boxes, against its floor:
// a bare dialog that loads and paints the same pictures and as many plain labels, at the same
// size. In this process, on Qt's offscreen platform unless another is asked for. Returns whether
// every ratio meets its target.
bool runPictureWindowBench(int rounds, std::ostream& out);

}  // namespace quarnell::bench
