/*
 * Shows Qt message boxes modally, mapping the program's icons and Yes/No defaults onto QMessageBox
 * and its reply onto kReplyYes or kReplyNo.
 */
#include "platform/ui/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/QtText.h"

namespace quarnell {

namespace {

// Any value not handled in the switch, None included, gets no icon.
QMessageBox::Icon toQtIcon(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Error: return QMessageBox::Critical;
        case PromptIcon::Information: return QMessageBox::Information;
        case PromptIcon::Question: return QMessageBox::Question;
        case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

int execBox(QWidget* parent, std::string_view text, std::string_view title, PromptIcon icon,
            QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    // Without a parent the box belongs to whichever window is active when it opens.
    QMessageBox box(toQtIcon(icon), toQString(title), toQString(text), buttons,
                    parent ? parent : QApplication::activeWindow());
    // NoButton, the default used by inform, leaves Qt's own choice of default button.
    box.setDefaultButton(defaultButton);
    return box.exec();
}

}  // namespace

void QtMessageBoxes::inform(std::string_view text, std::string_view title, PromptIcon icon) {
    execBox(parent_, text, title, icon, QMessageBox::Ok);
}

int QtMessageBoxes::ask(std::string_view text, std::string_view title, PromptIcon icon,
                        PromptDefault byDefault) {
    const int answer = execBox(parent_, text, title, icon, QMessageBox::Yes | QMessageBox::No,
                               byDefault == PromptDefault::No ? QMessageBox::No : QMessageBox::Yes);
    // Every answer other than Yes becomes kReplyNo.
    return answer == QMessageBox::Yes ? kReplyYes : kReplyNo;
}

}  // namespace quarnell
