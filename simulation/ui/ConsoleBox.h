#pragma once

#include <QPlainTextEdit>
#include <QPoint>
#include <string>

#include "simulation/RouterConsole.h"

namespace quarnell {

// The console box `txtCisco`: a monospaced terminal view of a RouterConsole. Every key goes to
// the console, which decides what the box shows; the box only mirrors the console's text and
// keeps the caret at its end. Nothing reaches the text by mouse, paste or drop.
class ConsoleBox : public QPlainTextEdit {
    Q_OBJECT

  public:
    ConsoleBox(RouterConsole& console, QWidget* parent = nullptr);

    // Shows the console's text again, adding or dropping only what changed at its end.
    void showConsoleText();

  signals:
    // A key reached the console (the window acts on the reaction).
    void keyHandled(RouterConsole::KeyResult result);
    // The right mouse button: the main window's pop-up menu opens instead of the edit menu.
    void guardTriggered(QPoint globalPos);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void moveCaretToEnd();

    RouterConsole& console_;
    std::string shown_;  // the console text the box shows, as the console holds it
};

}  // namespace quarnell
