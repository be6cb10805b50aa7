/*
 * Helpers for fuzz targets: one shared AppState, a sample question of a given type built from the
 * tests' question bank, and routines that set a question up with display sizes and drive it
 * through typical candidate input. Each helper finds the concrete question class by dynamic_cast
 * and calls that class's own input methods. A missing bank or an unknown type aborts the process
 * rather than returning, so a target never runs on a half-built question.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>
#include <vector>

#include "testing/QuestionFactory.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsRedHot.h"
#include "questions/clsSingleChoice.h"
#include "questions/clsTextDragAndDrop.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsSimulation.h"

namespace quarnell::fuzz {

namespace {

// 1440 twips per inch divided by 96 pixels per inch gives 15.
constexpr int kTwipsPerPixel = 15;
// A path with no folder behind it, so the shared state points at no real content.
constexpr const char* kNoFolder = "/nonexistent-quarnell-fuzz";

// The tests' question bank (one item of every kind), read once for the whole run.
const pugi::xml_document& sampleBank() {
    // Built once on first use as a function-local static and kept for the whole run; a bank that
    // cannot be read aborts.
    static const auto bank = [] {
        const std::string path = QUARNELL_TEST_BANK;
        auto document = std::make_unique<pugi::xml_document>();
        if (!document->load_file(path.c_str())) {
            std::fprintf(stderr, "cannot read the tests' question bank %s\n", path.c_str());
            std::abort();
        }
        return document;
    }();
    return *bank;
}

void answerSingleChoice(clsSingleChoice& question) {
    // Every option's colour is read before the middle option is chosen, e.g. index 2 of 5 options,
    // or index 0 of 1.
    for (size_t k = 0; k < question.options().size(); ++k) question.optionBackColour(k);
    question.selectOption(question.options().size() / 2);
}

void answerMultipleChoice(clsMultipleChoice& question) {
    for (size_t k = 0; k < question.options().size(); ++k) question.optionBackColour(k);
    // Toggles the first two options, then reads the prompt and the caption suffix.
    question.toggleOption(0);
    question.toggleOption(1);
    question.answerPrompt();
    question.choicesCaptionSuffix();
}

void answerFillBlanks(clsFillBlanks& question) {
    // The answer carries spaces on both sides.
    question.typeAnswer(" show ip route ");
    question.acceptedAnswerLines();
}

void answerHotSpot(clsRedHot& question) {
    question.picturePath();
    // 4800 and 1900 are twips; at 15 per pixel they are pixel 320 and 126 (1900 / 15 = 126.67),
    // and the click follows the mouse-down.
    question.picImage_MouseDown(4800, 1900, kTwipsPerPixel);
    question.picImage_Click();
}

void answerTextDrag(clsTextDragAndDrop& question) {
    // Every statement gets a width of 300 and every selection 250 before anything is dropped.
    question.layOut(std::vector<int>(question.statements().size(), 300),
                    std::vector<int>(question.selections().size(), 250));
    question.img_MouseDown();
    // At most four boxes, with selections 0 and 1 alternating: box 2 takes selection 0, box 3
    // selection 1.
    for (size_t box = 0; box < question.boxCount() && box < 4; ++box) {
        question.dropSelection(box % 2, box);
    }
    question.typeInBox(0, "TEMP");
}

void answerDiagramDrag(clsDragAndDrop& question) {
    // Up to four pieces, each grabbed at 30, 20 and dropped at x = 450, 1050, 1650, 2250 on y =
    // 840.
    for (size_t piece = 0; piece < question.pieces().size() && piece < 4; ++piece) {
        question.picChild_MouseDown(piece, 30, 20);
        question.picImage_DragDrop(450 + 600 * static_cast<int>(piece), 840);
    }
    question.VScroll1_Change(-80);
    question.getImage();
}

void answerSimulation(clsSimulation& question) {
    // One console on the question's terminal, opened for each host in turn.
    RouterConsole console(question.myTerminal);
    for (const clsCCNAHost& host : question.hosts()) {
        console.open(host, question.TerminalLock);
        for (const char* line : {"", "en", "configure terminal", "show ?", "disable"}) {
            // Each line is typed key by key, one Backspace removes its last character and Enter
            // submits it, so "en" is sent as "e"; the empty line sends a Backspace with nothing
            // typed.
            for (const char* c = line; *c; ++c) console.press({ConsoleKey::Kind::Character, {*c}});
            console.press({ConsoleKey::Kind::Backspace, {}});
            console.press({ConsoleKey::Kind::Enter, {}});
        }
    }
    if (clsCCNAHost* host = question.getActiveHost("Host_1")) {
        // The IP address has spaces around it.
        host->confirmIPConfiguration({" 10.0.0.2 ", "255.0.0.0", "10.0.0.1"});
    }
    question.getAns();
    question.countAttempt();
}

}  // namespace

const AppState& appState() {
    // Every call shares one AppState rooted at the folder that does not exist.
    static const AppState app{AppFolder(kNoFolder)};
    return app;
}

std::unique_ptr<clsQuestion> sampleQuestion(const AppState& app, std::string_view type) {
    // Maps each item type to its first item: try_emplace ignores later items of the same type, and
    // std::less<> lets find take the string_view without building a string.
    static const auto firstOfType = [] {
        std::map<std::string, pugi::xml_node, std::less<>> items;
        for (const pugi::xpath_node found : sampleBank().select_nodes("//item")) {
            items.try_emplace(found.node().attribute("type").value(), found.node());
        }
        return items;
    }();
    if (const auto found = firstOfType.find(type); found != firstOfType.end()) {
        return createQuestion(app, found->second, inReview(AnswerSource::Items));
    }
    std::fprintf(stderr, "the sample question bank has no item of type %.*s\n",
                 static_cast<int>(type.size()), type.data());
    std::abort();
}

clsQuestion::Shown showAsWindows(clsQuestion& question) {
    // show() runs for every question; a hot-spot question's result is replaced by setParam's,
    // while the two drag kinds only get their layout set.
    clsQuestion::Shown shown = question.show();
    if (auto* hotSpot = dynamic_cast<clsRedHot*>(&question)) {
        shown = hotSpot->setParam(kTwipsPerPixel);
    } else if (auto* textDrag = dynamic_cast<clsTextDragAndDrop*>(&question)) {
        textDrag->setParam();
    } else if (auto* diagramDrag = dynamic_cast<clsDragAndDrop*>(&question)) {
        // A 320 by 240 picture, with a 60 by 24 box for each piece.
        diagramDrag->setParam({320, 240},
                              std::vector<PixelSize>(diagramDrag->pieces().size(), {60, 24}),
                              kTwipsPerPixel);
    }
    return shown;
}

void answerAsCandidate(clsQuestion& question) {
    // The first matching cast wins; a question of none of these kinds still has its image rendered
    // below.
    if (auto* single = dynamic_cast<clsSingleChoice*>(&question)) {
        answerSingleChoice(*single);
    } else if (auto* multiple = dynamic_cast<clsMultipleChoice*>(&question)) {
        answerMultipleChoice(*multiple);
    } else if (auto* blanks = dynamic_cast<clsFillBlanks*>(&question)) {
        answerFillBlanks(*blanks);
    } else if (auto* hotSpot = dynamic_cast<clsRedHot*>(&question)) {
        answerHotSpot(*hotSpot);
    } else if (auto* textDrag = dynamic_cast<clsTextDragAndDrop*>(&question)) {
        answerTextDrag(*textDrag);
    } else if (auto* diagramDrag = dynamic_cast<clsDragAndDrop*>(&question)) {
        answerDiagramDrag(*diagramDrag);
    } else if (auto* simulation = dynamic_cast<clsSimulation*>(&question)) {
        answerSimulation(*simulation);
    }
    question.getImage();
}

}  // namespace quarnell::fuzz
