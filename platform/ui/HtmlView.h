#pragma once

#include <QPoint>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <optional>

#include "platform/LinkPolicy.h"
#include "platform/Shell.h"

namespace quarnell {

// The page view of every window that shows HTML (questions, explanations, instructions, notes).
// Pictures resolve relative to the page's own folder (or as absolute paths), whatever the letter
// case; links that point outside the page go to the desktop through the shell the window hands in.
// The view refuses the candidate's own interaction: a character key, a right click or the start
// of a text selection emits guardTriggered instead (the main window pops up its one-item menu).
// The keys that move do their usual work: the arrows, Page Up/Down, Home and End scroll the page,
// Tab and Shift+Tab move on, Enter and Escape reach the dialog's default and cancel buttons.
class HtmlView : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HtmlView(QWidget* parent = nullptr);

    // The look of every page (the program's own CSS, in its colours and text size). Pages shown
    // from then on take it; a page's own style rules still win over it.
    static void setPageStyleSheet(const QString& css);

    // Loads a local page file, or an empty page for "about:blank". A missing page leaves the view
    // empty. Emits navigateComplete() and then documentComplete().
    void navigate(const QString& pathOrBlank);
    // Replaces the page body; pictures then resolve relative to the last navigated page's folder.
    void setBodyHtml(const QString& html);
    QString bodyHtml() const;
    QString plainText() const;
    // The page file last navigated to (followed links included), empty for "about:blank".
    QString pagePath() const { return pagePath_; }
    // The page is taller than the view (the caller may then offer scrolling hints).
    bool overflows() const;

    // Links that leave the page (another file or an address) go to this shell; without one
    // they are ignored. Links to a place inside the page scroll there.
    void setShell(Shell& shell) { shell_ = &shell; }
    // Links to local files the policy allows load inside the view instead (the help window
    // browses its pages); others still go to the shell.
    void followLocalLinksWithin(LinkPolicy policy) { localLinks_ = std::move(policy); }

  signals:
    void navigateComplete();
    void documentComplete();
    void guardTriggered(QPoint globalPos);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void openLink(const QUrl& link);
    QString localFileFor(const QUrl& name) const;
    QPoint keyboardGuardPosition() const;
    // Scrolls the page for a key that moves about it; false for any other key.
    bool scrollByKey(const QKeyEvent& event);

    QString pagePath_;
    QString pageFolder_;
    Shell* shell_ = nullptr;
    std::optional<LinkPolicy> localLinks_;
    QPoint pressPosition_;
    bool selecting_ = false;
};

}  // namespace quarnell
