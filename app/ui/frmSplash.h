#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "content/AppState.h"
#include "platform/Platform.h"

namespace quarnell {

// The product picture, borderless and centred on the screen, shown while the question bank
// loads. Its timer `Timer1` ticks every millisecond: the first tick only lets the picture paint,
// the second runs the work and unloads the window.
class frmSplash : public QWidget {
    Q_OBJECT

  public:
    frmSplash(AppState& app, Platform& platform, QWidget* parent = nullptr);
    ~frmSplash() override;

    // Starts the timer; its second tick runs onSecondTick with the picture on screen, then
    // closes the window.
    void startTicking(std::function<void()> onSecondTick);

    static constexpr std::string_view kPicturePath = "\\images\\productimages\\splash.bmp";
    static constexpr std::string_view kLoadingText = "Loading the question bank ...";

  protected:
    // The same picture at the same place with another timer interval and another line of text
    // at its foot (the closing window).
    frmSplash(AppState& app, Platform& platform, int tickMilliseconds, const QString& status,
              QWidget* parent);

  private:
    void tick();
    bool pictureOnScreen() const;

    std::unique_ptr<Ticker> timer1_;
    int tickMilliseconds_;
    int16_t ticks_ = 0;
    std::function<void()> onSecondTick_;
};

}  // namespace quarnell
