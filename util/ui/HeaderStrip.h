#pragma once

#include <QPixmap>
#include <QWidget>
#include <string>

#include "content/AppState.h"
#include "content/ProductDescriptor.h"
#include "platform/Platform.h"

class QLabel;

namespace quarnell {

// The product strip across the top of a window (`Picture1`): the header picture (`Image1`) on
// the strip colour, carrying the Product file's link regions. A press inside a region opens its
// link with the desktop; over the regions the pointer shows a question mark.
class HeaderStrip : public QWidget {
    Q_OBJECT

  public:
    // The large header of app.strHeaderImage with the large-header regions.
    HeaderStrip(AppState& app, Platform& platform, QWidget* parent = nullptr);
    // Any header picture with its own regions (the About box shows the small header).
    HeaderStrip(const std::string& picturePath, const HeaderLinks& links, Shell& shell,
                QWidget* parent = nullptr);

    // Region edges are in twips of the picture's own coordinates; a picture pixel is 15 twips.
    static constexpr int kTwipsPerPixel = 15;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void openHeaderLink(float x);
    void updateHeaderPointer(float x);

    const HeaderLinks& links_;
    Shell& shell_;
    QPixmap picture_;
    QLabel* image1_;
};

}  // namespace quarnell
