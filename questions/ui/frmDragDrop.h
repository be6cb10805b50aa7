#pragma once

#include <QDialog>
#include <QPointF>
#include <cstddef>
#include <optional>
#include <vector>

#include "content/AppState.h"
#include "platform/Platform.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace quarnell {

class DropAreaMark;
class PickableTile;
class clsDragAndDrop;

// "Drag Drop": the diagram with the palette of pieces beside it. A piece is carried onto the
// diagram by dragging it, by clicking it and then the diagram, or with Enter on it and Enter on
// an area; it snaps to the area it lands on or near, else stays where it was. Ok saves, Cancel
// closes without saving, Reset puts every piece back into the palette. In review mode it only
// shows.
class frmDragDrop : public QDialog {
    Q_OBJECT

  public:
    frmDragDrop(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Loads the diagram and the pieces and lays them out with the saved answer; false when a
    // picture cannot be shown (the message names the file), the question untouched and the
    // window not to be shown.
    bool setParam(clsDragAndDrop& question);

  private:
    bool setImageSetup();
    void addAreaMarks();
    void placePieces();

    void pick(size_t piece, QPointF grab);
    void keyPick(size_t piece);
    void carry(size_t piece, QPointF at);
    void release(size_t piece, QPointF at, bool moved);
    void dropOnDiagram(QPointF at);
    void putBack();
    void escapeFrom();

    void cmdReset_Click();
    void cmdOk_Click();

    AppState& app_;
    Platform& platform_;
    clsDragAndDrop* objDD_ = nullptr;
    QScrollArea* Frame1_;
    QWidget* picParent_;
    QLabel* picImage_;
    QLabel* ghost_;
    QPushButton* cmdReset_;
    std::vector<PickableTile*> picChild_;
    std::vector<DropAreaMark*> areaMarks_;
    std::optional<size_t> picked_;
    QPointF grab_;
};

}  // namespace quarnell
