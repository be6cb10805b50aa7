#pragma once

#include <QDialog>
#include <QPointF>
#include <cstddef>
#include <optional>
#include <vector>

#include "content/AppState.h"
#include "platform/Platform.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace quarnell {

class AnswerBox;
class PickableTile;
class clsTextDragAndDrop;

// "Drag & Drop Question": the statements with their answer boxes on the left, the selections on
// the right. A selection is carried onto a box by dragging it, by clicking it and then the box,
// or with Enter on it and Enter on the box; the box then holds its text. Reset empties the boxes,
// Done saves the answer; closing by the title bar saves nothing. In review mode it only shows.
class frmTextDragDrop : public QDialog {
    Q_OBJECT

  public:
    frmTextDragDrop(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Lays the item out and puts the saved answer back into the boxes; false when there is
    // nothing to lay out, and the window is not to be shown.
    bool setParam(clsTextDragAndDrop& question);

  private:
    void setImageSetup();
    void addStatements();
    void addSelections();
    void fitToRoom();
    int widestSelectionBox() const;
    int columnBesideBoxes() const;
    void placeBoxes(int boxWidth);
    void setupColumnScroll();

    void pick(size_t selection);
    void keyPick(size_t selection);
    void carry(size_t selection, QPointF at);
    void release(size_t selection, QPointF at, bool moved);
    void putOn(size_t box);
    void putBack();
    void escapeFrom();
    std::optional<size_t> boxUnder(const PickableTile& tile, QPointF at) const;
    void hover(std::optional<size_t> box);

    void cmdClear_Click();
    void cmdClose_Click();

    clsTextDragAndDrop* objDD_ = nullptr;
    QScrollArea* statementArea_;
    QScrollArea* selectionArea_;
    QWidget* frmText_;
    QWidget* imgParent_;
    QLabel* ghost_;
    QPushButton* cmdClear_;
    QPushButton* cmdClose_;
    std::vector<QLabel*> lbl_;
    std::vector<QFrame*> lin_;
    std::vector<AnswerBox*> txtBox_;
    std::vector<PickableTile*> img_;
    std::optional<size_t> picked_;
    std::optional<size_t> hovered_;
    int labelGrowth_ = 0;  // how much wider than the design the statement labels are
};

}  // namespace quarnell
