/*
 * Shared helpers for the screen tests. They write a framed picture into the application's
 * question-image folder, show a window without blocking and let its events run, and report the
 * available geometry and size name of the window's screen.
 */
#include "ScreenFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <filesystem>

namespace quarnell::test {

std::string ScreenTest::writePicture(std::string_view name, QSize size) const {
    const std::filesystem::path path =
        app.folder.resolve("\\Images\\QuestionImage\\" + std::string(name));
    std::filesystem::create_directories(path.parent_path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 214, 236));
    QPainter frame(&picture);
    // Shrunk by one so that the frame's right and bottom edges fall inside the image: for 40 x 30
    // the outline runs over columns 0 to 39 and rows 0 to 29.
    frame.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    // The painter is ended before saving so that the drawing is complete in the image.
    frame.end();
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string())));
    return path.string();
}

void ScreenTest::settle(QWidget& window) {
    // Shown without blocking the test; the fixture would answer a modal dialog at once.
    window.setWindowModality(Qt::NonModal);
    window.show();
    QCoreApplication::processEvents();
}

QRect ScreenTest::available(const QWidget& window) { return window.screen()->availableGeometry(); }

QString ScreenTest::screenName(const QWidget& window) {
    const QSize size = window.screen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace quarnell::test
