#include <gtest/gtest.h>

#include <QApplication>

#include "support/RecordingScreenshots.h"
#include "util/ui/Theme.h"

// Window tests share one QApplication that lives on main's stack: a static one would be torn
// down after Qt's own globals at exit and crash the program after every test has passed.
int main(int argc, char* argv[]) {
    // Windows render off screen unless the caller asks for a real display (screenshots run the
    // tests on Xvfb with QT_QPA_PLATFORM=xcb); test discovery runs without any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quarnell::Theme::apply(application, quarnell::test::testLook());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
