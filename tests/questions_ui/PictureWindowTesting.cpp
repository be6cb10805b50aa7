/*
 * Implements the picture-window fixture: a temporary application folder with an AppState on it,
 * test pictures painted into that folder, and input helpers. The mouse helpers deliver events
 * straight to a widget with QApplication::sendEvent at exact, possibly fractional, local
 * positions. Clicks and drags are built from press, move and release, all addressed to the pressed
 * widget as a mouse grab would deliver them. Keys go through QTest.
 */
#include "PictureWindowTesting.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace quarnell::test {

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The global position is derived from the local one, so handlers reading either position see
    // the same point.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

PictureWindowTest::PictureWindowTest() : app(std::make_unique<AppState>(folder.folder())) {
    app->strAppTitle = "Quarnell Exam Simulator";
}

void PictureWindowTest::showActive(QWidget& window) {
    window.show();
    // Making the window active lets keyboard focus and QTest key clicks reach its widgets.
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

void PictureWindowTest::writePicture(std::string_view name, QSize size, QColor colour) const {
    const std::filesystem::path file = folder.path("Images/QuestionImage/" + std::string(name));
    std::filesystem::create_directories(file.parent_path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // The rectangle is shrunk by one so that a one-pixel pen stays inside: for 300 x 200, the
    // frame lines fall on x 0 and 299 and on y 0 and 199.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    // The painter is ended before the image is saved, so that all the drawing is in the file.
    painter.end();
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

void PictureWindowTest::press(QWidget* widget, QPointF at) {
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void PictureWindowTest::moveHeld(QWidget* widget, QPointF at) {
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void PictureWindowTest::release(QWidget* widget, QPointF at) {
    // A release names the left button as its cause and reports no button still held.
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void PictureWindowTest::clickAt(QWidget* widget, QPointF at) {
    press(widget, at);
    release(widget, at);
}

void PictureWindowTest::drag(QWidget* from, QPointF grab, QWidget* onto, QPointF at) {
    press(from, grab);
    // The target point is mapped into the pressed widget's coordinates, because every event goes
    // to that widget.
    const QPointF target = from->mapFromGlobal(onto->mapToGlobal(at));
    // The move through the midpoint, before the move to the target, gives the window a drag in
    // progress to see.
    moveHeld(from, (grab + target) / 2);
    moveHeld(from, target);
    release(from, target);
}

void PictureWindowTest::key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

std::string PictureWindowTest::responsesOf(const std::string& fragment) {
    const size_t at = fragment.find("<Responses>");
    // Returns an empty string when the fragment has no <Responses>.
    return at == std::string::npos ? std::string() : fragment.substr(at);
}

double screenRatio() { return qApp->devicePixelRatio(); }

}  // namespace quarnell::test
