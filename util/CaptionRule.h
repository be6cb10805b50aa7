#pragma once

#include <string>
#include <string_view>

namespace quarnell {

// The program calls its tests exams on screen. Both rules match exactly, letter case included,
// and also inside longer words ("Latest" holds "test").

// A window caption: every "Test" becomes "Exam", then every "QUAR" becomes "Quar".
std::string windowCaptionWording(std::string_view caption);

// A control caption: every "Test" becomes "Exam", then every "test" becomes "exam".
std::string controlCaptionWording(std::string_view caption);

}  // namespace quarnell
