#pragma once

#include <QRect>
#include <QSize>
#include <string>
#include <string_view>

#include "../report_ui/ReportFixture.h"

class QWidget;

namespace quarnell::test {

// The report windows' application folder, with pictures of any size the test paints. The suite
// runs on an offscreen screen of 1024 x 768 and again on one of 1920 x 1080.
class ScreenTest : public ReportWindowTest {
  public:
    // The window cases of a table build their windows with these.
    using ReportWindowTest::app;
    using ReportWindowTest::services;

    // A picture of Images/QuestionImage in one colour; its full path.
    std::string writePicture(std::string_view name, QSize size) const;

    // Shows a window, modal ones too, without blocking, and lets it settle.
    static void settle(QWidget& window);
    // The available geometry of the screen the window is on.
    static QRect available(const QWidget& window);
    // The screen's size in the names of screenshots, e.g. "1024x768".
    static QString screenName(const QWidget& window);
};

}  // namespace quarnell::test
