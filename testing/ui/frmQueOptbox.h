#pragma once

#include "util/ui/frmQueMsgbox.h"

namespace quarnell {

// The OK/Cancel prompt with a banner across the top and the optional list of choices (the
// finish dialog of the exam and the quiz). Replies as frmQueMsgbox: OK 6, Cancel 7.
class frmQueOptbox : public frmQueMsgbox {
    Q_OBJECT

  public:
    frmQueOptbox(AppState& app, Platform& platform, QWidget* parent = nullptr);
};

}  // namespace quarnell
