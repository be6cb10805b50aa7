#pragma once

#include "questions/ui/FocusFramedWidget.h"

namespace quarnell {

// A target area of the diagram as the keyboard reaches it: invisible to the mouse (the diagram
// under it takes the drops) and drawn only while it has the focus. Enter puts the carried piece
// down on it; Escape gives the piece up; the arrows walk the focus.
class DropAreaMark : public FocusFramedWidget {
    Q_OBJECT

  public:
    explicit DropAreaMark(QWidget* parent = nullptr);

  signals:
    void enterPressed();
    void escapePressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quarnell
