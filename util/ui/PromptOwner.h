#pragma once

namespace quarnell {

// A window that opens one of the prompt dialogs and reads the reply from itself afterwards:
// iReply is 6 (Yes/OK) or 7 (No/Cancel/closed), MsgboxResp the chosen list entry or -1.
struct PromptOwner {
    int iReply = 0;
    int MsgboxResp = -1;
    virtual ~PromptOwner() = default;
};

}  // namespace quarnell
