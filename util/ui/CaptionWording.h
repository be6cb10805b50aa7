#pragma once

class QWidget;

namespace quarnell {

// Rewords what the candidate reads as the program calls things: the window's own caption with
// the window rule, and the caption of every label, button and frame inside it with the control
// rule (util/CaptionRule.h). Windows call it as they are shown; texts set later stay as set.
void applyCaptionWording(QWidget* window);

}  // namespace quarnell
