#include "testing/ui/QuestionWindowStyle.h"

#include <QPushButton>

#include "util/ui/ShellStyle.h"

namespace quarnell {

QString questionWindowStyleSheet(const QString& windowName) {
    const QString strip = kStripColour.name();
    const QString shade = kStripShadeColour.name();
    const QString accent = kAccentColour.name();
    return QStringLiteral(
               "#%4 { background: #eef1f6; }"
               "#Frame4 { background: #ffffff; border-bottom: 1px solid #d5dbe6; }"
               "#Label6 { color: %1; font-size: 12pt; font-weight: bold; }"
               "#Label2 { color: #2c3447; font-weight: bold; padding: 4px 2px; }"
               "#fraShowQuestion { background: transparent; }"
               "#questionCard { background: #ffffff; border: 1px solid #d5dbe6;"
               "  border-radius: 8px; }"
               "#web { background: #ffffff; color: #000000; font-size: 10.5pt; }"
               "#Frame2 { background: #ffffff; border-top: 1px solid #d5dbe6; }"
               "#Frame2 #Label3 { color: #5b6478; }"
               "#txtQuestionNO { padding: 5px 6px; border: 1px solid #b8c1d3; border-radius: 4px;"
               "  background: #ffffff; }"
               "#txtQuestionNO:focus { border: 2px solid %1; }"
               "#txtQuestionNO:disabled { background: #f3f4f7; border-color: #dde1e9; }"
               "#Frame4 QPushButton, #Frame2 QPushButton, #questionCard QPushButton {"
               "  padding: 6px 16px; border: 1px solid #b8c1d3; border-radius: 5px;"
               "  background: #f7f8fb; color: #21252e; }"
               "#Frame4 QPushButton:hover, #Frame2 QPushButton:hover,"
               "  #questionCard QPushButton:hover { background: #e6eaf3; }"
               "#Frame4 QPushButton:focus, #Frame2 QPushButton:focus,"
               "  #questionCard QPushButton:focus { border: 2px solid %1; }"
               "#Frame4 QPushButton:disabled, #Frame2 QPushButton:disabled,"
               "  #questionCard QPushButton:disabled { color: #a4aab6; border-color: #dde1e9;"
               "  background: #f3f4f7; }"
               "#cmdNext, #cmdBack { background: %1; color: #ffffff; border: none;"
               "  font-weight: bold; min-width: 80px; }"
               "#Frame2 #cmdNext:hover, #Frame2 #cmdBack:hover { background: #4e66a6; }"
               "#Frame2 #cmdNext:pressed, #Frame2 #cmdBack:pressed { background: %2; }"
               "#Frame2 #cmdNext:focus, #Frame2 #cmdBack:focus { border: 2px solid %3; }"
               "#Frame2 #cmdNext:disabled { background: #c9cfdc; }"
               "#Frame4 #cmdFinish { background: %3; color: #21252e; border: none;"
               "  font-weight: bold; }"
               "#Frame4 #cmdFinish:hover { background: #f5c25c; }"
               "#Frame4 #cmdFinish:focus { border: 2px solid %1; }"
               "#lblRemainingTime { background: %1; color: #ffffff; font-size: 10pt;"
               "  font-weight: bold; padding: 6px 18px; }"
               "#lblRemainingTime[red=\"true\"] { color: #ff6b6b; }")
        .arg(strip, shade, accent, windowName);
}

QPushButton* questionWindowButton(const QString& caption, const char* name, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setCursor(Qt::PointingHandCursor);
    return made;
}

}  // namespace quarnell
