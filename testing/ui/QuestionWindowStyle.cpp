/*
 * Supplies the look and the button maker shared by the one-question windows. The style sheet is a
 * template. Its `#%1` selector is filled with the window's object name through QString::arg, and
 * the braced names such as {card} or {pt:12} are left as they are for setThemedStyleSheet, to
 * which RunnerWindow passes the result. Buttons are given an object name so that rules such as
 * `#cmdNext`, `#cmdBack` or `#cmdFinish` reach them. The `#Frame4`, `#Frame2` and `#questionCard`
 * rules style every push button inside those containers.
 */
#include "testing/ui/QuestionWindowStyle.h"

#include <QPushButton>

namespace quarnell {

QString questionWindowStyleSheet(const QString& windowName) {
    // arg replaces the lowest-numbered marker, and `%1` in the first rule is the only one. A
    // window named "frmTest" therefore gets "#frmTest { background: {window}; }". The braces of
    // every other rule are not arg markers and pass through unchanged.
    return QStringLiteral(
               "#%1 { background: {window}; }"
               "#Frame4 { background: {card}; border-bottom: 1px solid {border}; }"
               "#Label6 { color: {emphasis}; font-size: {pt:12}; font-weight: bold; }"
               "#Label2 { color: {heading}; font-weight: bold; padding: 4px 2px; }"
               "#fraShowQuestion { background: transparent; }"
               "#questionCard { background: {card}; border: 1px solid {border};"
               "  border-radius: 8px; }"
               "#web { background: {card}; color: {text}; font-size: {pt:10.5}; }"
               "#Frame2 { background: {card}; border-top: 1px solid {border}; }"
               "#Frame2 #Label3 { color: {muted}; }"
               "#txtQuestionNO { padding: 5px 6px; border: 1px solid {fieldBorder}; border-radius: "
               "4px;"
               "  background: {card}; }"
               "#txtQuestionNO:focus { border: 2px solid {emphasis}; }"
               "#txtQuestionNO:disabled { background: {disabledFace}; border-color: {border}; }"
               "#Frame4 QPushButton, #Frame2 QPushButton, #questionCard QPushButton {"
               "  padding: 6px 16px; border: 1px solid {fieldBorder}; border-radius: 5px;"
               "  background: {buttonFace}; color: {text}; }"
               "#Frame4 QPushButton:hover, #Frame2 QPushButton:hover,"
               "  #questionCard QPushButton:hover { background: {buttonHover}; }"
               "#Frame4 QPushButton:focus, #Frame2 QPushButton:focus,"
               "  #questionCard QPushButton:focus { border: 2px solid {emphasis}; }"
               "#Frame4 QPushButton:disabled, #Frame2 QPushButton:disabled,"
               "  #questionCard QPushButton:disabled { color: {disabledText}; border-color: "
               "{border};"
               "  background: {disabledFace}; }"
               "#cmdNext, #cmdBack { background: {strip}; color: {onStrip}; border: none;"
               "  font-weight: bold; min-width: 80px; }"
               "#Frame2 #cmdNext:hover, #Frame2 #cmdBack:hover { background: {stripHover}; }"
               "#Frame2 #cmdNext:pressed, #Frame2 #cmdBack:pressed { background: {stripShade}; }"
               "#Frame2 #cmdNext:focus, #Frame2 #cmdBack:focus { border: 2px solid {accent}; }"
               "#Frame2 #cmdNext:disabled, #Frame2 #cmdBack:disabled { background: {disabledFace}; "
               "color: {disabledText}; border: 1px solid {border}; }"
               "#Frame4 #cmdFinish { background: {accent}; color: {onAccent}; border: none;"
               "  font-weight: bold; }"
               "#Frame4 #cmdFinish:hover { background: {accentHover}; }"
               "#Frame4 #cmdFinish:disabled { background: {disabledFace}; color: {disabledText}; "
               "border: 1px solid {border}; }"
               "#Frame4 #cmdFinish:focus { border: 2px solid {strip}; }"
               "#lblRemainingTime { background: {strip}; color: {onStrip}; font-size: {pt:10};"
               "  font-weight: bold; padding: 6px 18px; }"
               "#lblRemainingTime[red=\"true\"] { color: {alarm}; }")
        .arg(windowName);
}

// The name must match a selector of the style sheet, such as "cmdNext", for the button to take
// that rule's colours. The parent owns the button through Qt's object tree, and the cursor turns
// into a hand over it.
QPushButton* questionWindowButton(const QString& caption, const char* name, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setCursor(Qt::PointingHandCursor);
    return made;
}

}  // namespace quarnell
