/*
 * Builds the read-only dialog that shows a simulation's expected command track: an HtmlView of
 * fixed size above a single Done button, which accepts the dialog. populate_answer writes the
 * track's text into the view as escaped preformatted HTML.
 */
#include "simulation/ui/frmCiscoTerminal.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QPushButton>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "simulation/ui/DialogFrame.h"
#include "util/XmlText.h"

namespace quarnell {

frmCiscoTerminal::frmCiscoTerminal(Platform& platform, QWidget* parent) : QDialog(parent) {
    WebBrowser1_ = new HtmlView(this);
    WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1_->setShell(platform.shell);
    WebBrowser1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    WebBrowser1_->setFixedSize(560, 380);
    QPushButton* Command1 = dialogButton(QStringLiteral("&Done"), "Command1", this);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(WebBrowser1_);
    column->addLayout(buttonRow({Command1}));
    frameFixedDialog(*this, "frmCiscoTerminal", QStringLiteral("Cisco Terminal"));
}

void frmCiscoTerminal::populate_answer(const std::vector<AnswerStep>& steps) {
    const QString text = toQString(replaceAll(correctAnswerText(steps), "\r\n", "\n"));
    // A blank page is loaded first, so the body is set on an empty document.
    WebBrowser1_->navigate(QStringLiteral("about:blank"));
    // Escaping shows <, > and & from router output as typed, and pre keeps the line breaks and
    // spacing that the \r\n to \n step left as single breaks.
    WebBrowser1_->setBodyHtml(
        QStringLiteral("<pre style='font-family: monospace;'>%1</pre>").arg(text.toHtmlEscaped()));
}

}  // namespace quarnell
