#pragma once

#include <QIcon>

namespace quarnell {

// The small state pictures of the lists: a green disc with a tick (correct, or yes), a red disc
// with a cross (attempted but not correct), a grey ring with a dash (not attempted, or no).
enum class StateMark { Tick, Cross, Ring };

// The picture at up to size x size pixels. It is drawn when it is shown, for the pixel ratio of
// the screen it is shown on and in the colours of the look of the moment.
QIcon stateIcon(StateMark mark, int size);

}  // namespace quarnell
