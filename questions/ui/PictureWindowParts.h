#pragma once

#include <QSize>
#include <QString>
#include <cstddef>
#include <initializer_list>

#include "util/ui/ButtonRow.h"

class QBoxLayout;
class QColor;
class QDialog;
class QPushButton;
class QScrollArea;
class QWidget;

namespace quarnell {

// What the picture-question windows share: their look, the scroll area a picture sits in, and
// their command buttons. The window gets its name, caption and background.
void preparePictureWindow(QDialog& window, const QString& name, const QString& caption);

// Fills the widget with one colour (picture areas, columns, the heading strip).
void fillBackground(QWidget& widget, const QColor& colour);

// The name of member `index` of an indexed group of controls: "txtBox(3)".
QString indexedName(const char* group, size_t index);

// A scroll area holding `content` at the top left, scroll bars only when it does not fit.
QScrollArea* pictureScrollArea(const QString& name, QWidget* content, QWidget* parent);

// The room the scroll bars of the area take when they show.
QSize scrollBarRoom(const QScrollArea& area);

// A command button; Enter presses it only while it has the focus (the windows name no default
// button, as Enter belongs to the picture, the pieces and the boxes).
QPushButton* commandButton(const QString& name, const QString& caption, QWidget* parent);


}  // namespace quarnell
