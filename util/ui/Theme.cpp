/*
 * Holds the program's single look, light or dark with a text scale, and turns it into what Qt
 * draws with: the application palette, the font and style sheets. apply decides darkness from the
 * choice and the desktop, then sets the Fusion style, palette and font, and passes the expanded
 * page sheet to the HTML view. It also re-expands the template of every widget registered through
 * setThemedStyleSheet. Templates are filled in by styleSheet from the current colour set, the text
 * scale and the content-colour helpers, which use WCAG contrast. LightForPaper switches the shared
 * state to light for its lifetime.
 */
#include "util/ui/Theme.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/ui/HtmlView.h"

namespace quarnell {

namespace {

// Dynamic property under which setThemedStyleSheet keeps a widget's unexpanded template, so apply
// can expand it again for a new look.
constexpr const char* kTemplateProperty = "themedStyleSheet";
// HSL lightness runs from 0 to 255. Below this, the desktop's window colour counts as dark, and a
// content colour is kept as it is in the dark look.
constexpr int kDarkLightness = 128;
// Below this HSL saturation a colour is a grey: it says nothing but "background".
constexpr int kGreySaturation = 40;
// The dark look's faces for colours with a meaning keep to this lightness band.
constexpr int kDarkFaceLightest = 96;
// The band is inclusive: contentFace clamps the turned-over lightness into 48..96 before darkening
// further.
constexpr int kDarkFaceDarkest = 48;
// Text against its background at least this contrast, as WCAG AA asks of body text.
constexpr double kReadableContrast = 4.5;

using ColourMember = QColor ThemeColours::*;

// The names style sheets use for the colours.
constexpr std::array<std::pair<const char*, ColourMember>, 34> kColourNames = {{
    {"window", &ThemeColours::window},
    {"card", &ThemeColours::card},
    {"border", &ThemeColours::border},
    {"fieldBorder", &ThemeColours::fieldBorder},
    {"text", &ThemeColours::text},
    {"heading", &ThemeColours::heading},
    {"muted", &ThemeColours::muted},
    {"strip", &ThemeColours::strip},
    {"stripShade", &ThemeColours::stripShade},
    {"stripHover", &ThemeColours::stripHover},
    {"onStrip", &ThemeColours::onStrip},
    {"emphasis", &ThemeColours::emphasis},
    {"accent", &ThemeColours::accent},
    {"accentHover", &ThemeColours::accentHover},
    {"onAccent", &ThemeColours::onAccent},
    {"tint", &ThemeColours::tint},
    {"selectedTint", &ThemeColours::selectedTint},
    {"buttonFace", &ThemeColours::buttonFace},
    {"buttonHover", &ThemeColours::buttonHover},
    {"disabledFace", &ThemeColours::disabledFace},
    {"disabledText", &ThemeColours::disabledText},
    {"primaryDisabled", &ThemeColours::primaryDisabled},
    {"headerSection", &ThemeColours::headerSection},
    {"headerHover", &ThemeColours::headerHover},
    {"scrollHandle", &ThemeColours::scrollHandle},
    {"scrollHover", &ThemeColours::scrollHover},
    {"link", &ThemeColours::link},
    {"alarm", &ThemeColours::alarm},
    {"good", &ThemeColours::good},
    {"bad", &ThemeColours::bad},
    {"noticeFace", &ThemeColours::noticeFace},
    {"noticeText", &ThemeColours::noticeText},
    {"answerMark", &ThemeColours::answerMark},
    {"plainFace", &ThemeColours::plainFace},
}};

// The pages' own look: a banner, headings with a rule under them, tables, code and notes, as
// the rich-text view draws them (boxes that need padding or one background are table cells).
const QString kPageStyleSheet = QStringLiteral(
    "body { color: {text}; }"
    "a { color: {link}; }"
    "table.banner { background-color: {strip}; border-width: 0; margin-bottom: 8px; }"
    "table.banner td { padding: 12px 16px; border-bottom: 4px solid {accent}; }"
    "table.banner h1 { font-size: {pt:15}; margin: 0; color: {onStrip}; }"
    "table.banner p { margin-top: 4px; margin-bottom: 0; color: {onStrip}; }"
    "h1 { font-size: {pt:15}; color: {emphasis}; }"
    "h2 { font-size: {pt:11.5}; color: {emphasis}; margin-top: 16px; margin-bottom: 0; }"
    "hr { background-color: {border}; height: 1px; margin-top: 2px; margin-bottom: 6px; }"
    "h3 { font-size: {pt:10}; color: {emphasis}; margin-top: 12px; margin-bottom: 4px; }"
    "table.grid { border-collapse: collapse; border-width: 1px; border-style: solid;"
    "  border-color: {border}; margin-top: 4px; margin-bottom: 8px; }"
    "table.grid th { background-color: {strip}; color: {onStrip}; padding: 3px 8px;"
    "  text-align: left; }"
    "table.grid td { padding: 3px 8px; border: 1px solid {border}; }"
    "table.grid tr.alt td { background-color: {tint}; }"
    "table.code { background-color: #101820; border-width: 0; margin-top: 4px;"
    "  margin-bottom: 8px; }"
    "table.code td { padding: 8px 10px; }"
    "table.code pre { color: #e6f0e6; margin: 0; }"
    "table.note { background-color: {noticeFace}; border-width: 0; margin-top: 8px;"
    "  margin-bottom: 8px; }"
    "table.note td { padding: 6px 10px; color: {noticeText}; border-left: 4px solid {accent}; }"
    "code, b.key, b.ui { color: {emphasis}; }"
    ".nav { font-size: {pt:8.5}; }");

// The one shared theme, created on first use. apply and LightForPaper change it, and
// Theme::current gives read-only access.
Theme& currentTheme() {
    static Theme theme;
    return theme;
}

// The desktop's palette as it was before the program put its own in place.
const QPalette& desktopPalette() {
    // Captured on the first call only, so that call must come before the program sets its own
    // palette, or this would hold the program's palette instead; apply calls it first for that
    // reason.
    static const QPalette palette = QGuiApplication::palette();
    return palette;
}

QString colourText(const QColor& colour) { return colour.name(QColor::HexRgb); }

// WCAG's relative luminance and contrast ratio.
double relativeLuminance(const QColor& colour) {
    // Turns an sRGB channel in 0..1 into linear light. The weights below then give luminance from
    // 0 for black to 1 for white.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The ratio runs from 1 (same luminance) to 21 (black and white: 1.05 / 0.05), whatever the order
// of the two colours.
double contrast(const QColor& one, const QColor& other) {
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The preferred text colour when it reads on the face, otherwise black or white.
QColor readableOn(const QColor& face, const QColor& preferred) {
    if (contrast(face, preferred) >= kReadableContrast) return preferred;
    // Falls back to whichever of black and white contrasts more with the face; on a tie, black
    // wins.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(face, black) >= contrast(face, white) ? black : white;
}

}  // namespace

// Built on the first call and shared afterwards; callers hold references to this static.
const ThemeColours& ThemeColours::light() {
    static const ThemeColours colours{
        .window = QColor(0xee, 0xf1, 0xf6),
        .card = QColor(0xff, 0xff, 0xff),
        .border = QColor(0xd5, 0xdb, 0xe6),
        .fieldBorder = QColor(0xb8, 0xc1, 0xd3),
        .text = QColor(0x21, 0x25, 0x2e),
        .heading = QColor(0x2c, 0x34, 0x47),
        .muted = QColor(0x5b, 0x64, 0x78),
        .strip = QColor(0x3f, 0x54, 0x8b),
        .stripShade = QColor(0x2b, 0x3b, 0x66),
        .stripHover = QColor(0x4e, 0x66, 0xa6),
        .onStrip = QColor(0xff, 0xff, 0xff),
        .emphasis = QColor(0x3f, 0x54, 0x8b),
        .accent = QColor(0xf2, 0xb2, 0x33),
        .accentHover = QColor(0xf5, 0xc2, 0x5c),
        .onAccent = QColor(0x21, 0x25, 0x2e),
        .tint = QColor(0xf4, 0xf6, 0xfb),
        .selectedTint = QColor(0xe9, 0xee, 0xf8),
        .buttonFace = QColor(0xf7, 0xf8, 0xfb),
        .buttonHover = QColor(0xe6, 0xea, 0xf3),
        .disabledFace = QColor(0xf3, 0xf4, 0xf7),
        .disabledText = QColor(0x9a, 0xa0, 0xad),
        .primaryDisabled = QColor(0xb4, 0xbc, 0xcd),
        .headerSection = QColor(0xe9, 0xed, 0xf5),
        .headerHover = QColor(0xdd, 0xe3, 0xee),
        .scrollHandle = QColor(0xc2, 0xca, 0xd9),
        .scrollHover = QColor(0xa9, 0xb3, 0xc9),
        .link = QColor(0x3f, 0x54, 0x8b),
        .alarm = QColor(0xff, 0x6b, 0x6b),
        .good = QColor(0x00, 0xa0, 0x00),
        .bad = QColor(0xd6, 0x30, 0x31),
        .noticeFace = QColor(0xff, 0xf6, 0xe0),
        .noticeText = QColor(0x6b, 0x4b, 0x00),
        .answerMark = QColor(0xcd, 0xcd, 0x99),
        .plainFace = QColor(0xe0, 0xe0, 0xe0),
    };
    return colours;
}

const ThemeColours& ThemeColours::dark() {
    static const ThemeColours colours{
        .window = QColor(0x1b, 0x1f, 0x27),
        .card = QColor(0x25, 0x2a, 0x34),
        .border = QColor(0x3a, 0x41, 0x50),
        .fieldBorder = QColor(0x4f, 0x58, 0x6b),
        .text = QColor(0xe3, 0xe7, 0xef),
        .heading = QColor(0xd3, 0xd9, 0xe6),
        .muted = QColor(0x9d, 0xa6, 0xb8),
        .strip = QColor(0x34, 0x47, 0x7a),
        .stripShade = QColor(0x22, 0x2f, 0x55),
        .stripHover = QColor(0x4a, 0x60, 0x9c),
        .onStrip = QColor(0xff, 0xff, 0xff),
        .emphasis = QColor(0x9d, 0xb4, 0xf0),
        .accent = QColor(0xe8, 0xa8, 0x2c),
        .accentHover = QColor(0xf2, 0xb8, 0x4a),
        .onAccent = QColor(0x1b, 0x1f, 0x27),
        .tint = QColor(0x2c, 0x32, 0x3e),
        .selectedTint = QColor(0x33, 0x3e, 0x58),
        .buttonFace = QColor(0x2e, 0x34, 0x40),
        .buttonHover = QColor(0x3a, 0x42, 0x53),
        .disabledFace = QColor(0x24, 0x28, 0x30),
        .disabledText = QColor(0x6e, 0x76, 0x87),
        .primaryDisabled = QColor(0x3c, 0x44, 0x55),
        .headerSection = QColor(0x2e, 0x34, 0x40),
        .headerHover = QColor(0x3a, 0x42, 0x53),
        .scrollHandle = QColor(0x4f, 0x58, 0x6b),
        .scrollHover = QColor(0x63, 0x6e, 0x86),
        .link = QColor(0x9d, 0xb4, 0xf0),
        .alarm = QColor(0xff, 0x8a, 0x8a),
        .good = QColor(0x4c, 0xc2, 0x5e),
        .bad = QColor(0xe8, 0x5d, 0x5d),
        .noticeFace = QColor(0x3d, 0x32, 0x18),
        .noticeText = QColor(0xf2, 0xd2, 0x8a),
        .answerMark = QColor(0x5e, 0x5b, 0x2e),
        .plainFace = QColor(0x32, 0x39, 0x47),
    };
    return colours;
}

const Theme& Theme::current() { return currentTheme(); }

// Order matters here. The desktop palette is captured before setPalette replaces it, and dark_ is
// set before anything reads colours. Fusion is set before palette() because palette() starts from
// the current style's standard palette.
void Theme::apply(QApplication& application, const LookChoice& choice) {
    desktopPalette();
    Theme& theme = currentTheme();
    theme.dark_ = choice.isDark(desktopIsDark());
    theme.textScale_ = choice.textScale();
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setPalette(theme.palette());
    application.setFont(theme.font());
    HtmlView::setPageStyleSheet(theme.styleSheet(kPageStyleSheet));
    // Every widget alive now whose sheet came from setThemedStyleSheet is restyled from its stored
    // template; sheets set any other way stay as they were.
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant sheetTemplate = widget->property(kTemplateProperty);
        if (sheetTemplate.isValid())
            widget->setStyleSheet(theme.styleSheet(sheetTemplate.toString()));
    }
}

// Saves the shared dark flag and forces light; the destructor restores the saved value, so nested
// guards unwind properly when destroyed in reverse order.
Theme::LightForPaper::LightForPaper() : wasDark_(currentTheme().dark_) {
    currentTheme().dark_ = false;
}

Theme::LightForPaper::~LightForPaper() { currentTheme().dark_ = wasDark_; }

// Uses the current palette, which is the light one while a LightForPaper is alive.
void Theme::LightForPaper::dress(QWidget& window) { window.setPalette(current().palette()); }

bool Theme::desktopIsDark() { return desktopIsDark(qgetenv("GTK_THEME"), desktopPalette()); }

bool Theme::desktopIsDark(const QByteArray& gtkTheme, const QPalette& palette) {
    // A definite answer from the GTK theme name wins. Only when it gives none does the window
    // colour decide: for example, lightness 40 is dark and 200 is light.
    if (const std::optional<bool> dark = darkFromGtkTheme(gtkTheme.toStdString())) return *dark;
    return palette.color(QPalette::Window).lightness() < kDarkLightness;
}

QString Theme::styleSheet(const QString& sheetTemplate) const {
    // Matches {name} or {name:arg}, where name is word characters and arg is hex digits, '#' and
    // '.', e.g. {card}, {pt:10.5}, {face:#e0e0e0}.
    static const QRegularExpression placeholder(
        QStringLiteral(R"(\{(\w+)(?::([#0-9A-Fa-f.]+))?\})"));
    const ThemeColours& palette = colours();
    QString sheet;
    qsizetype copiedUpTo = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(sheetTemplate)) {
        const QString name = match.captured(1);
        // Starts as the placeholder text itself, so an unknown name, or pt/face/onFace/ink without
        // an argument, stays in the sheet unchanged.
        QString replacement = match.captured(0);
        if (name == QLatin1String("pt") && match.hasCaptured(2)) {
            // One decimal place: with text scale 1.2, {pt:10.5} becomes 12.6pt.
            replacement =
                QString::number(points(match.captured(2).toDouble()), 'f', 1) + QLatin1String("pt");
        } else if (name == QLatin1String("face") && match.hasCaptured(2)) {
            replacement = colourText(contentFace(QColor(match.captured(2))).face);
        } else if (name == QLatin1String("onFace") && match.hasCaptured(2)) {
            replacement = colourText(contentFace(QColor(match.captured(2))).text);
        } else if (name == QLatin1String("ink") && match.hasCaptured(2)) {
            replacement = colourText(contentInk(QColor(match.captured(2))));
        } else {
            // Any argument after a palette name is ignored; the whole placeholder becomes the
            // named colour.
            for (const auto& [colourName, member] : kColourNames) {
                if (name == QLatin1String(colourName)) replacement = colourText(palette.*member);
            }
        }
        // Appends the literal text between the previous match and this one, then the replacement;
        // the tail after the last match is added on return.
        sheet += sheetTemplate.mid(copiedUpTo, match.capturedStart() - copiedUpTo) + replacement;
        copiedUpTo = match.capturedEnd();
    }
    return sheet + sheetTemplate.mid(copiedUpTo);
}

ContentFace Theme::contentFace(const QColor& contentColour) const {
    // Light look: the colour stays, and the text is black unless black falls under 4.5:1 on it, in
    // which case the better of black and white is used.
    if (!dark_) return {contentColour, readableOn(contentColour, Qt::black)};
    const ThemeColours& c = colours();
    // In the dark look, already dark colours keep their face; only the text is chosen, preferring
    // the look's text colour.
    if (contentColour.lightness() < kDarkLightness)
        return {contentColour, readableOn(contentColour, c.text)};
    // Saturation also runs 0..255, so under 40 counts as grey; a white or light grey becomes the
    // look's plain face.
    if (contentColour.hslSaturation() < kGreySaturation) return {c.plainFace, c.text};
    // The hue stays; the lightness turns over into the dark band and goes lower still until
    // the look's text reads on it.
    const int lightness =
        std::clamp(255 - contentColour.lightness(), kDarkFaceDarkest, kDarkFaceLightest);
    // Examples: lightness 200 turns into 55 and stays, 130 turns into 125 and is clamped to 96,
    // and 240 turns into 15 and is clamped to 48. Each darker(110) pass then divides the value by
    // 1.1 until the look's text reaches 4.5:1.
    QColor face = QColor::fromHsl(contentColour.hslHue(), contentColour.hslSaturation(), lightness);
    while (contrast(face, c.text) < kReadableContrast) face = face.darker(110);
    return {face, c.text};
}

QColor Theme::contentInk(const QColor& contentColour) const {
    if (!dark_) return contentColour;
    const QColor card = colours().card;
    QColor ink = contentColour;
    // In the dark look only, lightness climbs by 8 per step with hue and saturation kept. It stops
    // at the first step that reads on the card, or at full lightness.
    while (contrast(ink, card) < kReadableContrast && ink.lightness() < 255) {
        ink =
            QColor::fromHsl(ink.hslHue(), ink.hslSaturation(), std::min(255, ink.lightness() + 8));
    }
    return ink;
}

QPalette Theme::palette() const {
    const ThemeColours& c = colours();
    // Roles not set below keep the current style's standard values.
    QPalette palette = QApplication::style()->standardPalette();
    // The one-argument setColor calls set the role in every colour group; the Disabled overrides
    // at the end must come after them or they would be overwritten.
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::Base, c.card);
    palette.setColor(QPalette::AlternateBase, c.tint);
    palette.setColor(QPalette::Button, c.buttonFace);
    palette.setColor(QPalette::Highlight, c.strip);
    palette.setColor(QPalette::HighlightedText, c.onStrip);
    palette.setColor(QPalette::Link, c.link);
    palette.setColor(QPalette::LinkVisited, c.link);
    palette.setColor(QPalette::ToolTipBase, c.card);
    palette.setColor(QPalette::ToolTipText, c.text);
    palette.setColor(QPalette::PlaceholderText, c.muted);
    palette.setColor(QPalette::Light, c.card.lighter(120));
    palette.setColor(QPalette::Midlight, c.buttonHover);
    palette.setColor(QPalette::Mid, c.fieldBorder);
    palette.setColor(QPalette::Dark, c.fieldBorder.darker(130));
    palette.setColor(QPalette::Shadow, c.stripShade.darker(150));
    // Text roles are set per group so that disabled text can differ from active and inactive text.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
        palette.setColor(QPalette::Active, role, c.text);
        palette.setColor(QPalette::Inactive, role, c.text);
        // Menus and buttons that cannot be used must look it.
        palette.setColor(QPalette::Disabled, role, c.disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, c.disabledFace);
    palette.setColor(QPalette::Disabled, QPalette::Base, c.disabledFace);
    palette.setColor(QPalette::Disabled, QPalette::Light, c.disabledFace);
    return palette;
}

// Families are tried in the order listed. The size is 9 points times the text scale, e.g. 11.25 at
// scale 1.25.
QFont Theme::font() const {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                      QStringLiteral("Segoe UI"), QStringLiteral("Helvetica")});
    font.setPointSizeF(points(kNormalPoints));
    return font;
}

// The property is stored before the sheet is set so that the next apply finds it; the widget gets
// the current look's expansion now.
void setThemedStyleSheet(QWidget& widget, const QString& sheetTemplate) {
    widget.setProperty(kTemplateProperty, sheetTemplate);
    widget.setStyleSheet(Theme::current().styleSheet(sheetTemplate));
}

}  // namespace quarnell
