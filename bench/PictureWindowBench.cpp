/*
 * Times how long each picture-question window takes to open and paint, against a bare Qt dialog
 * that shows the same pictures and labels. The bench writes PNG files into the scratch folder's
 * Images/QuestionImage tree and builds item XML that names them, one item per question kind. It
 * then hands each pair of timed steps to compareTimes. Each step returns an Opened, so the
 * question, window and grabbed pixmap are destroyed only after the clock stops.
 */
#include "PictureWindowBench.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchApplication.h"
#include "BenchDesktop.h"
#include "Comparison.h"
#include "ScratchFolder.h"
#include "content/AppState.h"
#include "platform/Platform.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/QtSettingsStore.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsRedHot.h"
#include "questions/clsTextDragAndDrop.h"
#include "questions/ui/frmDragDrop.h"
#include "questions/ui/frmRedhot.h"
#include "questions/ui/frmTextDragDrop.h"
#include "util/ui/Theme.h"

namespace quarnell::bench {

namespace {

constexpr double kTarget = 1.5;
// Sets the number of diagram pieces, of text-item statements and selections, and of piece labels
// in the bare dialog.
constexpr int kItems = 30;  // pieces, or statements with one box each
constexpr QSize kPicture(2000, 1500);
constexpr QSize kPiece(120, 30);
constexpr QSize kWindow(1000, 700);

// The fill colour depends on shade, and vertical lines are drawn every 50 pixels, so the PNG is
// not one flat colour. Piece 3 gets shade 15, which gives colour 15, 200, 240.
void writePicture(const std::filesystem::path& file, QSize size, int shade) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(shade, 200, 255 - shade));
    QPainter painter(&picture);
    for (int x = 0; x < size.width(); x += 50) painter.drawLine(x, 0, x, size.height());
    painter.end();
    if (!picture.save(QString::fromStdString(file.string()), "PNG")) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string pieceName(int k) { return "piece" + std::to_string(k) + ".png"; }

std::string hotSpotItem() {
    return R"(<item ident="1" type="HOT SPOT" topic="T" level="L"><presentation><response_xy>)"
           R"(<material><mattext>Click</mattext></material><render_hotspot><material>)"
           R"(<matimage uri="diagram.png"/></material><response_label>900,700,80,40)"
           R"(</response_label></render_hotspot></response_xy></presentation>)"
           R"(<resprocessing><respcondition><setvar action="Add">1</setvar></respcondition>)"
           R"(</resprocessing></item>)";
}

std::string diagramItem() {
    std::string item =
        R"(<item ident="2" type="Drag Drop" topic="T" level="L" MaxMarks="30" EvalComp="YES">)"
        R"(<presentation><material><mattext>Drag</mattext></material><response_xy>)"
        R"(<render_hotspot><material><matimage uri="diagram.png"/></material>)";
    for (int k = 0; k < kItems; ++k) {
        item += R"(<response_label ident="P)" + std::to_string(k) +
                R"("><material><matimage uri=")" + pieceName(k) +
                R"("/></material></response_label>)";
    }
    item += "</render_hotspot></response_xy></presentation><resprocessing>";
    for (int k = 0; k < kItems; ++k) {
        // Targets sit on a grid six wide, spaced 320 pixels across and 280 down. Piece 7 gets x =
        // 40 + 1 * 320 = 360 and y = 40 + 1 * 280 = 320, and its box ends at 480,350, the size of
        // kPiece.
        const int x = 40 + (k % 6) * 320;
        const int y = 40 + (k / 6) * 280;
        item += R"(<respcondition title="P)" + std::to_string(k) +
                R"("><conditionvar><varinside>)" + std::to_string(x) + "," + std::to_string(y) +
                " " + std::to_string(x + 120) + "," + std::to_string(y + 30) +
                R"(</varinside></conditionvar><setvar action="Add">1</setvar></respcondition>)";
    }
    return item + "</resprocessing></item>";
}

std::string statementText(int k) {
    return "Statement " + std::to_string(k) + " of the matching exercise, long enough to wrap";
}

std::string selectionText(int k) { return "Selection " + std::to_string(k); }

std::string textDragItem() {
    std::string item = R"(<item ident="3" type="Text Drag Drop" topic="T" level="L" MaxMarks="1">)"
                       "<presentation><material><mattext>Match</mattext></material>"
                       "<response_lid><render_left_choice>";
    for (int k = 0; k < kItems; ++k) {
        item += R"(<flow_mat><material><mattext ident="L" Ans="1">)" + statementText(k) +
                "</mattext></material></flow_mat>";
    }
    item += "</render_left_choice><render_right_choice>";
    for (int k = 0; k < kItems; ++k) {
        item += R"(<flow_mat><material><mattext ident="R">)" + selectionText(k) +
                "</mattext></material></flow_mat>";
    }
    return item + "</render_right_choice></response_lid></presentation></item>";
}

// What one timed step leaves alive until the clock has stopped.
struct Opened {
    // Declared before window, so the window is destroyed first and the question it was set up from
    // outlives it.
    std::unique_ptr<clsQuestion> question;
    std::unique_ptr<QDialog> window;
    QPixmap painted;
};

template <class Window, class Question>
TimedStep openWindow(AppState& app, Platform& platform, const std::string& item) {
    return [&app, &platform, item] {
        auto opened = std::make_shared<Opened>();
        auto question = std::make_unique<Question>(app);
        question->setCurrentXml("");
        question->initializeQuestion(item);
        auto window = std::make_unique<Window>(app, platform);
        // A window that does not open throws, which fails the bench instead of timing an empty
        // step.
        if (!window->setParam(*question)) throw std::runtime_error("a window did not open");
        window->resize(kWindow);
        // grab renders the widget into a pixmap, which forces layout and painting without showing
        // it on screen.
        opened->painted = window->grab();
        opened->question = std::move(question);
        opened->window = std::move(window);
        return std::shared_ptr<void>(opened);
    };
}

// The least a dialog does to show the same: pictures loaded into labels in a scroll area, plain
// labels beside them, painted at the same size.
TimedStep bareDialog(const std::filesystem::path& pictures, bool diagram, int pieces, int labels) {
    return [pictures, diagram, pieces, labels] {
        auto opened = std::make_shared<Opened>();
        auto window = std::make_unique<QDialog>();
        // These widgets are made with new and pass to Qt parents. The grid reparents the labels to
        // content, setWidget hands content to the scroll area, and the window's layout takes the
        // area, so deleting the window deletes them all.
        auto* content = new QWidget;
        auto* grid = new QGridLayout(content);
        if (diagram) {
            auto* picture = new QLabel;
            picture->setPixmap(
                QPixmap(QString::fromStdString((pictures / "diagram.png").string())));
            // The diagram spans kItems + 1 rows of column 0, so the column beside it has room for
            // every piece.
            grid->addWidget(picture, 0, 0, kItems + 1, 1);
        }
        for (int k = 0; k < pieces; ++k) {
            auto* piece = new QLabel;
            piece->setPixmap(QPixmap(QString::fromStdString((pictures / pieceName(k)).string())));
            grid->addWidget(piece, k, 1);
        }
        // Labels fill column 2 and then further columns, kItems to a column. For the text bench,
        // 90 labels fill columns 2, 3 and 4, with even indices as statements and odd ones as
        // selections.
        for (int k = 0; k < labels; ++k) {
            grid->addWidget(
                new QLabel(QString::fromStdString(k % 2 ? selectionText(k) : statementText(k))),
                k % kItems, 2 + k / kItems);
        }
        auto* area = new QScrollArea;
        area->setWidget(content);
        (new QVBoxLayout(window.get()))->addWidget(area);
        window->resize(kWindow);
        opened->painted = window->grab();
        opened->window = std::move(window);
        return std::shared_ptr<void>(opened);
    };
}

}  // namespace

bool runPictureWindowBench(int rounds, std::ostream& out) {
    BenchApplication application;
    // The theme is applied once, so the windows and the bare dialogs paint with the same light
    // appearance.
    Theme::apply(application.qt(), {.appearance = quarnell::Appearance::Light});

    ScratchFolder scratch;
    const std::filesystem::path pictures = scratch.path() / "Images" / "QuestionImage";
    std::filesystem::create_directories(pictures);
    writePicture(pictures / "diagram.png", kPicture, 40);
    for (int k = 0; k < kItems; ++k) writePicture(pictures / pieceName(k), kPiece, 5 * k);

    AppState app{AppFolder(scratch.path())};
    FailingMessageBoxes messages;
    QtSettingsStore settings;
    DesktopShell shell;
    UnusedHelpViewer help;
    Platform platform{messages, settings, shell, help, {}};

    const Comparison comparisons[] = {
        compareTimes("hot-spot window opened and painted, 2,000 x 1,500 picture", rounds, kTarget,
                     openWindow<frmRedhot, clsRedHot>(app, platform, hotSpotItem()),
                     bareDialog(pictures, true, 0, 0)),
        compareTimes("diagram drag-and-drop window, 2,000 x 1,500 picture, 30 pieces", rounds,
                     kTarget, openWindow<frmDragDrop, clsDragAndDrop>(app, platform, diagramItem()),
                     bareDialog(pictures, true, kItems, 0)),
        compareTimes("text drag-and-drop window, 30 boxes and 30 selections", rounds, kTarget,
                     openWindow<frmTextDragDrop, clsTextDragAndDrop>(app, platform, textDragItem()),
                     bareDialog(pictures, false, 0, 3 * kItems)),
    };
    bool met = true;
    for (const Comparison& comparison : comparisons) {
        out << comparison << std::endl;
        // Every comparison is printed, and any one that misses its target makes the whole bench
        // return false.
        met = comparison.met() && met;
    }
    return met;
}

}  // namespace quarnell::bench
