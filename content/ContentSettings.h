#pragma once

#include <string>

#include "content/AnswerCode.h"
#include "util/AppFolder.h"

namespace quarnell {

// The pass word of the System and Product files and the key of the answer bank. They are read
// from "quarnell.ini" in the application folder, so a publisher can change them without
// rebuilding the program; a missing file or line keeps the value content is published with.
struct ContentSettings {
    std::string contentWord = "pilotnet";
    AnswerKey answerKey{65537, 3979961};

    static constexpr const char* kFileName = "quarnell.ini";

    // The settings of the folder's "quarnell.ini" over the defaults above.
    static ContentSettings load(const AppFolder& folder);
    // The text of a "quarnell.ini" that holds these settings.
    std::string toIniText() const;
};

}  // namespace quarnell
