/*
 * Shows the revision notes as a child window: an HtmlView above a bar holding OK. The constructor
 * loads about:blank, and a single-shot connection to navigateComplete runs showNotes once that
 * blank page is ready. showNotes decrypts the notes file using the plain-notes path, swaps the
 * folder placeholder for the folder's file URL and sets the page body. Closing the window deletes
 * the plain-notes file and then emits closed().
 */
#include "app/ui/frmweb.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QUrl>
#include <utility>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "util/TextFile.h"
#include "util/XmlText.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/ContentErrorBox.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The folder goes into attribute values of the page: as a file URL, a quote or an ampersand in
// its path is percent-encoded instead of ending the attribute.
std::string folderUrl(const AppFolder& folder) {
    return toStdString(QString::fromUtf8(
        QUrl::fromLocalFile(toQString(folder.root().string())).toEncoded(QUrl::FullyEncoded)));
}

}  // namespace

frmweb::frmweb(AppState& app, Platform& platform, QWidget* parent)
    : QWidget(parent), app_(app), platform_(platform) {
    setObjectName(QStringLiteral("frmweb"));

    page_ = new HtmlView(this);
    page_->setObjectName(QStringLiteral("WebBrowser1"));
    page_->setShell(platform.shell);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOk"));
    ok_->setMinimumWidth(92);
    ok_->setDefault(true);
    // OK only closes the widget; the cleanup and the closed() signal come from closeEvent.
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("buttonBar"));
    auto* buttonRow = new QHBoxLayout(buttonBar);
    buttonRow->setContentsMargins(16, 10, 16, 10);
    buttonRow->addStretch();
    buttonRow->addWidget(ok_);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(page_, 1);
    windowLayout->addWidget(buttonBar);
    setThemedStyleSheet(
        *this,
        QStringLiteral("#buttonBar { background: {window}; border-top: 1px solid {border}; }"));

    applyCaptionWording(this);

    // The notes go into the blank page once it is there.
    connect(page_, &HtmlView::navigateComplete, this, &frmweb::showNotes, Qt::SingleShotConnection);
    page_->navigate(QStringLiteral("about:blank"));
}

void frmweb::showNotes() {
    std::string text;
    try {
        text = app_.objCrypt.DecryptFile(app_.folder.resolve(kNotesPath),
                                         app_.folder.resolve(kPlainNotesPath),
                                         app_.product.encryption);
    } catch (const ContentError& error) {
        // On a content error the message is shown and the page stays blank; the placeholder step
        // is skipped.
        showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
        return;
    }
    page_->setBodyHtml(
        toQString(replaceAll(std::move(text), kFolderPlaceholder, folderUrl(app_.folder))));
}

void frmweb::closeEvent(QCloseEvent* event) {
    // The plain-notes file is deleted on every close, even when showNotes failed, and before
    // closed() is emitted, so the main window hears of the close only after it is gone.
    deleteFileQuietly(app_.folder.resolve(kPlainNotesPath));
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace quarnell
