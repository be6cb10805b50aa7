#pragma once

#include "app/ui/frmSplash.h"

namespace quarnell {

// The closing picture: the splash's look, modal over the program, with a timer of one second.
// The first tick only counts, the second (about two seconds after showing) unloads it.
class frmLogout : public frmSplash {
    Q_OBJECT

  public:
    frmLogout(AppState& app, Platform& platform, QWidget* parent = nullptr);

    static constexpr std::string_view kClosingText = "Closing the exam simulator ...";
};

}  // namespace quarnell
