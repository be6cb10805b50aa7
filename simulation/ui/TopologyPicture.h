#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QLabel;

namespace quarnell {

// The topology pane `Picture1`: the drawing of the network with the labels `lblHost(1)` ...
// `lblHost(6)`. The host zone under the pointer turns its label red and shows the hand pointer;
// a click while the hand shows asks for that host's options.
class TopologyPicture : public QWidget {
    Q_OBJECT

  public:
    explicit TopologyPicture(QWidget* parent = nullptr);

    // The picture's size: the hot zones lie where the drawing puts the hosts.
    static QSize pictureSize();

  signals:
    // The pointer moved; hostName is empty over no host.
    void hostHovered(const QString& hostName);
    // A click on a host.
    void hostClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void markHost(const QString& hostName);

    std::array<QLabel*, 6> lblHost_{};
    bool handShown_ = false;
};

}  // namespace quarnell
