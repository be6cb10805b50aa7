#include "app/ui/frmweb.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "util/TextFile.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/ContentErrorBox.h"

namespace quarnell {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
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
    setStyleSheet(
        QStringLiteral("#buttonBar { background: #eef1f6; border-top: 1px solid #d5dbe6; }"));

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
        showContentError(platform_.messages, app_.system, app_.strAppTitle, error);
        return;
    }
    replaceAll(text, kFolderPlaceholder, app_.folder.root().string());
    page_->setBodyHtml(toQString(text));
}

void frmweb::closeEvent(QCloseEvent* event) {
    deleteFileQuietly(app_.folder.resolve(kPlainNotesPath));
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace quarnell
