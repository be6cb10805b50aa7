#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"

class QWidget;

namespace quarnell::test {

// An application folder holding question pictures the test paints, and the candidate's hands on
// the picture windows: mouse events at exact (also fractional) logical positions, keys, controls
// found by name.
class PictureWindowTest : public ::testing::Test {
  protected:
    PictureWindowTest();

    // Fills a picture window from the question and shows it as the runner's button would, but not
    // modally, so the test can act in it; nothing when the window would not open.
    template <class Window, class Question>
    std::unique_ptr<Window> openOn(Question& question) {
        auto window = std::make_unique<Window>(*app, services.platform);
        if (!window->setParam(question)) return nullptr;
        showActive(*window);
        return window;
    }
    static void showActive(QWidget& window);

    // A picture of Images/QuestionImage in one colour, with a black frame.
    void writePicture(std::string_view name, QSize size, QColor colour = Qt::lightGray) const;

    // A press, moves with the left button held and a release, as a real drag delivers them: all
    // to the pressed widget, in its coordinates.
    static void press(QWidget* widget, QPointF at);
    static void moveHeld(QWidget* widget, QPointF at);
    static void release(QWidget* widget, QPointF at);
    static void clickAt(QWidget* widget, QPointF at);
    // Drags from a point of one widget to a point of another (both in their own coordinates).
    static void drag(QWidget* from, QPointF grab, QWidget* onto, QPointF at);
    static void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The fragment's part from <Responses> to its end: what the candidate answered.
    static std::string responsesOf(const std::string& fragment);

    TempAppFolder folder;
    std::unique_ptr<AppState> app;
    ScriptedPlatform services;
};

// The device pixel ratio the tests run at (the suite also runs with QT_SCALE_FACTOR=2).
double screenRatio();

}  // namespace quarnell::test
