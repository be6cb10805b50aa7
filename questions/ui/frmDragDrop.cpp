#include "questions/ui/frmDragDrop.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "platform/ui/QtText.h"
#include "questions/clsDragAndDrop.h"
#include "questions/ui/DropAreaMark.h"
#include "questions/ui/PickableTile.h"
#include "questions/ui/PictureWindowParts.h"
#include "questions/ui/QuestionPictureFile.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// Room right of the palette and below the lowest piece (twips, as the layout counts).
constexpr int kPaletteSlack = 200;
// The largest area the diagram and palette take before they scroll, and the least; on a small
// screen the area leaves room for the margins and the buttons below it.
constexpr QSize kMostShown(1100, 700);
constexpr QSize kLeastShown(420, 280);
constexpr QSize kAroundTheArea(40, 90);

// A click on the diagram while a piece is carried puts it down there.
class DiagramClicks : public QObject {
  public:
    DiagramClicks(QObject* parent, std::function<void(QPointF)> clicked)
        : QObject(parent), clicked_(std::move(clicked)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton) return false;
        clicked_(press->position());
        return true;
    }

  private:
    std::function<void(QPointF)> clicked_;
};

}  // namespace

frmDragDrop::frmDragDrop(AppState& app, Platform& platform, QWidget* parent)
    : QDialog(parent), app_(app), platform_(platform) {
    preparePictureWindow(*this, QStringLiteral("frmDragDrop"), QStringLiteral("Drag Drop"));

    picParent_ = new QWidget;
    picParent_->setObjectName(QStringLiteral("picParent"));
    fillBackground(*picParent_, Theme::current().colours().card);
    picImage_ = new QLabel(picParent_);
    picImage_->setObjectName(QStringLiteral("picImage"));
    picImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picImage_->installEventFilter(
        new DiagramClicks(this, [this](QPointF at) { dropOnDiagram(at); }));
    picParent_->installEventFilter(new DiagramClicks(this, [this](QPointF) {
        if (picked_) putBack();
    }));
    Frame1_ = pictureScrollArea(QStringLiteral("Frame1"), picParent_, this);

    cmdReset_ = commandButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"), this);
    QPushButton* cmdOk = commandButton(QStringLiteral("cmdOk"), QStringLiteral("&Ok"), this);
    QPushButton* cmdCancel =
        commandButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), this);
    connect(cmdReset_, &QPushButton::clicked, this, &frmDragDrop::cmdReset_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmDragDrop::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(Frame1_, 1);
    column->addLayout(buttonRow({cmdReset_, cmdOk, cmdCancel}));

    ghost_ = new QLabel(picParent_);
    ghost_->setObjectName(QStringLiteral("dragGhost"));
    ghost_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setThemedStyleSheet(*ghost_, QStringLiteral("border: 2px dashed {emphasis};"));
    ghost_->hide();
}

bool frmDragDrop::setParam(clsDragAndDrop& question) {
    objDD_ = &question;
    if (!setImageSetup()) return false;
    const bool answering = objDD_->acceptsResponse();
    picParent_->setEnabled(answering);
    cmdReset_->setEnabled(answering);
    if (answering && !picChild_.empty()) picChild_[objDD_->stackOrder().front()]->setFocus();
    return true;
}

// Every picture is loaded before the question is touched, so a missing one changes nothing.
bool frmDragDrop::setImageSetup() {
    const auto diagram = loadQuestionPicture(app_, platform_, objDD_->imageName());
    if (!diagram) return false;
    std::vector<QPixmap> pieces;
    for (const DragPiece& piece : objDD_->pieces()) {
        const auto picture = loadQuestionPicture(app_, platform_, piece.picture);
        if (!picture) return false;
        pieces.push_back(*picture);
    }
    std::vector<PixelSize> pieceSizes;
    for (const QPixmap& piece : pieces) pieceSizes.push_back({piece.width(), piece.height()});
    if (!objDD_->setParam({diagram->width(), diagram->height()}, pieceSizes, kTwipsPerPixel)) {
        return false;
    }
    picImage_->setPixmap(*diagram);
    picImage_->setFixedSize(toWholePixels(objDD_->diagramWidth()),
                            toWholePixels(objDD_->diagramHeight()));
    // Made in the palette's order, so Tab and the arrows walk the pieces as they stand there.
    picChild_.assign(pieces.size(), nullptr);
    for (size_t place = 0; place < pieces.size(); ++place) {
        const size_t k = objDD_->stackOrder()[place];
        auto* tile = new PickableTile(pieces[k], picParent_);
        tile->setObjectName(indexedName("picChild", k));
        tile->setAccessibleName(QStringLiteral("Piece %1").arg(place + 1));
        connect(tile, &PickableTile::pressed, this, [this, k](QPointF at) { pick(k, at); });
        connect(tile, &PickableTile::dragged, this, [this, k](QPointF at) { carry(k, at); });
        connect(tile, &PickableTile::released, this,
                [this, k](QPointF at, bool moved) { release(k, at, moved); });
        connect(tile, &PickableTile::keyPicked, this, [this, k] { keyPick(k); });
        connect(tile, &PickableTile::putBack, this, &frmDragDrop::putBack);
        picChild_[k] = tile;
    }
    addAreaMarks();
    placePieces();
    const QSize whole = picParent_->size() + QSize(2, 2) * Frame1_->frameWidth();
    const QSize most = kMostShown.boundedTo(screenRoom(*this).size() - kAroundTheArea);
    Frame1_->setMinimumSize(whole.boundedTo(most).expandedTo(kLeastShown));
    Frame1_->verticalScrollBar()->setSingleStep(clsDragAndDrop::kSmallChange / kTwipsPerPixel);
    return true;
}

// The keyboard's way onto the diagram: every area the item draws, decoys too, so the keyboard
// tells no more than the picture does.
void frmDragDrop::addAreaMarks() {
    for (size_t a = 0; a < objDD_->areas().size(); ++a) {
        const std::optional<AreaRect>& rect = objDD_->areas()[a].rect;
        if (!rect) continue;
        auto* mark = new DropAreaMark(picImage_);
        mark->setObjectName(indexedName("area", a));
        mark->setGeometry(QRect(QPoint(rect->x1, rect->y1), QPoint(rect->x2, rect->y2)));
        mark->setAccessibleName(QStringLiteral("Area %1").arg(a + 1));
        const QPointF centre =
            QRectF(QPointF(rect->x1, rect->y1), QPointF(rect->x2, rect->y2)).center();
        connect(mark, &DropAreaMark::enterPressed, this, [this, centre] {
            if (picked_) dropOnDiagram(centre);
        });
        connect(mark, &DropAreaMark::escapePressed, this, &frmDragDrop::escapeFrom);
        areaMarks_.push_back(mark);
    }
}

// The pieces stand where the question keeps them; the piece area grows to hold them all.
void frmDragDrop::placePieces() {
    int right = objDD_->diagramWidth() + objDD_->maxPieceWidth() + kPaletteSlack;
    int bottom = std::max(objDD_->diagramHeight(), objDD_->stackBottom()) + kPaletteSlack;
    for (size_t k = 0; k < picChild_.size(); ++k) {
        const DragPiece& piece = objDD_->pieces()[k];
        picChild_[k]->move(toWholePixels(piece.left), toWholePixels(piece.top));
        right = std::max(right, piece.left + piece.width + kPaletteSlack);
        bottom = std::max(bottom, piece.top + piece.height + kPaletteSlack);
    }
    picParent_->setFixedSize(toWholePixels(right), toWholePixels(bottom));
}

void frmDragDrop::pick(size_t piece, QPointF grab) {
    if (picked_ && *picked_ < picChild_.size()) picChild_[*picked_]->setPicked(false);
    objDD_->picChild_MouseDown(piece, toTwips(grab.x()), toTwips(grab.y()));
    picked_ = piece;
    grab_ = grab;
    picChild_[piece]->setPicked(true);
    picChild_[piece]->raise();
}

// The keyboard holds the piece by its middle, and goes to the first area.
void frmDragDrop::keyPick(size_t piece) {
    pick(piece, QRectF(picChild_[piece]->rect()).center());
    if (!areaMarks_.empty()) areaMarks_.front()->setFocus(Qt::OtherFocusReason);
}

// Only an outline of the piece follows the pointer.
void frmDragDrop::carry(size_t piece, QPointF at) {
    const PickableTile& tile = *picChild_[piece];
    ghost_->setGeometry(QRect(tile.mapTo(picParent_, (at - grab_).toPoint()), tile.size()));
    ghost_->show();
    ghost_->raise();
}

// A press and release in place keeps the piece picked for a click on the diagram.
void frmDragDrop::release(size_t piece, QPointF at, bool moved) {
    ghost_->hide();
    if (!moved) return;
    const QPointF onParent = QPointF(picChild_[piece]->mapTo(picParent_, QPoint(0, 0))) + at;
    // The diagram's origin is the piece area's, so the point needs no mapping.
    if (picParent_->childAt(onParent.toPoint()) == picImage_) {
        dropOnDiagram(onParent);
    } else {
        putBack();
    }
}

// The question decides where the piece goes: snapped to an area, or back where it was.
void frmDragDrop::dropOnDiagram(QPointF at) {
    if (!picked_) return;
    const size_t piece = *picked_;
    const bool snapped = objDD_->picImage_DragDrop(toTwips(at.x()), toTwips(at.y()));
    picked_.reset();
    picChild_[piece]->setPicked(false);
    placePieces();
    if (snapped) picChild_[piece]->raise();
    picChild_[piece]->setFocus(Qt::OtherFocusReason);
}

void frmDragDrop::putBack() {
    if (!picked_) return;
    const size_t piece = *picked_;
    objDD_->dropElsewhere();
    picked_.reset();
    picChild_[piece]->setPicked(false);
    picChild_[piece]->setFocus(Qt::OtherFocusReason);
}

void frmDragDrop::escapeFrom() {
    if (picked_) {
        putBack();
    } else {
        reject();
    }
}

void frmDragDrop::cmdReset_Click() {
    putBack();
    objDD_->resetImageSetup();
    placePieces();
}

// In review mode the window only shows: Ok closes without saving.
void frmDragDrop::cmdOk_Click() {
    if (objDD_->acceptsResponse()) objDD_->EraseForm();
    accept();
}

}  // namespace quarnell
