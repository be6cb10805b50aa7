#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "util/ui/Theme.h"

namespace quarnell::test {

// The look window tests draw in: light at the normal text size, unless the screenshot script
// asks for another with QUARNELL_SCREENSHOT_LOOK ("dark-150": appearance, then text percent).
inline LookChoice testLook() {
    const QStringList asked =
        qEnvironmentVariable("QUARNELL_SCREENSHOT_LOOK").split(QLatin1Char('-'));
    LookChoice look{.appearance = Appearance::Light};
    if (asked.value(0) == QLatin1String("dark")) look.appearance = Appearance::Dark;
    look.textPercent =
        std::clamp(asked.value(1).toInt(), LookChoice::kNormalText, LookChoice::kLargestText);
    return look;
}

// The one QApplication of a window-test program, made on first use with the program's font.
inline QApplication& qtApplication() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    static int argc = 1;
    static char programName[] = "quarnell-window-tests";
    static char* argv[] = {programName, nullptr};
    static QApplication application(argc, argv);
    Theme::apply(application, testLook());
    return application;
}

// The folder named by QUARNELL_SCREENSHOT_DIR, or empty when no screenshots are wanted.
inline QString screenshotFolder() { return qEnvironmentVariable("QUARNELL_SCREENSHOT_DIR"); }

// Saves the window's picture as <folder>/<name>.png; false when no screenshots are wanted or the
// file cannot be written.
inline bool recordScreenshot(QWidget& window, const QString& name) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    return window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace quarnell::test
