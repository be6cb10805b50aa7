#pragma once

#include <QLabel>

namespace quarnell {

// A label the candidate can click: link labels ("...more"), tab-like labels and the bullet
// pictures beside options. A click is a left press and release inside the label. A label that
// stands for a control of its own (not one beside another control) is made keyboard reachable:
// it then takes Tab, shows a focus frame, and Space or Enter click it.
class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(const QString& caption = {}, QWidget* parent = nullptr);

    void makeKeyboardReachable();

  signals:
    void clicked();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace quarnell
