#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "platform/LookChoice.h"

class QApplication;
class QWidget;

namespace quarnell {

// Every colour the windows draw with, by the part it colours.
struct ThemeColours {
    QColor window;           // behind cards and button bars
    QColor card;             // cards, pages and list backgrounds
    QColor border;           // card and bar edges
    QColor fieldBorder;      // edges of fields and plain buttons
    QColor text;             // body text
    QColor heading;          // headings and emphasised labels
    QColor muted;            // hints and secondary text
    QColor strip;            // the product strip, primary buttons, selections
    QColor stripShade;       // the strip's darker end
    QColor stripHover;       // a primary button under the mouse
    QColor onStrip;          // text on the strip and on primary buttons
    QColor emphasis;         // titles, marks and focus edges in the strip's colour
    QColor accent;           // the finish button and the strip's marks
    QColor accentHover;      // the accent under the mouse
    QColor onAccent;         // text on the accent
    QColor tint;             // soft panels, alternate rows, hovered choices
    QColor selectedTint;     // a chosen choice
    QColor buttonFace;       // plain buttons
    QColor buttonHover;      // a plain button under the mouse
    QColor disabledFace;     // fields and buttons that cannot be used
    QColor disabledText;     // their text
    QColor primaryDisabled;  // a primary button that cannot be used
    QColor headerSection;    // list column headers
    QColor headerHover;      // a column header under the mouse
    QColor scrollHandle;     // scroll bar handles
    QColor scrollHover;      // a scroll bar handle under the mouse
    QColor link;             // links in pages
    QColor alarm;            // the clock's last minutes, on the strip
    QColor good;             // correct answers and passes
    QColor bad;              // wrong answers and fails
    QColor noticeFace;       // a notice band
    QColor noticeText;       // its text
    QColor answerMark;       // an accepted answer behind its text
    QColor plainFace;        // a plain light background the content chose, in this look

    static const ThemeColours& light();
    static const ThemeColours& dark();
};

// A background the content chose for its text, as the current look draws it, with a text colour
// that reads on it.
struct ContentFace {
    QColor face;
    QColor text;
};

// The program's one look: light or dark colours and the text size the candidate chose. Windows
// take colours, font sizes and style sheets from the current theme; applying a new one redraws
// the windows already open.
class Theme {
  public:
    static constexpr double kNormalPoints = 9.0;

    static const Theme& current();
    // Makes the choice the look of the whole program: style, palette and font of the
    // application, and the style sheets of windows already open.
    static void apply(QApplication& application, const LookChoice& choice);
    // Whether the desktop asks for dark windows: GTK_THEME when it names a variant, otherwise
    // the lightness of the desktop's own window colour.
    static bool desktopIsDark();
    // The same decision from the given hint and palette.
    static bool desktopIsDark(const QByteArray& gtkTheme, const QPalette& desktopPalette);

    bool isDark() const { return dark_; }
    double textScale() const { return textScale_; }
    const ThemeColours& colours() const {
        return dark_ ? ThemeColours::dark() : ThemeColours::light();
    }

    // A point size of the normal text size scaled to the chosen one.
    double points(double normalPoints) const { return normalPoints * textScale_; }
    // The style sheet with its colour names ("{card}") put in, its font sizes ("{pt:10.5}")
    // scaled to the chosen text size and the content's colours ("{face:#e0e0e0}" and the text
    // on it, "{onFace:#e0e0e0}"; a text colour, "{ink:#0000ff}") as the look draws them.
    QString styleSheet(const QString& sheetTemplate) const;
    // The light look keeps the content's colour. The dark look gives a plain light one (white,
    // light grey) its own face, and darkens one that carries meaning (a hue) so that it keeps
    // its hue and light text reads on it.
    ContentFace contentFace(const QColor& contentColour) const;
    // A text colour the content chose, on the look's cards: the light look keeps it, the dark
    // look keeps its hue and lightens it until it reads.
    QColor contentInk(const QColor& contentColour) const;
    QPalette palette() const;
    QFont font() const;

    // The light look for as long as it lives, for pictures drawn to go on paper: windows made
    // meanwhile take light style sheets, and `dress` gives them the light palette. Nothing
    // already open changes, so the candidate sees no flash of the other look.
    class LightForPaper {
      public:
        LightForPaper();
        ~LightForPaper();
        LightForPaper(const LightForPaper&) = delete;
        LightForPaper& operator=(const LightForPaper&) = delete;

        static void dress(QWidget& window);

      private:
        bool wasDark_;
    };

  private:
    bool dark_ = false;
    double textScale_ = 1.0;
};

// Gives the widget the style sheet in the current theme, and again whenever the theme changes.
void setThemedStyleSheet(QWidget& widget, const QString& sheetTemplate);

}  // namespace quarnell
