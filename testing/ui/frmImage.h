#pragma once

#include <filesystem>

#include "testing/ui/frmExhibit.h"

namespace quarnell {

// Shows one picture file in a page view (the answer review's pictures); OK closes it.
class frmImage : public frmExhibit {
    Q_OBJECT

  public:
    frmImage(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Shows the picture; a file that cannot be loaded leaves the page empty.
    void navigate(const std::filesystem::path& picture);
};

}  // namespace quarnell
