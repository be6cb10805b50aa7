/*
 * Builds the modal About dialog from two stacked parts: a header strip holding the product picture
 * and a details panel with the title, version, contact links and OK. Pointer presses and moves on
 * the header picture reach eventFilter, which turns the pixel x into twips and asks the product's
 * small-header links which region lies there; a hit opens that link's URL through the platform
 * shell. The detail links also go to the shell through linkActivated, never to Qt's opener.
 * Caption wording is applied each time the dialog is shown.
 */
#include "app/ui/frmAbout.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "platform/ui/QtText.h"
#include "util/ui/ButtonRow.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

constexpr QLatin1StringView kCompany("Quarnell Learning");

// The object name is what the style sheet selectors in the constructor, such as #lblProductName,
// match against.
QLabel* makeLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

// A label showing one link; the click goes to the shell, never to Qt's own opener.
QLabel* makeLinkLabel(const QString& text, const QString& target, const char* objectName,
                      QWidget* parent) {
    // Both the target and the shown text are HTML-escaped, so a quote, ampersand or angle bracket
    // in either cannot break the anchor markup.
    auto* label = makeLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()),
        objectName, parent);
    label->setTextFormat(Qt::RichText);
    // With Qt's own opening turned off, a click only emits linkActivated, which buildDetails
    // connects to openWithShell.
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

frmAbout::frmAbout(AppState& app, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      app_(app),
      platform_(platform) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(toQString(app.strAppTitle));
    setModal(true);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    // A fixed size constraint makes the dialog take the layout's size hint and stay there, so its
    // width follows the wider of the header picture and the details.
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);
    windowLayout->addWidget(buildHeaderStrip());
    windowLayout->addWidget(buildDetails());

    setThemedStyleSheet(
        *this,
        QStringLiteral("#frmAbout { background: {card}; }"
                       "#lblProductName, #lblVersion, #lblCopyright, #lblCompany, #Label3, #Label4"
                       " { color: {emphasis}; }"
                       "#Label3, #Label4 { font-weight: bold; }"
                       "#lblProductName { font-size: {pt:15}; font-weight: bold; }"
                       "#lblVersion { font-size: {pt:10}; }"
                       "#aboutRule { color: {border}; }"));
}

QWidget* frmAbout::buildHeaderStrip() {
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("Picture1"));
    // A plain QWidget paints a style-sheet background only with this attribute; without it the
    // strip colour rule would not show.
    strip_->setAttribute(Qt::WA_StyledBackground);
    setThemedStyleSheet(*strip_, QStringLiteral("#Picture1 { background: {strip}; }"));
    strip_->setMouseTracking(true);

    headerPicture_ = makeLabel({}, "Image1", strip_);
    // Mouse tracking on both the strip and the picture lets MouseMove arrive with no button held,
    // which updateHeaderPointer needs to change the cursor while hovering.
    headerPicture_->setMouseTracking(true);
    headerPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The small header first, then the information header over it; the small one stays when the
    // information header cannot be read.
    QPixmap picture(toQString(app_.strSmallHeaderImage));
    const QPixmap information(toQString(app_.folder.resolve(kInfoHeaderPath).string()));
    // The information header replaces the small one only when it loads; a null pixmap keeps the
    // small header.
    if (!information.isNull()) picture = information;
    headerPicture_->setPixmap(picture);
    // With neither picture loaded, the label is zero wide but keeps 48 pixels of height, so the
    // strip does not collapse.
    headerPicture_->setFixedSize(picture.isNull() ? QSize(0, 48) : picture.size());

    auto* unused = makeLabel({}, "Image2", strip_);
    unused->hide();

    auto* stripLayout = new QHBoxLayout(strip_);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(headerPicture_);
    stripLayout->addStretch();

    // Only the picture is filtered; eventFilter compares watched with headerPicture_, so other
    // objects' events pass untouched.
    headerPicture_->installEventFilter(this);
    return strip_;
}

QWidget* frmAbout::buildDetails() {
    auto* details = new QWidget(this);
    auto* productName = makeLabel(toQString(app_.strAppTitle), "lblProductName", details);
    productName->setAlignment(Qt::AlignCenter);
    auto* version =
        makeLabel(QStringLiteral("Version ") + toQString(kVersion), "lblVersion", details);
    version->setAlignment(Qt::AlignCenter);
    auto* copyright =
        makeLabel(QStringLiteral("Copyright \u00a9 2024 Quarnell Learning. All rights reserved."),
                  "lblCopyright", details);
    copyright->setAlignment(Qt::AlignCenter);
    auto* company = makeLabel(kCompany, "lblCompany", details);
    company->hide();

    auto* websiteCaption = makeLabel(QStringLiteral("Website"), "Label4", details);
    auto* website = makeLinkLabel(toQString(kWebsite), toQString(kWebsite), "Label2", details);
    // The link target arrives as a QString and is handed on to the shell as a std::string.
    connect(website, &QLabel::linkActivated, this,
            [this](const QString& target) { openWithShell(platform_.shell, toStdString(target)); });
    auto* mailCaption = makeLabel(QStringLiteral("E-mail"), "Label3", details);
    // The label shows the bare address while its target carries the mailto: prefix, so the shell
    // receives it as a mail link.
    auto* mail =
        makeLinkLabel(toQString(kSupportAddress),
                      QStringLiteral("mailto:") + toQString(kSupportAddress), "Label1", details);
    connect(mail, &QLabel::linkActivated, this,
            [this](const QString& target) { openWithShell(platform_.shell, toStdString(target)); });

    auto* contacts = new QGridLayout;
    contacts->setHorizontalSpacing(14);
    contacts->setVerticalSpacing(6);
    contacts->addWidget(websiteCaption, 0, 0, Qt::AlignRight);
    contacts->addWidget(website, 0, 1);
    contacts->addWidget(mailCaption, 1, 0, Qt::AlignRight);
    contacts->addWidget(mail, 1, 1);
    auto* contactsRow = new QHBoxLayout;
    contactsRow->addStretch();
    contactsRow->addLayout(contacts);
    contactsRow->addStretch();

    auto* rule = new QFrame(details);
    rule->setObjectName(QStringLiteral("aboutRule"));
    rule->setFrameShape(QFrame::HLine);

    QPushButton* ok = footButton(QStringLiteral("OK"), "cmdOK", details);
    ok->setDefault(true);
    // OK accepts the modal dialog; it is also the default button, so Enter does the same.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(details);
    layout->setContentsMargins(28, 22, 20, 16);
    layout->setSpacing(4);
    layout->addWidget(productName);
    layout->addWidget(version);
    layout->addSpacing(12);
    layout->addLayout(contactsRow);
    layout->addSpacing(12);
    layout->addWidget(copyright);
    layout->addWidget(company);
    layout->addSpacing(10);
    layout->addWidget(rule);
    layout->addSpacing(6);
    layout->addLayout(buttonRow({ok}));
    return details;
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == headerPicture_) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The event was delivered to the picture, so its position is in the picture's own
            // pixels, the x that twipsAt expects.
            openHeaderLink(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        } else if (event->type() == QEvent::MouseMove) {
            updateHeaderPointer(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        }
    }
    // The base result is returned for every event, so presses and moves still reach the picture
    // label after being handled here.
    return QDialog::eventFilter(watched, event);
}

void frmAbout::openHeaderLink(int pictureX) {
    const HeaderLinks& links = app_.product.smallHeader;
    // twipsAt scales by 15: a press at pixel 10 asks for the region at 150 twips. A negative
    // answer from linkAt means no region and opens nothing.
    const int link = links.linkAt(twipsAt(pictureX));
    if (link >= 0) openWithShell(platform_.shell, links.url[static_cast<size_t>(link)]);
}

void frmAbout::updateHeaderPointer(int pictureX) {
    if (app_.product.smallHeader.pointsAtLink(twipsAt(pictureX))) {
        // Strip and picture get the same cursor so the pointer shape does not change between them.
        strip_->setCursor(Qt::WhatsThisCursor);
        headerPicture_->setCursor(Qt::WhatsThisCursor);
    } else {
        // Unsetting brings back each widget's inherited cursor once the pointer leaves every link
        // region.
        strip_->unsetCursor();
        headerPicture_->unsetCursor();
    }
}

void frmAbout::showEvent(QShowEvent* event) {
    // Wording is applied on every show, before the base class shows the window.
    applyCaptionWording(this);
    QDialog::showEvent(event);
}

}  // namespace quarnell
