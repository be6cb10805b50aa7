/*
 * Tests the picture viewer frmPictureResponse, which opens on a bare file name through
 * setImageSetup rather than on a question. The fixture's open returns null when setImageSetup
 * refuses. Otherwise it shows the window and processes events so that the geometry has settled
 * before anything is measured. The tests cover how the scroll area sizes itself to small and large
 * pictures, and how a missing file is reported.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "PictureWindowTesting.h"
#include "questions/ui/frmPictureResponse.h"

namespace quarnell::test {
namespace {

class PictureResponseWindowTest : public PictureWindowTest {
  protected:
    std::unique_ptr<frmPictureResponse> open(std::string_view picture) {
        auto window = std::make_unique<frmPictureResponse>(*app, services.platform);
        // A refused picture leaves the window unshown, and the test receives null.
        if (!window->setImageSetup(picture)) return nullptr;
        window->show();
        QApplication::processEvents();
        return window;
    }
    static QScrollArea* area(QWidget& window) {
        return window.findChild<QScrollArea*>(QStringLiteral("picParent"));
    }
};

TEST_F(PictureResponseWindowTest, ASmallPictureShrinksTheAreaAndDoneStaysRightUnderIt) {
    writePicture("small.png", {200, 120});
    // The name carries spaces around it, and the picture is still found.
    auto window = open("  small.png ");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Image Viewer"));
    QScrollArea* picture = area(*window);
    // A picture smaller than the window sets the viewport to exactly its size, so nothing scrolls.
    EXPECT_EQ(picture->viewport()->size(), QSize(200, 120));
    EXPECT_EQ(picture->horizontalScrollBar()->maximum(), 0);
    auto* done = window->findChild<QPushButton*>(QStringLiteral("cmdDone"));
    EXPECT_EQ(done->geometry().right(), picture->geometry().right());
    EXPECT_GT(done->geometry().top(), picture->geometry().bottom());
    done->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PictureResponseWindowTest, ALargePictureScrollsToItsLastPixel) {
    writePicture("large.png", {1400, 1000}, Qt::white);
    auto window = open("large.png");
    ASSERT_TRUE(window);
    QScrollArea* picture = area(*window);
    QScrollBar* vertical = picture->verticalScrollBar();
    EXPECT_GT(picture->horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(vertical->maximum(), 0);
    vertical->setValue(vertical->maximum());
    // At the bottom, the scroll value plus the viewport height reaches the picture's 1000 rows, so
    // its last row is visible.
    EXPECT_EQ(vertical->value() + picture->viewport()->height(), 1000);
}

TEST_F(PictureResponseWindowTest, AMissingPictureIsNamedAndTheWindowStaysShut) {
    EXPECT_FALSE(open("net1.gif"));
    ASSERT_EQ(services.messages.shown().size(), 1u);
    const auto& shown = services.messages.shown()[0];
    // The message names the full path under the temporary application folder.
    EXPECT_EQ(shown.text, "Image File is Missing at :-\n" +
                              (folder.root() / "Images/QuestionImage/net1.gif").string());
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.icon, PromptIcon::Error);
}

}  // namespace
}  // namespace quarnell::test
