#include "testing/ui/PrintableReport.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsRedHot.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/QuestionPictureFile.h"
#include "questions/ui/frmDragDrop.h"
#include "questions/ui/frmRedhot.h"
#include "questions/ui/frmTextDragDrop.h"
#include "simulation/ui/TopologyPicture.h"
#include "testing/QuestionKind.h"
#include "testing/ReportExport.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// The text width of an A4 page as the report's document lays it out, in the document's pixels;
// a wider picture would be cut off at the page's edge.
constexpr int kPageWidth = 620;

// A report whose picture folder is gone names the first missing picture, not one box for each.
class FirstMessageOnly : public MessageBoxes {
  public:
    explicit FirstMessageOnly(MessageBoxes& shown) : shown_(shown) {}

    void inform(std::string_view text, std::string_view title, PromptIcon icon) override {
        if (told_) return;
        told_ = true;
        shown_.inform(text, title, icon);
    }
    int ask(std::string_view text, std::string_view title, PromptIcon icon,
            PromptDefault byDefault) override {
        return shown_.ask(text, title, icon, byDefault);
    }

  private:
    MessageBoxes& shown_;
    bool told_ = false;
};

// The question's own window, filled as the answer review fills it, taken at the part that holds
// the answer; nothing when the window cannot be filled (its message names the picture).
template <class Window, class Question>
QImage windowPart(AppState& app, Platform& platform, clsQuestion& question, const char* part) {
    question.DisableResponse();
    Window window(app, platform);
    Theme::LightForPaper::dress(window);
    if (!window.setParam(static_cast<Question&>(question))) return {};
    auto* shown = window.template findChild<QWidget*>(QLatin1String(part));
    if (!shown) return {};
    // The review greys the picture it keeps from the mouse; on paper it is drawn in full colour.
    for (QWidget* greyed = shown; greyed != &window; greyed = greyed->parentWidget()) {
        greyed->setEnabled(true);
    }
    return shown->grab().toImage();
}

QImage candidateAnswer(AppState& app, Platform& platform, clsQuestion& question) {
    switch (kindOf(question)) {
        case QuestionKind::HotSpot:
            return windowPart<frmRedhot, clsRedHot>(app, platform, question, "picImage");
        case QuestionKind::DiagramDragDrop:
            return windowPart<frmDragDrop, clsDragAndDrop>(app, platform, question, "picParent");
        case QuestionKind::TextDragDrop:
            return windowPart<frmTextDragDrop, clsTextDragAndDrop>(app, platform, question,
                                                                   "frmText");
        default:
            return {};
    }
}

QImage topology() {
    TopologyPicture picture;
    Theme::LightForPaper::dress(picture);
    return picture.grab().toImage();
}

QImage drawn(AppState& app, Platform& platform, const AnswerPicture& wanted,
             clsQuestion& question) {
    switch (wanted.kind) {
        case AnswerPicture::Kind::Candidate:
            return candidateAnswer(app, platform, question);
        case AnswerPicture::Kind::Correct: {
            const auto picture = loadQuestionPicture(app, platform, question.getImage());
            return picture ? picture->toImage() : QImage();
        }
        case AnswerPicture::Kind::Topology:
            return topology();
    }
    return {};
}

// A window taken on a screen of higher pixel ratio comes back at the size the window shows.
std::string png(QImage image) {
    const int width = std::min(kPageWidth, qRound(image.deviceIndependentSize().width()));
    if (image.width() > width) image = image.scaledToWidth(width, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    image.save(&file, "PNG");
    return bytes.toStdString();
}

}  // namespace

PrintablePage printableReport(AppState& app, Platform& platform, std::string_view resultText,
                              std::string_view title) {
    ReportPage page = reportPage(app, resultText, title);
    PrintablePage printable{page.html, {}};
    FirstMessageOnly messages(platform.messages);
    Platform drawing{messages, platform.settings, platform.shell, platform.help,
                     platform.makeTicker};
    // Paper is white whatever look the candidate reads the screen in.
    const Theme::LightForPaper paper;
    for (const AnswerPicture& wanted : page.pictures) {
        const QImage picture = drawn(app, drawing, wanted, *page.review.question(wanted.question));
        // A picture that cannot be drawn leaves its place empty; a message has named it.
        if (!picture.isNull()) printable.pictures.push_back({wanted.name, png(picture)});
    }
    return printable;
}

}  // namespace quarnell
