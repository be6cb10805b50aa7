/*
 * A dialog that shows one page in an HtmlView: the question, with the explanation when there is
 * one, or caller-given markup with an optional picture, or the question as plain text. Each public
 * show call only stores what to show and sends the view to a blank page. When the view reports the
 * document complete, web_DocumentComplete builds the whole body again from the stored fields.
 * Setting fields and then calling showPage, showString or addPicture is therefore what changes the
 * page.
 */
#include "testing/ui/frmExhibit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QUrl>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "testing/QuestionFactory.h"
#include "util/ui/ProgramIcon.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// Navigating here is how every show call asks for a rebuild; the body itself is written later, in
// web_DocumentComplete.
constexpr QLatin1StringView kBlankPage("about:blank");

// The headings' blue stays blue in the dark look, light enough to read there.
const QString kQuestionHeading = QStringLiteral(
    "<p><font face='Verdana' size='4' color='{ink:#0000ff}'>Question</font></p>"
    "<hr style='border: none; background: {text}; height: 1px;' width='100%'/>");
// The braced names here and in the question heading are filled in by Theme::styleSheet when
// questionPage builds the page.
const QString kExplanationHeading = QStringLiteral(
    "<br/><p><font face='Verdana' size='4' color='{ink:#0000ff}'>Explanation</font></p>"
    "<hr style='border: none; background: {text}; height: 1px;' width='100%'/>");

// The rules reach the view and the OK button through the object names the constructor gives them
// ("web", "cmdDone"); the braced names are handed to setThemedStyleSheet to fill.
QString viewerStyleSheet() {
    return QStringLiteral(
        "QDialog { background: {window}; }"
        "#web { background: {card}; color: {text}; font-size: {pt:10.5};"
        "  border: 1px solid {border}; border-radius: 6px; }"
        "#cmdDone { background: {strip}; color: {onStrip}; font-weight: bold; border: none;"
        "  border-radius: 5px; padding: 7px 30px; }"
        "#cmdDone:hover { background: {stripHover}; }"
        "#cmdDone:disabled { background: {disabledFace}; color: {disabledText}; border: 1px solid "
        "{border}; }");
}

// The page takes about two thirds of the screen it opens on, and stays readable on a small one.
constexpr ScreenShare kScreenShare{60, 67};
constexpr QSize kLeastSize(480, 360);

}  // namespace

// documentComplete is connected before any navigation, so the first show call already ends in
// web_DocumentComplete.
frmExhibit::frmExhibit(AppState& app, Platform& platform, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExhibit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setProgramIcon(*this, app.folder);
    setThemedStyleSheet(*this, viewerStyleSheet());

    web_ = new HtmlView(this);
    web_->setObjectName(QStringLiteral("web"));
    web_->setShell(platform.shell);
    web_->document()->setDocumentMargin(14);
    connect(web_, &HtmlView::documentComplete, this, &frmExhibit::web_DocumentComplete);

    auto* cmdDone = new QPushButton(QStringLiteral("&OK"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setDefault(true);
    cmdDone->setCursor(Qt::PointingHandCursor);
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDone);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 12);
    column->setSpacing(12);
    column->addWidget(web_, 1);
    column->addLayout(buttons);

    fitToScreen(*this, kScreenShare, kLeastSize);
}

// The picture is cleared here, so a caller wanting markup with a picture must call addPicture
// after showString, not before.
void frmExhibit::showString(std::string_view mystr) {
    shownString_ = mystr;
    picturePath_.clear();
    web_->navigate(kBlankPage);
}

// The stored markup is kept; the picture shows only while myExplanation is empty, because the
// explanation page takes precedence.
void frmExhibit::addPicture(std::string_view temppic) {
    picturePath_ = temppic;
    web_->navigate(kBlankPage);
}

void frmExhibit::showPage() { web_->navigate(kBlankPage); }

// The text is HTML-escaped, so characters such as < and & appear literally; pre-wrap keeps line
// breaks and runs of spaces but still wraps long lines.
QString frmExhibit::plainTextMarkup(std::string_view text) {
    return QStringLiteral("<div style='white-space: pre-wrap;'>%1</div>")
        .arg(toQString(labelText(text)).toHtmlEscaped());
}

// Precedence: a non-empty myExplanation wins; then stored markup or a picture; otherwise
// myQuestion alone. For example, with only a picture set, the page is the picture below two line
// breaks.
void frmExhibit::web_DocumentComplete() {
    if (!myExplanation.empty()) {
        web_->setBodyHtml(questionPage(myQuestion, myExplanation));
    } else if (!shownString_.empty() || !picturePath_.empty()) {
        QString page = toQString(shownString_);
        if (!picturePath_.empty()) {
            page += QStringLiteral("<br/><br/><img src=\"%1\"/>")
                        .arg(QUrl::fromLocalFile(toQString(picturePath_)).toString());
        }
        web_->setBodyHtml(page);
    } else {
        web_->setBodyHtml(plainTextMarkup(myQuestion));
    }
}

// The theme is read on each call, so the headings take whichever look is current when the page is
// built.
QString frmExhibit::questionPage(std::string_view question, std::string_view explanation) {
    const Theme& theme = Theme::current();
    QString page = theme.styleSheet(kQuestionHeading) + plainTextMarkup(question);
    if (!explanation.empty())
        page += theme.styleSheet(kExplanationHeading) + plainTextMarkup(explanation);
    return page;
}

}  // namespace quarnell
