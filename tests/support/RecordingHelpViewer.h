#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/HelpViewer.h"

namespace quarnell::test {

// A help viewer that shows nothing and remembers every topic asked for.
class RecordingHelpViewer : public HelpViewer {
  public:
    void showTopic(std::string_view topic) override { topics.emplace_back(topic); }

    std::vector<std::string> topics;
};

}  // namespace quarnell::test
