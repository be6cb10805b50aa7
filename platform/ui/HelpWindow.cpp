/*
 * Builds the help window from a Back/Home tool row, a contents list and an HtmlView, and sends
 * every page change through the view's navigate. Each navigation ends in pageShown, which swaps a
 * missing file for a notice, records the page in history_, enables Back and selects the matching
 * contents row. The contents are filled lazily on the first showTopic from the links of
 * index.html.
 */
#include "platform/ui/HelpWindow.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextDocumentFragment>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "util/TextFile.h"

namespace quarnell {

namespace {

// The notice shown in place of a help page that is not there.
QString missingPageNotice(const QString& page) {
    // The page name is HTML-escaped so a file name holding < or & shows as text.
    return QStringLiteral(
               "<div style=\"font-family: sans-serif; margin: 24px;\">"
               "<h2>Help page not found</h2>"
               "<p>The help page <b>%1</b> is not installed.</p>"
               "<p>Please install Quarnell Exam Simulator again to restore the help.</p></div>")
        .arg(page.toHtmlEscaped());
}

QPushButton* makeToolButton(const QString& caption, QStyle::StandardPixmap icon,
                            const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFlat(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(AppState& app, Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(toQString(app.strAppTitle + " Help"));

    back_ = makeToolButton(QStringLiteral("&Back"), QStyle::SP_ArrowBack, "cmdBack", this);
    home_ = makeToolButton(QStringLiteral("&Home"), QStyle::SP_DirHomeIcon, "cmdHome", this);
    // Back stays off until pageShown has recorded a second page.
    back_->setEnabled(false);
    connect(back_, &QPushButton::clicked, this, &HelpWindow::goBack);
    connect(home_, &QPushButton::clicked, this, [this] { open(helpPage(kContentsPage)); });

    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("lstContents"));
    // Row numbers index entries_ because fillContents adds the items in entries_ order; a page
    // opened by both signals of one click is recorded once, since pageShown skips a repeat of the
    // last history entry.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { open(entries_.at(contents_->row(item)).page); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { open(entries_.at(contents_->row(item)).page); });

    page_ = new HtmlView(this);
    page_->setObjectName(QStringLiteral("webHelp"));
    page_->setShell(shell);
    // Links to files the application-folder policy allows load in this view; other links go to the
    // shell.
    page_->followLocalLinksWithin(LinkPolicy::forApplication(app.folder));
    connect(page_, &HtmlView::navigateComplete, this, &HelpWindow::pageShown);

    auto* toolBar = new QWidget(this);
    toolBar->setObjectName(QStringLiteral("helpToolBar"));
    auto* toolRow = new QHBoxLayout(toolBar);
    toolRow->setContentsMargins(8, 4, 8, 4);
    toolRow->addWidget(back_);
    toolRow->addWidget(home_);
    toolRow->addStretch();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(toolBar);
    windowLayout->addWidget(splitter, 1);
    // The program's palette colours the window, light or dark.
    setStyleSheet(QStringLiteral(
        "#helpToolBar { background: palette(highlight); }"
        "#helpToolBar QPushButton { color: palette(highlighted-text); padding: 4px 10px; }"
        "#lstContents { border: none; border-right: 1px solid palette(mid);"
        "  background: palette(alternate-base); }"
        "#lstContents::item { padding: 5px 12px; }"));
    resize(820, 580);
}

void HelpWindow::showTopic(std::string_view topic) {
    // An empty entries_ means the contents are not built yet; after the first fill it holds at
    // least the Contents entry, so this runs once.
    if (entries_.isEmpty()) fillContents();
    open(helpPage(topic));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::helpPage(std::string_view relative) const {
    return toQString(
        app_.folder.resolve(std::string(kHelpFolder) + "/" + std::string(relative)).string());
}

void HelpWindow::open(const QString& page) { page_->navigate(page); }

// With history A, B, C, C is dropped and B is taken off and reopened; pageShown then appends B
// again, leaving A, B.
void HelpWindow::goBack() {
    if (history_.size() < 2) return;
    // The page before the current one is shown again and becomes the last of the history.
    history_.removeLast();
    open(history_.takeLast());
}

void HelpWindow::pageShown() {
    const QString shown = page_->pagePath();
    // The view is blank for a missing file, so the notice replaces it; the path is still recorded
    // below so Back can leave it.
    if (!fileExists(std::filesystem::path(toStdString(shown)))) {
        page_->setBodyHtml(missingPageNotice(QFileInfo(shown).fileName()));
    }
    if (history_.isEmpty() || history_.last() != shown) history_.append(shown);
    back_->setEnabled(history_.size() > 1);

    contents_->clearSelection();
    // If several entries open the shown page, the last of them ends up selected; with none,
    // nothing stays selected.
    for (qsizetype row = 0; row < entries_.size(); ++row) {
        if (entries_.at(row).page == shown) contents_->setCurrentRow(static_cast<int>(row));
    }
}

void HelpWindow::fillContents() {
    const QString index = helpPage(kContentsPage);
    const QString html = toQString(readTextFile(std::filesystem::path(toStdString(index))));
    // Only double-quoted hrefs with no '#' match, so links to an anchor are left out of the
    // contents; the static pattern is compiled once.
    static const QRegularExpression link(
        QStringLiteral("<a\\s[^>]*href\\s*=\\s*\"([^\"#]+)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const AppFolder indexFolder(std::filesystem::path(toStdString(index)).parent_path());
    entries_.append({QStringLiteral("Contents"), index});
    for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
        // Link text may hold markup, so it is reduced to plain text and its whitespace collapsed
        // below.
        const QString title = QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText();
        const std::filesystem::path target = indexFolder.resolve(toStdString(match.captured(1)));
        entries_.append({title.simplified(), toQString(target.string())});
    }
    for (const ContentsEntry& entry : entries_) contents_->addItem(entry.title);
}

}  // namespace quarnell
