#pragma once

#include <initializer_list>
#include <vector>

class QWidget;

namespace quarnell {

// Puts the controls into the window's Tab order one after another: the parts in the order given,
// each part's controls in its own order (the reading order of the window). Empty entries are
// passed over; hidden and disabled controls stay in the chain and Tab passes them by.
void setTabChain(std::initializer_list<std::vector<QWidget*>> parts);

}  // namespace quarnell
