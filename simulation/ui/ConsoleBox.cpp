#include "simulation/ui/ConsoleBox.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>

#include "platform/ui/QtText.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

// The console writes a line break as carriage return and line feed; the box breaks lines at
// the line feed alone.
QString boxText(std::string_view consoleText) {
    return toQString(replaceAll(std::string(consoleText), "\r\n", "\n")).replace(u'\r', u'\n');
}

ConsoleKey consoleKeyOf(const QKeyEvent& event) {
    using Kind = ConsoleKey::Kind;
    if (event.matches(QKeySequence::Paste)) return {Kind::Paste, {}};
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            return {Kind::Arrow, {}};
        case Qt::Key_Up:
            return {Kind::Up, {}};
        case Qt::Key_Down:
            return {Kind::Down, {}};
        case Qt::Key_Tab:
            return {Kind::Tab, {}};
        case Qt::Key_Backspace:
            return {Kind::Backspace, {}};
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {Kind::Enter, {}};
        default:
            return {Kind::Character, toStdString(event.text())};
    }
}

}  // namespace

ConsoleBox::ConsoleBox(RouterConsole& console, QWidget* parent)
    : QPlainTextEdit(parent), console_(console) {
    setObjectName(QStringLiteral("txtCisco"));
    QFont terminal = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    terminal.setStyleHint(QFont::TypeWriter);
    terminal.setPointSize(10);
    setFont(terminal);
    // The colours of a terminal window.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(18, 24, 32));
    colours.setColor(QPalette::Text, QColor(214, 228, 206));
    setPalette(colours);
    setUndoRedoEnabled(false);
    setTabChangesFocus(false);
    setAcceptDrops(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::ArrowCursor);  // a terminal, not an editor: the plain pointer
    showConsoleText();
}

void ConsoleBox::showConsoleText() {
    const std::string& text = console_.text();
    const bool grown = text.size() >= shown_.size() && text.compare(0, shown_.size(), shown_) == 0;
    const bool shrunk = text.size() < shown_.size() && shown_.compare(0, text.size(), text) == 0;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (grown) {
        end.insertText(boxText(std::string_view(text).substr(shown_.size())));
    } else if (shrunk) {
        const qsizetype dropped = boxText(std::string_view(shown_).substr(text.size())).size();
        // Counted in UTF-16 units: a combining mark goes alone, as the console dropped it.
        end.setPosition(end.position() - static_cast<int>(dropped), QTextCursor::KeepAnchor);
        end.removeSelectedText();
    } else {
        setPlainText(boxText(text));
    }
    shown_ = text;
    moveCaretToEnd();
}

void ConsoleBox::keyPressEvent(QKeyEvent* event) {
    const RouterConsole::KeyResult result = console_.press(consoleKeyOf(*event));
    showConsoleText();
    emit keyHandled(result);
}

void ConsoleBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit guardTriggered(event->globalPosition().toPoint());
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void ConsoleBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) QPlainTextEdit::mouseReleaseEvent(event);
    moveCaretToEnd();
}

// The pop-up menu already opened on the press.
void ConsoleBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

bool ConsoleBox::canInsertFromMimeData(const QMimeData*) const { return false; }

void ConsoleBox::insertFromMimeData(const QMimeData*) {}

// Text added at the end carries a caret standing there along; only a caret the mouse moved
// needs setting again.
void ConsoleBox::moveCaretToEnd() {
    QTextCursor caret = textCursor();
    if (!caret.atEnd() || caret.hasSelection()) {
        caret.movePosition(QTextCursor::End);
        setTextCursor(caret);
    }
    ensureCursorVisible();
}

}  // namespace quarnell
