/*
 * Builds the hot-spot window and passes the picture's press, click and marker signals to the
 * clsRedHot question, redrawing the marker after each change. setParam must run before the window
 * is shown. It points the window at the question, loads the picture and asks the question to
 * restore its saved answer. It then draws the marker and enables the picture and Reset only while
 * the question accepts a response. The question holds the marker state and the window only mirrors
 * it, converting between the picture's pixels and the question's twips.
 */
#include "questions/ui/frmRedhot.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include "platform/ui/QtText.h"
#include "questions/clsRedHot.h"
#include "questions/ui/HotSpotPicture.h"
#include "questions/ui/PictureWindowParts.h"
#include "questions/ui/QuestionPictureFile.h"

namespace quarnell {

namespace {

// The design's picture area, 9735 x 4215 twips, and description box height, 1455 twips.
constexpr QSize kPictureArea(649, 281);
constexpr int kDescriptionHeight = 97;
// The window as designed, 10155 x 6915 twips.
constexpr QSize kDesignSize(677, 461);

}  // namespace

frmRedhot::frmRedhot(AppState& app, Platform& platform, QWidget* parent)
    : QDialog(parent), app_(app), platform_(platform) {
    preparePictureWindow(*this, QStringLiteral("frmRedhot"), QStringLiteral("View Image"));

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    picImage_ = new HotSpotPicture;
    picImage_->setObjectName(QStringLiteral("picImage"));
    picParent_ = pictureScrollArea(QStringLiteral("picParent"), picImage_, frame1);
    picParent_->setMinimumSize(kPictureArea);
    txtDescription_ = new QPlainTextEdit(frame1);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    txtDescription_->setReadOnly(true);
    txtDescription_->setFixedHeight(kDescriptionHeight);
    auto* frameColumn = new QVBoxLayout(frame1);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->addWidget(picParent_, 1);
    frameColumn->addWidget(txtDescription_);

    cmdReset_ = commandButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"), this);
    cmdOK_ = commandButton(QStringLiteral("cmdOK"), QStringLiteral("&Ok"), this);
    QPushButton* cmdCancel =
        commandButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), this);

    auto* column = new QVBoxLayout(this);
    column->addWidget(frame1, 1);
    column->addLayout(buttonRow({cmdReset_, cmdOK_, cmdCancel}));

    // The click, marker and Reset handlers each let the question change its answer first, then
    // redraw the marker from what the question now holds.
    connect(picImage_, &HotSpotPicture::pressedAt, this, &frmRedhot::picImage_MouseDown);
    connect(picImage_, &HotSpotPicture::clicked, this, &frmRedhot::picImage_Click);
    connect(picImage_, &HotSpotPicture::markerClicked, this, &frmRedhot::picIcon_Click);
    // Keeps the keyboard's cross-hair in view: each move scrolls the area just far enough to show
    // that point.
    connect(picImage_, &HotSpotPicture::crossHairMoved, this,
            [this](QPoint at) { picParent_->ensureVisible(at.x(), at.y()); });
    connect(cmdReset_, &QPushButton::clicked, this, &frmRedhot::cmdReset_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmRedhot::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(kDesignSize);
}

bool frmRedhot::setParam(clsRedHot& question) {
    objRed_ = &question;
    // On a failed load this returns before the question's setParam runs, so the question is left
    // untouched.
    if (!setImageSetup()) return false;
    txtDescription_->clear();
    // An unreadable saved answer is reported, but the window still opens with whatever marker the
    // question then holds.
    if (objRed_->setParam(kTwipsPerPixel) == clsQuestion::Shown::SavedAnswerUnreadable) {
        platform_.messages.inform(app_.system.message("re2"), clsRedHot::kRestoreErrorTitle,
                                  PromptIcon::Error);
    }
    showMarker();
    // In review mode the picture area and Reset are disabled, so no press or click reaches the
    // question; Ok and Cancel stay usable.
    const bool answering = objRed_->acceptsResponse();
    picParent_->setEnabled(answering);
    cmdReset_->setEnabled(answering);
    if (answering) picImage_->setFocus();
    return true;
}

bool frmRedhot::setImageSetup() {
    const auto picture = loadQuestionPicture(app_, platform_, objRed_->imageName());
    if (!picture) return false;
    picImage_->setPicture(*picture);
    return true;
}

// The cross-hair starts on the marked point, so the keyboard goes on from the candidate's answer.
void frmRedhot::showMarker() {
    if (!objRed_->markerShown()) {
        picImage_->setMarker(std::nullopt);
        return;
    }
    // The stored marker position is its top-left corner in twips. The cross-hair goes to that
    // corner plus the question's marker offsets, all converted to pixels and rounded to a whole
    // point.
    const QPointF topLeft(toPixels(objRed_->markerX()), toPixels(objRed_->markerY()));
    picImage_->setMarker(topLeft);
    picImage_->setCrossHair((topLeft + QPointF(toPixels(clsRedHot::kMarkerOffsetX),
                                               toPixels(clsRedHot::kMarkerOffsetY)))
                                .toPoint());
}

void frmRedhot::picImage_MouseDown(QPointF at) {
    // The press point reaches the question in twips, together with the twips-per-pixel factor.
    objRed_->picImage_MouseDown(toTwips(at.x()), toTwips(at.y()), kTwipsPerPixel);
}

void frmRedhot::picImage_Click() {
    objRed_->picImage_Click();
    showMarker();
}

void frmRedhot::picIcon_Click() {
    objRed_->picIcon_Click();
    showMarker();
}

void frmRedhot::cmdReset_Click() {
    objRed_->resetImageSetup();
    showMarker();
}

// In review mode the window only shows: Ok closes without saving.
void frmRedhot::cmdOK_Click() {
    if (objRed_->acceptsResponse()) objRed_->EraseForm();
    accept();
}

}  // namespace quarnell
