/*
 * A modal Yes/No prompt: a badge drawn in theme colours, a wrapped plain-text prompt and a button
 * bar. SetParent names the owner and the text. Yes, No, Escape and the close box all go through
 * answer, which writes the reply into the owner once, runs the unloadPrompt hook and closes the
 * dialog. Protected helpers let derived prompts relabel the buttons, add to the prompt column or
 * turn the badge into a title banner.
 */
#include "util/ui/frmOneMsgbox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <utility>

#include "platform/ui/QtText.h"
#include "util/ui/ButtonRow.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

constexpr int kPromptWidth = 340;
constexpr int kIconSize = 40;

// The badge at the prompt's left: a disc with a white mark, red for an error and in the product
// colour otherwise.
QPixmap promptBadge(PromptIcon icon, qreal pixelRatio) {
    const ThemeColours& colours = Theme::current().colours();
    const QString glyph = icon == PromptIcon::Error         ? QStringLiteral("!")
                         : icon == PromptIcon::Information ? QStringLiteral("i")
                                                           : QStringLiteral("?");
    // Sized in device pixels so it stays sharp: at ratio 2 the pixmap is 80×80 but lays out as
    // 40×40. The mark is 24 px high (40 × 3 / 5).
    QPixmap badge(QSize(kIconSize, kIconSize) * pixelRatio);
    badge.setDevicePixelRatio(pixelRatio);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The colours are read when the badge is drawn, so a badge shows the look current at that
    // moment.
    painter.setBrush(icon == PromptIcon::Error ? colours.bad : colours.strip);
    // Inset by one pixel so the antialiased edge stays inside the pixmap.
    painter.drawEllipse(QRectF(1, 1, kIconSize - 2, kIconSize - 2));
    QFont mark = painter.font();
    mark.setBold(true);
    mark.setPixelSize(kIconSize * 3 / 5);
    painter.setFont(mark);
    painter.setPen(colours.onStrip);
    painter.drawText(QRectF(0, 0, kIconSize, kIconSize), Qt::AlignCenter, glyph);
    return badge;
}

}  // namespace

frmOneMsgbox::frmOneMsgbox(AppState& app, Platform&, QWidget* parent)
    : frmOneMsgbox(app, parent) {}

// This flag, together with the SetFixedSize layout below, keeps the window at the size its
// contents ask for.
frmOneMsgbox::frmOneMsgbox(AppState& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      app_(app) {
    setObjectName(QStringLiteral("frmOneMsgbox"));
    setWindowTitle(toQString(app.strAppTitle));
    setModal(true);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    // Shows the question badge until setIcon picks another.
    picture_->setPixmap(promptBadge(PromptIcon::Question, devicePixelRatioF()));
    picture_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("lblPrompt"));
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->setWordWrap(true);
    prompt_->setMinimumWidth(kPromptWidth);
    QFont promptFont = prompt_->font();
    promptFont.setPointSizeF(promptFont.pointSizeF() + 1);
    prompt_->setFont(promptFont);

    yes_ = footButton(QStringLiteral("&Yes"), "cmdYes", this);
    no_ = footButton(QStringLiteral("&No"), "cmdNo", this);
    yes_->setDefault(true);
    // Both buttons end in answer, the same path as Escape and the close box.
    connect(yes_, &QPushButton::clicked, this, [this] { answer(kReplyYes); });
    connect(no_, &QPushButton::clicked, this, [this] { answer(kReplyNo); });

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("promptContent"));
    promptColumn_ = new QVBoxLayout;
    promptColumn_->setSpacing(10);
    // A one-line prompt sits level with the middle of the badge.
    promptColumn_->setContentsMargins(0, 10, 0, 0);
    promptColumn_->addWidget(prompt_);
    // The stretch keeps the prompt at the top of the column when the row is taller than the text.
    promptColumn_->addStretch();
    pictureRow_ = new QHBoxLayout(content);
    pictureRow_->setContentsMargins(20, 20, 24, 18);
    pictureRow_->setSpacing(16);
    pictureRow_->addWidget(picture_, 0, Qt::AlignTop);
    pictureRow_->addLayout(promptColumn_, 1);

    // The buttons sit on a light bar under the white prompt area.
    auto* buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("buttonBar"));
    auto* buttonRow = new QHBoxLayout(buttonBar);
    buttonRow->setContentsMargins(20, 10, 20, 10);
    buttonRow->addStretch();
    buttonRow->addWidget(yes_);
    buttonRow->addWidget(no_);

    windowLayout_ = new QVBoxLayout(this);
    windowLayout_->setContentsMargins(0, 0, 0, 0);
    windowLayout_->setSpacing(0);
    // The window takes its layout's size hint and cannot be resized.
    windowLayout_->setSizeConstraint(QLayout::SetFixedSize);
    windowLayout_->addWidget(content, 1);
    windowLayout_->addWidget(buttonBar);

    setThemedStyleSheet(
        *this,
        QStringLiteral("QDialog { background: {card}; }"
                       "#buttonBar { background: {window}; border-top: 1px solid {border}; }"));
}

// Only a pointer to the owner is kept, so the owner must outlive the dialog until a reply is
// given.
void frmOneMsgbox::SetParent(PromptOwner& owner, std::string_view strPrompt) {
    owner_ = &owner;
    prompt_->setText(toQString(strPrompt));
    setWindowTitle(toQString(app_.strAppTitle));
}

// Escape and the close box end here, so they answer No through the owner just like the No button.
void frmOneMsgbox::reject() { answer(kReplyNo); }

void frmOneMsgbox::setIcon(PromptIcon icon) {
    // None hides the label; any other icon shows it with a freshly drawn badge.
    picture_->setVisible(icon != PromptIcon::None);
    if (icon != PromptIcon::None) picture_->setPixmap(promptBadge(icon, devicePixelRatioF()));
}

void frmOneMsgbox::setDefaultReply(PromptDefault byDefault) {
    // Focus also moves to the default button, so Space presses it too.
    yes_->setDefault(byDefault == PromptDefault::Yes);
    no_->setDefault(byDefault == PromptDefault::No);
    (byDefault == PromptDefault::Yes ? yes_ : no_)->setFocus();
}

// The remaining button still answers kReplyYes.
void frmOneMsgbox::showOneButton(const QString& caption) {
    yes_->setText(caption);
    no_->hide();
}

// The base hook does nothing; derived prompts override it.
void frmOneMsgbox::unloadPrompt(PromptOwner*) {}

void frmOneMsgbox::setButtonCaptions(const QString& yes, const QString& no) {
    yes_->setText(yes);
    no_->setText(no);
}

void frmOneMsgbox::placePictureAsBanner() {
    // The label moves from the badge row to the top of the window layout and shows the product
    // title instead of the badge.
    pictureRow_->removeWidget(picture_);
    windowLayout_->insertWidget(0, picture_);
    picture_->setPixmap({});
    picture_->setText(toQString(app_.strAppTitle));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setThemedStyleSheet(
        *picture_,
        QStringLiteral(
            "background: {strip}; color: {onStrip}; font-weight: bold; font-size: {pt:11};"
            "padding: 12px 20px; border-bottom: 3px solid {accent};"));
}

void frmOneMsgbox::answer(int reply) {
    // The owner is held only while the dialog is loaded.
    PromptOwner* owner = std::exchange(owner_, nullptr);
    // Because the pointer was exchanged out, any later answer finds no owner and writes nothing.
    if (owner) owner->iReply = reply;
    unloadPrompt(owner);
    // Only Yes gives Accepted; every other reply closes the dialog as Rejected.
    QDialog::done(reply == kReplyYes ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace quarnell
