/*
 * Drives a Qt window's keyboard in tests by sending real key clicks through QTest to whichever
 * widget has focus, then reads back where focus went. activate brings the window forward before
 * tabChain, backtabChain and tabTo walk it. press falls back to the active window when no widget
 * has focus. Controls are reported by object name, or by class name when unnamed, so failures name
 * the control.
 */
#include "launch_ui/KeyboardTesting.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QWidget>

namespace quarnell::test {

namespace {

// Upper bound on key presses for a chain walk or for tabTo, so a window whose focus never comes
// back to its first control fails instead of looping forever.
constexpr int kLongestChain = 60;

QString nameOf(const QWidget* widget) {
    if (!widget) return {};
    // An unnamed widget falls back to its class name, so two unnamed widgets of one class give the
    // same entry.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QStringList chainWith(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    activate(window);
    QStringList chain;
    // The chain is counted from the first control Tab reaches.
    press(key, modifiers);
    QWidget* first = QApplication::focusWidget();
    if (!first) return chain;
    chain << nameOf(first);
    for (int step = 0; step < kLongestChain; ++step) {
        press(key, modifiers);
        QWidget* now = QApplication::focusWidget();
        // Stops when focus is lost or returns to the first control, so that control appears once;
        // other repeats are not checked and would be listed again.
        if (!now || now == first) return chain;
        chain << nameOf(now);
    }
    ADD_FAILURE() << "Tab never came back to " << nameOf(first).toStdString();
    return chain;
}

// The letter after a single "&" of a caption, lower-cased; none for "&&" or no "&".
QChar accessKeyOf(const QString& caption) {
    // The bound at + 1 < size keeps a trailing "&" from reading past the end; e.g. "Save && &Quit"
    // skips the "&&" pair and returns 'q'.
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&')) continue;
        if (caption[at + 1] == QLatin1Char('&')) {
            ++at;
            continue;
        }
        return caption[at + 1].toLower();
    }
    return {};
}

}  // namespace

void activate(QWidget& window) {
    QCoreApplication::processEvents();
    window.activateWindow();
    // The failure is recorded, but the test carries on with whatever window is active.
    if (!QTest::qWaitForWindowActive(&window)) {
        ADD_FAILURE() << nameOf(&window).toStdString() << " never became active";
    }
}

QStringList tabChain(QWidget& window) { return chainWith(window, Qt::Key_Tab, Qt::NoModifier); }

QStringList backtabChain(QWidget& window) {
    return chainWith(window, Qt::Key_Backtab, Qt::ShiftModifier);
}

QStringList startingAt(const QStringList& chain, const QString& first) {
    const qsizetype at = chain.indexOf(first);
    // The index is -1 when first is missing and 0 when it already leads, and both return the chain
    // as is; e.g. {a,b,c} from "b" gives {b,c,a}.
    if (at <= 0) return chain;
    return chain.mid(at) + chain.mid(0, at);
}

bool tabTo(QWidget& window, const QString& name) {
    activate(window);
    for (int step = 0; step < kLongestChain; ++step) {
        // Checks before pressing, so a control that already has focus returns true with no key
        // press; at most kLongestChain presses are tried.
        if (focusName() == name) return true;
        press(Qt::Key_Tab);
    }
    return false;
}

QString focusName() { return nameOf(QApplication::focusWidget()); }

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    // A failed ASSERT_NE returns from press only, not from the calling test.
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, key, modifiers);
}

QStringList repeatedAccessKeys(QWidget& window) {
    QMap<QChar, QStringList> captionsByKey;
    const auto note = [&captionsByKey](const QString& caption) {
        const QChar key = accessKeyOf(caption);
        if (!key.isNull()) captionsByKey[key] << caption;
    };
    // Buttons count by their caption, but labels only when they have a buddy, since a label's
    // access key moves focus to its buddy.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        note(button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy()) note(label->text());
    }
    QStringList repeated;
    // QMap iterates in key order, so repeated letters are reported in character order, each as
    // e.g. "s: &Save, &Start".
    for (auto entry = captionsByKey.cbegin(); entry != captionsByKey.cend(); ++entry) {
        if (entry.value().size() > 1)
            repeated << entry.key() + QStringLiteral(": ") +
                            entry.value().join(QStringLiteral(", "));
    }
    return repeated;
}

}  // namespace quarnell::test
