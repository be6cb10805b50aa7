#include "questions/ui/frmTextDragDrop.h"

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/QtText.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/AnswerBox.h"
#include "questions/ui/PickableTile.h"
#include "questions/ui/PictureWindowParts.h"
#include "questions/ui/QuestionPictureFile.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/TabChain.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// Design widths in pixels: the statement labels 2325 twips, the left column 5175 and its lines
// 5280, the right column 3615.
constexpr int kLabelWidth = 155;
constexpr int kStatementsWidth = 345;
constexpr int kLineWidth = 352;
constexpr int kSelectionsWidth = 241;
// The most of the screen's width the selections' column asks for, in percent.
constexpr int kSelectionsShare = 40;
constexpr QSize kDesignSize(632, 375);
constexpr const char* kBoxIndex = "box";
constexpr QColor kLineColour(214, 30, 30);

// The widest word of the statements: a larger text widens their labels to hold it whole.
int widestWord(const std::vector<StatementRow>& statements, const QFontMetrics& metrics) {
    int widest = 0;
    for (const StatementRow& row : statements) {
        for (const QString& word : toQString(row.text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

QLabel* headingLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette onStrip = label->palette();
    onStrip.setColor(QPalette::WindowText, Theme::current().colours().onStrip);
    label->setPalette(onStrip);
    return label;
}

}  // namespace

// The selections are text: nothing here reads a file or shows a message.
frmTextDragDrop::frmTextDragDrop(AppState&, Platform&, QWidget* parent) : QDialog(parent) {
    preparePictureWindow(*this, QStringLiteral("frmTextDragDrop"),
                         QStringLiteral("Drag & Drop Question"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* heading = new QFrame(this);
    heading->setObjectName(QStringLiteral("heading"));
    fillBackground(*heading, Theme::current().colours().strip);
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->addWidget(headingLabel(QStringLiteral("Question"), heading), 3);
    headingRow->addWidget(headingLabel(QStringLiteral("Answer"), heading), 2);
    headingRow->addWidget(headingLabel(QStringLiteral("Selections"), heading), 3);

    auto* MainFrame = new QWidget(this);
    MainFrame->setObjectName(QStringLiteral("MainFrame"));
    frmText_ = new QWidget;
    frmText_->setObjectName(QStringLiteral("frmText"));
    fillBackground(*frmText_, Theme::current().colours().card);
    imgParent_ = new QWidget;
    imgParent_->setObjectName(QStringLiteral("imgParent"));
    fillBackground(*imgParent_, Theme::current().colours().card);
    statementArea_ = pictureScrollArea(QStringLiteral("statementArea"), frmText_, MainFrame);
    statementArea_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll2"));
    selectionArea_ = pictureScrollArea(QStringLiteral("selectionArea"), imgParent_, MainFrame);
    auto* columns = new QHBoxLayout(MainFrame);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(statementArea_, 3);
    columns->addWidget(selectionArea_, 2);

    cmdClear_ = commandButton(QStringLiteral("cmdClear"), QStringLiteral("&Reset"), this);
    cmdClose_ = commandButton(QStringLiteral("cmdClose"), QStringLiteral("&Done"), this);
    connect(cmdClear_, &QPushButton::clicked, this, &frmTextDragDrop::cmdClear_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmTextDragDrop::cmdClose_Click);

    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addWidget(MainFrame, 1);
    column->addLayout(buttonRow({cmdClear_, cmdClose_}));

    ghost_ = new QLabel(this);
    ghost_->setObjectName(QStringLiteral("dragGhost"));
    ghost_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setThemedStyleSheet(*ghost_, QStringLiteral("background: rgba(255,255,255,200);"
                                                "border: 2px dashed {strip}; padding: 2px;"));
    ghost_->hide();
    resize(kDesignSize);
}

bool frmTextDragDrop::setParam(clsTextDragAndDrop& question) {
    objDD_ = &question;
    if (objDD_->statements().empty() && objDD_->selections().empty()) return false;
    objDD_->setParam();
    setImageSetup();
    const bool answering = objDD_->acceptsResponse();
    for (AnswerBox* box : txtBox_) box->setReadOnly(!answering);
    for (PickableTile* tile : img_) tile->setEnabled(answering);
    cmdClear_->setEnabled(answering);
    if (answering && !img_.empty()) img_.front()->setFocus();
    return true;
}

// The question stacks the rows from the heights the labels take when wrapped; the window only
// places them.
void frmTextDragDrop::setImageSetup() {
    addStatements();
    addSelections();
    // Reading order: the answer boxes in the statement, the selections beside it, the buttons.
    setTabChain({std::vector<QWidget*>(txtBox_.begin(), txtBox_.end()),
                 std::vector<QWidget*>(img_.begin(), img_.end()),
                 {cmdClear_, cmdClose_}});
    std::vector<int> labelHeights;
    for (QLabel* label : lbl_) labelHeights.push_back(label->height() * kTwipsPerPixel);
    std::vector<int> selectionHeights;
    for (PickableTile* tile : img_) selectionHeights.push_back(tile->height() * kTwipsPerPixel);
    const int boxHeight = txtBox_.empty() ? 0 : txtBox_.front()->height();
    const TextDragLayout layout =
        objDD_->layOut(labelHeights, selectionHeights, boxHeight * kTwipsPerPixel);

    for (size_t k = 0; k < lbl_.size(); ++k) {
        lbl_[k]->move(toWholePixels(TextDragLayout::kLabelLeft),
                      toWholePixels(layout.labelTops[k]));
        auto* line = new QFrame(frmText_);
        line->setObjectName(indexedName("lin", k));
        fillBackground(*line, kLineColour);
        line->setGeometry(0, toWholePixels(layout.lineYs[k]), kLineWidth, 1);
        lin_.push_back(line);
    }
    for (size_t n = 0; n < txtBox_.size(); ++n) {
        txtBox_[n]->move(toWholePixels(TextDragLayout::kBoxLeft) + labelGrowth_,
                         toWholePixels(layout.boxTops[n]));
    }
    int selectionsWidth = kSelectionsWidth;
    for (size_t t = 0; t < img_.size(); ++t) {
        img_[t]->move(toWholePixels(TextDragLayout::kSelectionLeft),
                      toWholePixels(layout.selectionTops[t]));
        selectionsWidth = std::max(selectionsWidth, img_[t]->geometry().right() + 8);
    }
    frmText_->setFixedHeight(toWholePixels(layout.statementsHeight));
    imgParent_->setFixedSize(selectionsWidth, toWholePixels(layout.selectionsHeight));
    fitToRoom();
}

// The window's layout with the design's boxes first: what the screen's room has beyond it is
// what the boxes may grow by. The window then takes the width the boxes added, so that it opens
// centred at that width (the columns' layouts would only pass it on once shown), and a larger
// text gets the rows a taller window, as far as the room allows.
void frmTextDragDrop::fitToRoom() {
    const QRect room = screenRoom(*this);
    placeBoxes(toWholePixels(TextDragLayout::kBoxWidth));
    QWidget::layout()->activate();
    const int leastWidth = minimumSizeHint().width();
    const int designColumn = frmText_->width();
    const int widestColumn = designColumn + std::max(0, room.width() - leastWidth);
    placeBoxes(std::min(widestSelectionBox(), widestColumn - columnBesideBoxes()));
    const int tallerForText = qRound(kDesignSize.height() * Theme::current().textScale());
    resize(std::max(width(), leastWidth + frmText_->width() - designColumn),
           std::max(height(), std::min(tallerForText, room.height())));
}

// The left column's width beside its boxes: the statements left of them, a margin right.
int frmTextDragDrop::columnBesideBoxes() const {
    return kStatementsWidth - toWholePixels(TextDragLayout::kBoxWidth) + labelGrowth_;
}

// Wide enough for the longest selection at the text size of the moment, never narrower than
// the design's box.
int frmTextDragDrop::widestSelectionBox() const {
    int widest = toWholePixels(TextDragLayout::kBoxWidth);
    if (txtBox_.empty()) return widest;
    for (const Selection& selection : objDD_->selections()) {
        widest = std::max(widest, txtBox_.front()->widthToShow(toQString(selection.text)));
    }
    return widest;
}

// The left column keeps the design's margin right of the boxes, and its lines run across it.
void frmTextDragDrop::placeBoxes(int boxWidth) {
    for (AnswerBox* box : txtBox_) box->setFixedWidth(boxWidth);
    const int columnWidth = std::max(kLineWidth, columnBesideBoxes() + boxWidth);
    frmText_->setFixedWidth(columnWidth);
    for (QFrame* line : lin_) line->setFixedWidth(columnWidth);
    setupColumnScroll();
}

void frmTextDragDrop::addStatements() {
    labelGrowth_ = std::max(0, widestWord(objDD_->statements(), fontMetrics()) - kLabelWidth);
    size_t box = 0;
    for (size_t k = 0; k < objDD_->statements().size(); ++k) {
        const StatementRow& row = objDD_->statements()[k];
        auto* label = new QLabel(toQString(row.text), frmText_);
        label->setObjectName(indexedName("lbl", k));
        label->setWordWrap(true);
        label->setFixedWidth(kLabelWidth + labelGrowth_);
        label->setFixedHeight(label->heightForWidth(label->width()));
        lbl_.push_back(label);
        for (int16_t b = 0; b < row.boxCount; ++b, ++box) {
            auto* answerBox = new AnswerBox(frmText_);
            answerBox->setObjectName(indexedName("txtBox", box));
            answerBox->setProperty(kBoxIndex, static_cast<qulonglong>(box));
            // As tall as the text size asks, never lower than the design's box.
            answerBox->setFixedHeight(std::max(toWholePixels(TextDragLayout::kBoxHeight),
                                               answerBox->sizeHint().height()));
            answerBox->setAccessibleName(toQString(row.text));
            connect(answerBox, &AnswerBox::clickedToPut, this, [this, box] {
                if (picked_) putOn(box);
            });
            connect(answerBox, &AnswerBox::enterPressed, this, [this, box] {
                if (picked_) putOn(box);
            });
            connect(answerBox, &AnswerBox::escapePressed, this, &frmTextDragDrop::escapeFrom);
            connect(answerBox, &AnswerBox::textEdited, this, [this, box](const QString& text) {
                objDD_->typeInBox(box, toStdString(text));
            });
            txtBox_.push_back(answerBox);
        }
    }
    for (size_t n = 0; n < txtBox_.size(); ++n) {
        txtBox_[n]->setText(toQString(objDD_->boxText(n)));
    }
}

void frmTextDragDrop::addSelections() {
    for (size_t t = 0; t < objDD_->selections().size(); ++t) {
        auto* tile = new PickableTile(toQString(objDD_->selections()[t].text), imgParent_);
        tile->setObjectName(indexedName("img", t));
        connect(tile, &PickableTile::pressed, this, [this, t] { pick(t); });
        connect(tile, &PickableTile::dragged, this, [this, t](QPointF at) { carry(t, at); });
        connect(tile, &PickableTile::released, this,
                [this, t](QPointF at, bool moved) { release(t, at, moved); });
        connect(tile, &PickableTile::keyPicked, this, [this, t] { keyPick(t); });
        connect(tile, &PickableTile::putBack, this, &frmTextDragDrop::putBack);
        img_.push_back(tile);
    }
}

// Each column scrolls on its own once it is taller than the frame.
void frmTextDragDrop::setupColumnScroll() {
    for (QScrollArea* area : {statementArea_, selectionArea_}) {
        area->setMinimumWidth(area->widget()->width() + 2 * area->frameWidth() +
                              scrollBarRoom(*area).width());
        area->verticalScrollBar()->setSingleStep(TextDragLayout::kSmallChange / kTwipsPerPixel);
    }
    // A selection longer than the screen is wide scrolls in its column rather than pushing the
    // window off the screen.
    const int selectionsRoom = screenRoom(*this).width() * kSelectionsShare / 100;
    selectionArea_->setMinimumWidth(std::min(selectionArea_->minimumWidth(), selectionsRoom));
}

void frmTextDragDrop::pick(size_t selection) {
    if (picked_ && *picked_ < img_.size()) img_[*picked_]->setPicked(false);
    objDD_->img_MouseDown();
    picked_ = selection;
    img_[selection]->setPicked(true);
}

// The keyboard carries the selection to the first box; Up and Down go on from there.
void frmTextDragDrop::keyPick(size_t selection) {
    pick(selection);
    if (!txtBox_.empty()) txtBox_.front()->setFocus(Qt::OtherFocusReason);
}

void frmTextDragDrop::carry(size_t selection, QPointF at) {
    const PickableTile& tile = *img_[selection];
    ghost_->setText(tile.text());
    ghost_->adjustSize();
    ghost_->move(tile.mapTo(this, at.toPoint()) - QPoint(ghost_->width() / 2, ghost_->height()));
    ghost_->show();
    ghost_->raise();
    hover(boxUnder(tile, at));
}

// A press and release in place keeps the selection picked for a click on a box.
void frmTextDragDrop::release(size_t selection, QPointF at, bool moved) {
    ghost_->hide();
    hover(std::nullopt);
    if (!moved) return;
    const std::optional<size_t> box = boxUnder(*img_[selection], at);
    if (box) {
        putOn(*box);
    } else {
        putBack();
    }
}

std::optional<size_t> frmTextDragDrop::boxUnder(const PickableTile& tile, QPointF at) const {
    const QPoint inWindow = tile.mapTo(this, at.toPoint());
    for (QWidget* under = childAt(inWindow); under; under = under->parentWidget()) {
        if (auto* box = qobject_cast<AnswerBox*>(under)) {
            return static_cast<size_t>(box->property(kBoxIndex).toULongLong());
        }
    }
    return std::nullopt;
}

void frmTextDragDrop::hover(std::optional<size_t> box) {
    if (hovered_ == box) return;
    if (hovered_) txtBox_[*hovered_]->setDropHover(false);
    hovered_ = box;
    if (hovered_) txtBox_[*hovered_]->setDropHover(true);
}

void frmTextDragDrop::putOn(size_t box) {
    const size_t selection = *picked_;
    objDD_->dropSelection(selection, box);
    txtBox_[box]->setText(toQString(objDD_->boxText(box)));
    txtBox_[box]->showDropped();
    putBack();
}

// Nothing is put down: the selection is no longer carried and the keyboard is back on it.
void frmTextDragDrop::putBack() {
    if (!picked_) return;
    PickableTile* tile = img_[*picked_];
    picked_.reset();
    tile->setPicked(false);
    tile->setFocus(Qt::OtherFocusReason);
}

void frmTextDragDrop::escapeFrom() {
    if (picked_) {
        putBack();
    } else {
        reject();
    }
}

void frmTextDragDrop::cmdClear_Click() {
    objDD_->clearBoxes();
    for (size_t n = 0; n < txtBox_.size(); ++n) txtBox_[n]->setText(toQString(objDD_->boxText(n)));
}

// In review mode the window only shows: Done closes without saving.
void frmTextDragDrop::cmdClose_Click() {
    if (objDD_->acceptsResponse()) objDD_->EraseForm();
    accept();
}

}  // namespace quarnell
