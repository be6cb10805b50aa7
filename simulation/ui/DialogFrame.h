#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include "util/ui/ButtonRow.h"

class QBoxLayout;
class QPushButton;

namespace quarnell {

// The frame of the simulator's small dialogs: a caption, a fixed size, no minimise, maximise
// or close box; the window places them centred over their owner. Called once the layout is set.
void frameFixedDialog(QDialog& dialog, const char* objectName, const QString& caption);

// A dialog button with its control name.
QPushButton* dialogButton(const QString& caption, const char* objectName, QWidget* parent);


// A dialog's OK (the default button) and Cancel (closes it); the caller decides what OK does.
struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancel okCancelButtons(QDialog& dialog, const char* okName, const char* cancelName);

// The heading of the connection dialogs: the connection's picture beside a text.
QBoxLayout* connectionHeading(QWidget* text);

// The picture of a console connection (a terminal on a cable) the connection dialogs show.
QPixmap connectionIcon(qreal pixelRatio);

}  // namespace quarnell
