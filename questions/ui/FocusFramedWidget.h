#pragma once

#include <QWidget>

namespace quarnell {

// A control that draws the focus frame (platform/ui/FocusFrame) in its paintEvent: it repaints when
// the focus comes and goes.
class FocusFramedWidget : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quarnell
