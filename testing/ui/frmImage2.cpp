/*
 * Shows one picture file at its own size in a dialog. A QLabel holds the pixmap inside a scroll
 * area, and a centred OK accepts the dialog. loadPicture can be called again on an open window to
 * swap the picture, and each call re-measures the scroll area and resizes the window around the
 * new one.
 */
#include "testing/ui/frmImage2.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

#include "platform/ui/QtText.h"
#include "util/ui/ProgramIcon.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The part of the screen the picture may take before it scrolls.
constexpr int kScreenShare = 85;

QString viewerStyleSheet() {
    // The {name} tokens are left for setThemedStyleSheet to fill; the selectors match the object
    // names set in the constructor.
    return QStringLiteral(
        "QDialog { background: {window}; }"
        "#pictureArea { background: {card}; border: 1px solid {border}; }"
        "#cmdDone { background: {strip}; color: {onStrip}; font-weight: bold; border: none;"
        "  border-radius: 5px; padding: 7px 30px; }"
        "#cmdDone:hover { background: {stripHover}; }"
        "#cmdDone:disabled { background: {disabledFace}; color: {disabledText}; border: 1px solid "
        "{border}; }");
}

}  // namespace

frmImage2::frmImage2(AppState& app, Platform&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmImage2"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProgramIcon(*this, app.folder);
    setThemedStyleSheet(*this, viewerStyleSheet());

    picParent_ = new QLabel;
    picParent_->setObjectName(QStringLiteral("picParent"));
    picParent_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureArea_ = new QScrollArea(this);
    pictureArea_->setObjectName(QStringLiteral("pictureArea"));
    // widgetResizable is left off, so the label keeps the size adjustSize gives it, and a picture
    // larger than the area scrolls instead of being squeezed.
    pictureArea_->setWidget(picParent_);
    pictureArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* cmdDone = new QPushButton(QStringLiteral("&OK"), frame1);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setDefault(true);
    cmdDone->setCursor(Qt::PointingHandCursor);
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);
    auto* okRow = new QHBoxLayout(frame1);
    okRow->setContentsMargins(0, 0, 0, 0);
    okRow->addStretch();
    okRow->addWidget(cmdDone);
    okRow->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(7, 7, 7, 10);
    column->setSpacing(10);
    column->addWidget(pictureArea_, 1);
    column->addWidget(frame1);
}

bool frmImage2::loadPicture(const std::filesystem::path& picture) {
    const QPixmap loaded(toQString(picture.string()));
    picParent_->setPixmap(loaded);
    picParent_->adjustSize();
    // Example: a 1920×1080 room gives 1632×918; a 2000×500 picture with a 1-pixel frame then asks
    // for at least 1632×502, so only the width scrolls.
    const QSize room = screenRoom(*this).size() * kScreenShare / 100;
    const int frame = 2 * pictureArea_->frameWidth();
    pictureArea_->setMinimumSize(qMin(loaded.width() + frame, room.width()),
                                 qMin(loaded.height() + frame, room.height()));
    adjustSize();
    // A file that fails to load still puts its null pixmap on the label, emptying it, and only
    // then reports false.
    return !loaded.isNull();
}

}  // namespace quarnell
