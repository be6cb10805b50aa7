#pragma once

#include <string_view>

namespace quarnell {

// Shows a topic of the help pages that ship under "Help/" (the topic is a path below it).
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showTopic(std::string_view topic) = 0;
};

}  // namespace quarnell
