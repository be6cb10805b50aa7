/*
 * Builds the image viewer: a scroll area holding a label for the picture, above a row whose Done
 * button accepts the dialog. setImageSetup loads the named question picture into the label and
 * sizes the label to it. It then fixes the scroll area to the picture's size, capped at the
 * picture area, with room for any scroll bar the cap brings up. Last, it shrinks the window around
 * the result.
 */
#include "questions/ui/frmPictureResponse.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "questions/ui/PictureWindowParts.h"
#include "questions/ui/QuestionPictureFile.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {
// The design's picture area, 9855 x 6135 twips; a smaller picture shrinks it.
constexpr QSize kPictureArea(657, 409);
}  // namespace

frmPictureResponse::frmPictureResponse(AppState& app, Platform& platform, QWidget* parent)
    : QDialog(parent), app_(app), platform_(platform) {
    preparePictureWindow(*this, QStringLiteral("frmPictureResponse"),
                         QStringLiteral("Image Viewer"));

    picImage_ = new QLabel;
    picImage_->setObjectName(QStringLiteral("picImage"));
    picImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillBackground(*picImage_, Theme::current().colours().card);
    picParent_ = pictureScrollArea(QStringLiteral("picParent"), picImage_, this);
    fillBackground(*picParent_->viewport(), Theme::current().colours().card);
    QPushButton* cmdDone = commandButton(QStringLiteral("cmdDone"), QStringLiteral("&Done"), this);
    cmdDone->setDefault(true);
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(picParent_, 1);
    column->addLayout(buttonRow({cmdDone}));
}

bool frmPictureResponse::setImageSetup(std::string_view PictureName) {
    const auto picture = loadQuestionPicture(app_, platform_, PictureName);
    if (!picture) return false;
    picImage_->setPixmap(*picture);
    picImage_->adjustSize();
    const int frame = 2 * picParent_->frameWidth();
    const QSize whole = picImage_->size() + QSize(frame, frame);
    const QSize shown = whole.boundedTo(kPictureArea);
    // A bar that shows takes room from the other direction.
    const QSize bars = scrollBarRoom(*picParent_);
    // A bar is added only in the direction crossing the one that was cut. For example, with a
    // frame width of 1, an 800 x 300 picture gives whole 802 x 302 and shown 657 x 302. The width
    // was cut, so the height gains the horizontal bar's room. The height fits, so the width stays
    // 657.
    picParent_->setFixedSize(shown.width() + (whole.height() > shown.height() ? bars.width() : 0),
                             shown.height() + (whole.width() > shown.width() ? bars.height() : 0));
    adjustSize();
    return true;
}

}  // namespace quarnell
