#include "platform/ui/HtmlView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <filesystem>

#include "platform/ui/FocusFrame.h"
#include "platform/ui/QtText.h"
#include "util/AppFolder.h"
#include "util/TextFile.h"

namespace quarnell {

namespace {

constexpr QLatin1StringView kBlankPage("about:blank");
constexpr int kPageMargin = 14;

// Page text in the encoding its meta tag names, UTF-8 (our code page) otherwise.
QString decodePage(const QByteArray& bytes) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromUtf8(bytes);
}

// The keys that move about the page, and how.
struct KeyScroll {
    int key;
    bool across;
    QAbstractSlider::SliderAction action;
};
constexpr KeyScroll kScrollKeys[] = {
    {Qt::Key_Up, false, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Down, false, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_Left, true, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, true, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, false, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, false, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, false, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, false, QAbstractSlider::SliderToMaximum},
};

bool isModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The existing file a path names, matching its parts without regard to letter case, since
// content names pictures as "Images\QuestionImage" or "images/productimages" freely.
std::filesystem::path resolveLocal(const std::filesystem::path& base, const QString& written) {
    QString path = written;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::filesystem::path asWritten(toStdString(path));
    if (asWritten.is_absolute()) {
        if (fileExists(asWritten)) return asWritten;
        return AppFolder(asWritten.root_path()).resolve(asWritten.relative_path().string());
    }
    if (base.empty()) return {};
    return AppFolder(base).resolve(toStdString(path));
}

QString& pageStyleSheet() {
    static QString css;
    return css;
}

}  // namespace

void HtmlView::setPageStyleSheet(const QString& css) {
    pageStyleSheet() = css;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* view = qobject_cast<HtmlView*>(widget))
            view->document()->setDefaultStyleSheet(css);
    }
}

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTabChangesFocus(true);
    // Links stay clickable; text cannot be selected or copied.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFrameShape(QFrame::NoFrame);
    // Pages are written for a browser that pads their blocks; a margin keeps text off the edges.
    document()->setDocumentMargin(kPageMargin);
    document()->setDefaultStyleSheet(pageStyleSheet());
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::openLink);
}

void HtmlView::navigate(const QString& pathOrBlank) {
    if (pathOrBlank.compare(kBlankPage, Qt::CaseInsensitive) == 0) {
        pagePath_.clear();
        pageFolder_.clear();
        clear();
    } else {
        const std::filesystem::path page =
            resolveLocal({}, QFileInfo(pathOrBlank).absoluteFilePath());
        pagePath_ = toQString(page.string());
        pageFolder_ = toQString(page.parent_path().string());
        QFile file(pagePath_);
        if (file.open(QIODevice::ReadOnly)) {
            setHtml(decodePage(file.readAll()));
        } else {
            clear();
        }
    }
    emit navigateComplete();
    emit documentComplete();
}

void HtmlView::setBodyHtml(const QString& html) { setHtml(html); }

QString HtmlView::bodyHtml() const {
    const QString html = document()->toHtml();
    const qsizetype bodyTag = html.indexOf(QLatin1String("<body"));
    const qsizetype bodyStart = bodyTag < 0 ? -1 : html.indexOf(QLatin1Char('>'), bodyTag);
    const qsizetype bodyEnd = html.lastIndexOf(QLatin1String("</body>"));
    if (bodyStart < 0 || bodyEnd < bodyStart) return html;
    return html.mid(bodyStart + 1, bodyEnd - bodyStart - 1);
}

QString HtmlView::plainText() const { return toPlainText(); }

bool HtmlView::overflows() const { return verticalScrollBar()->maximum() > 0; }

QVariant HtmlView::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource) {
        return QTextBrowser::loadResource(type, name);
    }
    QFile file(localFileFor(name));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QString HtmlView::localFileFor(const QUrl& name) const {
    QString written;
    if (name.isLocalFile()) {
        written = name.toLocalFile();
    } else if (name.scheme().isEmpty()) {
        written = name.path(QUrl::FullyDecoded);
    } else {
        return {};
    }
    const std::filesystem::path base(toStdString(pageFolder_));
    return toQString(resolveLocal(base, written).string());
}

void HtmlView::openLink(const QUrl& link) {
    const bool samePage = link.scheme().isEmpty() && link.path().isEmpty();
    if (samePage) {
        scrollToAnchor(link.fragment());
        return;
    }
    const bool local = link.isLocalFile() || link.scheme().isEmpty();
    const QString target = local ? localFileFor(link) : link.toString();
    if (local && localLinks_ &&
        localLinks_->judge(toStdString(target)) == LinkPolicy::Verdict::File) {
        navigate(target);
        if (link.hasFragment()) scrollToAnchor(link.fragment());
        return;
    }
    if (shell_) openWithShell(*shell_, toStdString(target));
}

QPoint HtmlView::keyboardGuardPosition() const {
    return viewport()->mapToGlobal(viewport()->rect().center());
}

// Keys that move about the page rather than type into it; with Shift they would start a
// selection instead.
bool HtmlView::scrollByKey(const QKeyEvent& event) {
    if (event.modifiers() & Qt::ShiftModifier) return false;
    for (const KeyScroll& scroll : kScrollKeys) {
        if (scroll.key != event.key()) continue;
        QScrollBar* bar = scroll.across ? horizontalScrollBar() : verticalScrollBar();
        bar->triggerAction(scroll.action);
        return true;
    }
    return false;
}

void HtmlView::keyPressEvent(QKeyEvent* event) {
    // Tab moves on, Enter and Escape belong to the dialog's default and cancel buttons, and a
    // modifier alone (the Alt of a button's mnemonic) is not yet a key press of the page.
    switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->ignore();
            return;
        default:
            break;
    }
    if (isModifierOnly(event->key())) {
        event->ignore();
        return;
    }
    event->accept();
    if (!scrollByKey(*event)) emit guardTriggered(keyboardGuardPosition());
}

void HtmlView::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    viewport()->update();
}

void HtmlView::focusOutEvent(QFocusEvent* event) {
    QTextBrowser::focusOutEvent(event);
    viewport()->update();
}

// The page shows it has the keyboard with a frame inside its edges, whatever the window's look.
void HtmlView::paintEvent(QPaintEvent* event) {
    QTextBrowser::paintEvent(event);
    paintFocusFrame(*viewport(), *this, palette().color(QPalette::Highlight));
}

void HtmlView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit guardTriggered(event->globalPosition().toPoint());
        return;
    }
    pressPosition_ = event->position().toPoint();
    selecting_ = false;
    QTextBrowser::mousePressEvent(event);
}

void HtmlView::mouseMoveEvent(QMouseEvent* event) {
    const bool dragging = (event->buttons() & Qt::LeftButton) &&
                          (event->position().toPoint() - pressPosition_).manhattanLength() >=
                              QApplication::startDragDistance();
    if (dragging && !selecting_) {
        // A drag over the page starts a selection: refuse it and raise the guard once.
        selecting_ = true;
        emit guardTriggered(event->globalPosition().toPoint());
    }
    if (!dragging) QTextBrowser::mouseMoveEvent(event);
}

void HtmlView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click selects a word in a page: refused like any selection.
    event->accept();
    emit guardTriggered(event->globalPosition().toPoint());
}

void HtmlView::contextMenuEvent(QContextMenuEvent* event) {
    // The right press already raised the guard; the view's own menu never shows.
    event->accept();
}

}  // namespace quarnell
