#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "questions/clsQuestion.h"

namespace quarnell {

// The size of a loaded picture in screen pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

// A picture piece the candidate drags onto the diagram; position and size in twips of the
// piece area, whose origin is the diagram's top-left corner.
struct DragPiece {
    std::string ident;
    std::string picture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A rectangle of the diagram in picture pixels, bounds included.
struct AreaRect {
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;

    bool contains(int16_t x, int16_t y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
    // Where a snap puts a piece.
    bool hasCornerAt(int16_t x, int16_t y) const { return x1 == x && y1 == y; }
};

// An area of the diagram: the piece whose ident is its title belongs there and earns its marks.
struct DropArea {
    std::string title;
    std::optional<AreaRect> rect;  // nothing when the item's corners could not be read
    int16_t marks = 0;             // the area's `setvar`; 0 when that is not a number

    // Areas titled "wrong" only decoy; an area without corners takes nothing.
    bool isTarget() const { return rect && title != "wrong"; }
};

// A diagram with target areas and a palette of picture pieces; a piece dropped on or near an
// area snaps to the area's top-left corner. The runner shows only the question text (show); the
// pop-up lays itself out through setParam and forwards presses and drops; its OK saves
// (EraseForm). Worth `MaxMarks` when the item says EvalComp "YES", else 1.
//
// A piece is always known by its index in the item. The palette stacks the pieces in the item's
// order unless a shuffled attempt gave each `response_label` a `palettePlace` (0 .. n-1, each
// once). A piece in the palette column is saved where the item's order stacks it, and a saved
// piece in that column returns to the palette wherever the stack now holds it, so the saved
// answer is the same whatever order the palette showed.
class clsDragAndDrop : public clsQuestion {
  public:
    static constexpr int kPaletteTop = 100;
    static constexpr int kPieceGap = 50;
    // The diagram is shown this much larger than its picture (twips).
    static constexpr int kDiagramExtraWidth = 30;
    static constexpr int kDiagramExtraHeight = 100;
    static constexpr int kSmallChange = 80;
    // The attribute of a `response_label` giving the piece its place in a shuffled palette.
    static constexpr const char* kPalettePlace = "palettePlace";

    explicit clsDragAndDrop(const AppState& app, QuestionMode mode = {});

    bool initializeQuestion(std::string_view xmlQuestion) override;
    // The runner shows the question text only.
    Shown show() override;
    std::string getXML() override;
    // The pieces after the palette's first stack again below it, which stays; the answer counts
    // as attempted.
    void Reset() override;
    void DisableResponse() override { responseDisabled_ = true; }
    std::string getImage() const override;

    // The pop-up is filled: the pieces are laid out in the palette beside the diagram, from the
    // pixel sizes of the pictures the window loaded (diagram first, then one per piece), then the
    // saved answer moves them back where they were. False, and nothing changed, when the sizes do
    // not match the pieces or the screen factor is not positive.
    bool setParam(PixelSize diagram, const std::vector<PixelSize>& pieceSizes, int twipsPerPixel);
    // The pop-up's Reset: every piece back into the palette; marks and answer state stay.
    void resetImageSetup();

    std::string myInstruction;
    bool EvalComp() const { return evalComp_; }
    const std::string& imageName() const { return imageName_; }
    std::filesystem::path picturePath(std::string_view pictureName) const;
    int diagramWidth() const { return diagramWidth_; }
    int diagramHeight() const { return diagramHeight_; }
    const std::vector<DragPiece>& pieces() const { return pieces_; }
    const std::vector<DropArea>& areas() const { return areas_; }
    // Pieces snapped since the last layout, in the order they first snapped.
    const std::vector<size_t>& placedPieces() const { return placedPieces_; }
    // The pieces left in the palette, top to bottom.
    const std::vector<size_t>& paletteOrder() const { return paletteOrder_; }
    // Every piece in the order the palette stacks them.
    const std::vector<size_t>& stackOrder() const { return stackOrder_; }
    int maxPieceWidth() const { return maxPieceWidth_; }
    int stackBottom() const { return stackBottom_; }
    bool isDragging() const { return dragged_.has_value(); }
    // False in review mode: nothing can be dragged.
    bool acceptsResponse() const { return !responseDisabled_; }

    // The area piece p snaps to when its top-left would be (left, top) twips and it was grabbed
    // (grabX, grabY) twips inside: first the area holding the grab point, else the first area
    // holding one of its corners or that point. Only target areas count, anyone's.
    std::optional<size_t> snapArea(size_t piece, int left, int top, int grabX, int grabY) const;

    // The pop-up's protocol (left mouse button only). Press on piece p at (x, y) twips inside it.
    void picChild_MouseDown(size_t piece, int x, int y);
    void picChild_MouseUp() { dragged_.reset(); }
    // The dragged piece dropped on the diagram at (x, y) twips; true when it snapped to an area
    // (the window brings it to the front).
    bool picImage_DragDrop(int x, int y);
    // Dropped on the piece area or on another piece: nothing moves.
    void dropElsewhere() { dragged_.reset(); }
    // The palette scroll bar's value moves the pieces still in the palette.
    void VScroll1_Change(int value);

  private:
    struct Grab {
        size_t piece;
        int x;
        int y;
    };

    void readPieces(pugi::xml_node hotspot);
    void readStackOrder(const std::vector<std::optional<int16_t>>& places);
    void stackPalette(std::vector<PixelSize> sizes);
    void stackBelowFirstPiece();
    void rebuildPaletteOrder();
    bool liesInPalette(int left, int top) const;
    void restoreAnswer();
    int16_t toPixels(int64_t twips) const;
    int64_t scorePieces() const;

    bool evalComp_ = false;
    int16_t itemMaxMarks_ = 0;
    std::string imageName_;
    std::vector<DragPiece> pieces_;
    std::vector<PixelSize> pieceSizes_;
    std::vector<DropArea> areas_;
    std::vector<size_t> stackOrder_;
    std::vector<size_t> placedPieces_;
    std::vector<size_t> paletteOrder_;
    int twipsPerPixel_ = 15;
    int diagramWidth_ = 0;
    int diagramHeight_ = 0;
    int maxPieceWidth_ = 0;
    int stackBottom_ = 0;
    std::optional<Grab> dragged_;
    bool responseDisabled_ = false;
};

}  // namespace quarnell
