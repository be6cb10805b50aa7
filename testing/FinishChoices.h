#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quarnell {

// The finish dialog both runners show, and where each answer leads.
namespace finish_choices {

inline constexpr std::string_view kPrompt = "What do u want the simulator to do?";
inline constexpr std::string_view kTimeOverMessage = " Time allocated for this test is over.";

// The dialog's entries; entry 0 is preselected.
inline constexpr std::array<std::string_view, 3> kEntries = {"Finish and See Report",
                                                             "Finish and Save Report", "Finish"};

// Offered as well when the program closes during a run whose time is not over: the run stops
// where it is and is offered again at the next start.
inline constexpr std::string_view kKeepEntry = "Keep this exam to finish later";
inline constexpr int16_t kKeepIndex = 3;

// MsgboxResp while the dialog is open; the dialog leaves the chosen entry, or -1 when cancelled.
inline constexpr int16_t kDialogOpen = 99;
inline constexpr int16_t kCancelled = -1;

enum class Step {
    SeeReport,   // build the result, finish, open the report window
    SaveReport,  // build the result, save it, finish, back to the start page
    Discard,     // build the result and drop it, finish, back to the start page
    KeepForLater,  // the run is kept as it stands, the window closes without a result
    AskAgain,    // cancelled after the time ran out: the time-over message and the dialog again
    GoOn,        // cancelled: the test goes on
};

// What the runner does with the dialog's answer.
Step stepFor(int16_t msgboxResp, bool timeOver);

}  // namespace finish_choices

}  // namespace quarnell
