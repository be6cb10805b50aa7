#pragma once

#include <QLabel>

namespace quarnell {

// A label the candidate can click: link labels ("...more"), tab-like labels and the bullet
// pictures beside options. A click is a left press and release inside the label.
class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(const QString& caption = {}, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace quarnell
