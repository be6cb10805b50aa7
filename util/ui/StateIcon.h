#pragma once

#include <QIcon>

namespace quarnell {

// The small state pictures of the lists: a green disc with a tick (correct, or yes), a red disc
// with a cross (attempted but not correct), a grey ring with a dash (not attempted, or no).
enum class StateMark { Tick, Cross, Ring };

// The picture at size x size pixels, drawn at twice that so it stays sharp on dense screens.
QIcon stateIcon(StateMark mark, int size);

}  // namespace quarnell
