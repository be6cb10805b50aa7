/*
 * Draws a score summary as two bars, each on a rounded track, with a thin line at the pass mark
 * crossing both. paintEvent paints only the tracks. The bars are right-aligned labels, and the
 * line is a plain styled widget. setSummary and resizeEvent both end in placeBars, so bar lengths,
 * percent texts and the line are always recomputed from the current width. The constructor calls
 * setSummary with the default summary, so the children have a size before any real summary
 * arrives.
 */
#include "reports/ui/ScoreScale.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "util/MarkNumbers.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// One radius rounds both the painted tracks and the bar labels, so each bar sits flush on its
// track.
constexpr int kTrackRadius = 4;
// placeBars subtracts half of this width so the line is centred on the passing bar's end.
constexpr int kPassLineWidth = 2;

// Right padding inside each bar; showPercent counts it twice when testing whether the text fits.
constexpr int kTextPadding = 8;

// The bar's style sheet in a colour of the theme ("{strip}") or the verdict's own colour.
QString barStyle(const QString& colour) {
    return QStringLiteral(
               "background: %1; border-radius: %2px; color: {onStrip}; font-weight: bold;"
               "padding-right: %3px;")
        .arg(colour)
        .arg(kTrackRadius)
        .arg(kTextPadding);
}

// The bar carries its percentage at its end while the text fits inside it.
void showPercent(QLabel& bar, int64_t percent) {
    const QString text = QStringLiteral("%1 %").arg(percent);
    // A 30 pixel text needs a bar at least 46 pixels wide.
    const int needed = bar.fontMetrics().horizontalAdvance(text) + 2 * kTextPadding;
    // A bar too short for its text shows no text rather than clipped text.
    bar.setText(bar.width() >= needed ? text : QString());
}

// QColor::fromRgb ignores the alpha byte of the value, so the colour is always opaque.
QColor rgbColour(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace

ScoreScale::ScoreScale(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraScale"));
    setFrameShape(QFrame::NoFrame);
    // The height holds exactly the two bars and the gap between them: 2 * 22 + 10 = 54.
    setFixedHeight(2 * kBarHeight + kBarGap);
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    passingBar_ = new QLabel(this);
    passingBar_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    passingBar_->setObjectName(QStringLiteral("lblPassingScore"));
    // The passing bar keeps one colour. Only the own bar's colour changes, in setSummary.
    setThemedStyleSheet(*passingBar_, barStyle(QStringLiteral("{strip}")));
    passingBar_->setToolTip(QStringLiteral("Passing score"));

    ownBar_ = new QLabel(this);
    ownBar_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ownBar_->setObjectName(QStringLiteral("lblYourScore"));
    ownBar_->setToolTip(QStringLiteral("Your score"));

    passLine_ = new QWidget(this);
    passLine_->setObjectName(QStringLiteral("passLine"));
    // Without this attribute a plain QWidget would not paint its style-sheet background, and the
    // line would be invisible.
    passLine_->setAttribute(Qt::WA_StyledBackground);
    setThemedStyleSheet(*passLine_, QStringLiteral("background: {text};"));
    passLine_->setToolTip(QStringLiteral("Pass mark"));
    // The default summary has zero marks, so both bars start hidden and the pass line starts
    // hidden.
    setSummary(summary_);
}

void ScoreScale::setSummary(const ScoreSummary& summary) {
    summary_ = summary;
    // The verdict colour goes into the style sheet as its #rrggbb name.
    setThemedStyleSheet(*ownBar_, barStyle(rgbColour(summary_.colour()).name()));
    placeBars();
}

void ScoreScale::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeBars();
}

void ScoreScale::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::current().colours().headerSection);
    const int full = fullBarWidth();
    // Both tracks span the full width; the labels placed over them cover only the scored part.
    painter.drawRoundedRect(QRect(0, 0, full, kBarHeight), kTrackRadius, kTrackRadius);
    painter.drawRoundedRect(QRect(0, kBarHeight + kBarGap, full, kBarHeight), kTrackRadius,
                            kTrackRadius);
}

void ScoreScale::placeBars() {
    const int full = fullBarWidth();
    // Both widths are truncated to whole pixels.
    const int passingWidth = static_cast<int>(summary_.passingBarWidth(full));
    const int ownWidth = static_cast<int>(summary_.ownBarWidth(full));
    passingBar_->setGeometry(0, 0, passingWidth, kBarHeight);
    // A zero-width bar is hidden, so no empty rounded stub shows.
    passingBar_->setVisible(passingWidth > 0);
    ownBar_->setGeometry(0, kBarHeight + kBarGap, ownWidth, kBarHeight);
    ownBar_->setVisible(ownWidth > 0);
    const int16_t maxMarks = summary_.maxMarks();
    // The passing percentage is computed through roundHalfEven, e.g. a pass mark of 35 out of 50
    // passes 3500 and 50. With no maximum it is 0, which avoids dividing by zero.
    showPercent(*passingBar_,
                maxMarks > 0 ? roundHalfEven(summary_.passMark() * 100, maxMarks) : 0);
    showPercent(*ownBar_, summary_.percent());
    // A report without marks to earn has no pass mark to show.
    const int lineLeft =
        std::clamp(passingWidth - kPassLineWidth / 2, 0, std::max(0, full - kPassLineWidth));
    // With a full width of 300, a passing width of 210 puts the line at 209. A passing width of 0
    // clamps to 0, and 300 clamps to 298, so the line never leaves the frame.
    passLine_->setGeometry(lineLeft, 0, kPassLineWidth, height());
    passLine_->setVisible(summary_.maxMarks() > 0);
    // The line was created after the labels, but raising it keeps it drawn above both bars.
    passLine_->raise();
}

}  // namespace quarnell
