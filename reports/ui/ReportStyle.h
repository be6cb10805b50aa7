#pragma once

#include <QString>

class QSplitter;
class QWidget;

namespace quarnell {

class ReportListView;

// The part a widget plays in the look the report windows share.
enum class ReportRole { Card, Title, Hint, PrimaryButton };

// Gives the widget its part; the window's style sheet (reportStyleSheet) draws it.
void setReportRole(QWidget* widget, ReportRole role);

// The light page, white cards, strip-coloured titles and the strip-coloured main button of the
// report windows.
QString reportStyleSheet(const QString& windowName);

// The list on the left and its chart in a card on the right (ListBesideChart), sharing what the
// list's cells leave over in the ratio listShare : chartShare.
QSplitter* listBesideChart(QWidget* parent, ReportListView* list, QWidget* chart, int listShare,
                           int chartShare);

}  // namespace quarnell
