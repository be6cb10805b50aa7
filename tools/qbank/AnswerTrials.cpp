/*
 * Checks that every item scores as its key says, by building the real question object and
 * answering it through the calls the user interface makes. marksOf creates a fresh question, shows
 * it, applies a right or wrong answer through a kind-specific answerer, then erases the form and
 * reads the marks. checkItem requires full marks for the right answer and zero for the wrong one;
 * for fill-in items it also tries each accepted answer alone. checkKeysScore first writes a
 * temporary answer bank, so full-exam items are also tried in answer-bank mode. Items already
 * holding errors are skipped.
 */
#include "tools/qbank/AnswerTrials.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "content/AppState.h"
#include "content/StretchCodec.h"
#include "questions/ItemReading.h"
#include "testing/QuestionFactory.h"
#include "questions/clsDragAndDrop.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "questions/clsRedHot.h"
#include "questions/clsSingleChoice.h"
#include "questions/clsTextDragAndDrop.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsSimulation.h"
#include "tools/qbank/AnswerBankWriter.h"
#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"

namespace quarnell::qbank {

namespace fs = std::filesystem;

namespace {

// Converts the pixel coordinates of rectangles and drop areas into the twips the mouse handlers
// take.
constexpr int kTwipsPerPixel = 15;

// Puts the answer on the question: its key when `right`, else a wrong one.
using Answering = std::function<void(clsQuestion& question, bool right)>;

// The positions of the keys among the options, read from the item.
std::vector<size_t> keyPositions(pugi::xml_node item) {
    // An answer that names no option is skipped, so keys holds only positions that exist.
    const std::vector<std::string> idents = optionIdents(item);
    std::vector<size_t> keys;
    for (const std::string& answer : varequalTexts(item)) {
        const auto found = std::find(idents.begin(), idents.end(), trimSpaces(answer));
        if (found != idents.end()) keys.push_back(found - idents.begin());
    }
    return keys;
}

bool isKey(const std::vector<size_t>& keys, size_t k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

void answerSingle(clsQuestion& question, pugi::xml_node item, bool right) {
    auto& single = dynamic_cast<clsSingleChoice&>(question);
    const std::vector<size_t> keys = keyPositions(item);
    for (size_t k = 0; k < single.options().size(); ++k) {
        // Right picks the first key and wrong picks the first option that is not a key; if no
        // option matches, nothing is selected.
        if (isKey(keys, k) == right) {
            single.selectOption(k);
            return;
        }
    }
}

// Wrongly: every key but the first, and the first option that is no key.
void answerMultiple(clsQuestion& question, pugi::xml_node item, bool right) {
    auto& multiple = dynamic_cast<clsMultipleChoice&>(question);
    const std::vector<size_t> keys = keyPositions(item);
    bool wrongTaken = false;
    for (size_t k = 0; k < multiple.options().size(); ++k) {
        const bool key = isKey(keys, k);
        const bool take =
            right ? key : (key ? k != keys.front() : !std::exchange(wrongTaken, true));
        if (take) multiple.toggleOption(k);
    }
}

void answerHotSpot(clsQuestion& question, bool right) {
    auto& hotSpot = dynamic_cast<clsRedHot&>(question);
    hotSpot.setParam(kTwipsPerPixel);
    const auto& rect = hotSpot.hotRect();
    if (!rect) return;
    // Wrongly: a point just beyond the rectangle's far corner.
    const double x = right ? rect->x + rect->width / 2.0 : rect->x + rect->width + 2;
    const double y = right ? rect->y + rect->height / 2.0 : rect->y + rect->height + 2;
    hotSpot.picImage_MouseDown(static_cast<int>(x * kTwipsPerPixel),
                               static_cast<int>(y * kTwipsPerPixel), kTwipsPerPixel);
    hotSpot.picImage_Click();
}

// Each box takes the selection whose text is its first accepted value; wrongly, the first box
// takes the next selection instead.
void answerTextDrag(clsQuestion& question, pugi::xml_node item, bool right) {
    auto& textDrag = dynamic_cast<clsTextDragAndDrop&>(question);
    textDrag.setParam();
    const auto& selections = textDrag.selections();
    // A wrong answer needs a second selection to swap in; otherwise nothing is placed.
    if (!right && selections.size() < 2) return;
    size_t box = 0;
    for (const pugi::xpath_node varequal :
         item.select_nodes("resprocessing/respcondition/conditionvar/varequal")) {
        // Stops once every box has been visited, so extra varequals are ignored.
        if (box >= textDrag.boxCount()) break;
        const std::string value(trimSpaces(nodeText(varequal.node().child("Ansval"))));
        for (size_t s = 0; s < selections.size(); ++s) {
            if (trimSpaces(selections[s].text) != value) continue;
            // Only the first box gets the next selection, wrapping from the last selection to 0,
            // so a wrong answer misplaces exactly one box. A varequal that matches no selection
            // leaves its box empty but still moves on to the next box.
            const bool swap = !right && box == 0;
            textDrag.img_MouseDown();
            textDrag.dropSelection(swap ? (s + 1) % selections.size() : s, box);
            break;
        }
        ++box;
    }
}

// Each piece is dropped on the area titled with its ident; wrongly, the first two pieces
// change places.
void answerDiagramDrag(clsQuestion& question, bool right) {
    auto& diagram = dynamic_cast<clsDragAndDrop&>(question);
    const std::vector<PixelSize> pieceSizes(diagram.pieces().size(), PixelSize{20, 10});
    // setParam runs before the pieces and areas are read again, with each piece 20 by 10 pixels on
    // a 2000 by 2000 image.
    diagram.setParam({2000, 2000}, pieceSizes, kTwipsPerPixel);
    const auto& pieces = diagram.pieces();
    if (!right && pieces.size() < 2) return;
    for (size_t p = 0; p < pieces.size(); ++p) {
        // When wrong, piece 0 goes to piece 1's area and piece 1 to piece 0's, while every later
        // piece goes to its own area.
        const size_t owner = !right && pieces.size() > 1 && p < 2 ? 1 - p : p;
        for (const DropArea& area : diagram.areas()) {
            if (!area.isTarget() || area.title != pieces[owner].ident) continue;
            // Grabs piece p at its origin and releases it at the area's top-left corner, in twips.
            diagram.picChild_MouseDown(p, 0, 0);
            diagram.picImage_DragDrop(area.rect->x1 * kTwipsPerPixel,
                                      area.rect->y1 * kTwipsPerPixel);
            break;
        }
    }
}

void typeLine(RouterConsole& console, const std::string& line) {
    // Each character is a separate key press, then Enter ends the line.
    for (const char c : line) console.press({ConsoleKey::Kind::Character, std::string(1, c)});
    console.press({ConsoleKey::Kind::Enter, {}});
}

// The track's commands typed into the console of the first host that has one; wrongly, the
// last command is left out.
void answerSimulation(clsQuestion& question, bool right) {
    auto& simulation = dynamic_cast<clsSimulation&>(question);
    const auto& hosts = simulation.hosts();
    const auto host = std::find_if(hosts.begin(), hosts.end(),
                                   [](const clsCCNAHost& h) { return h.isTerminalActive(); });
    if (host == hosts.end()) return;
    RouterConsole console(simulation.myTerminal);
    console.open(*host, false);
    console.press({ConsoleKey::Kind::Enter, {}});
    const std::vector<AnswerStep> steps = simulation.getAns();
    for (size_t s = 0; s < steps.size(); ++s) {
        // A wrong answer types every step but the last, so a one-step track types nothing.
        if (right || s + 1 < steps.size()) typeLine(console, steps[s].command);
    }
}

// Answers a fresh question made from the item and returns the marks it scored.
int marksOf(const AppState& app, QuestionMode mode, pugi::xml_node item, Kind kind, bool right,
            int& maxMarks) {
    // An item the factory cannot build scores 0 and leaves maxMarks unchanged. checkItem starts
    // maxMarks at 0, so it then reports a key error.
    const std::unique_ptr<clsQuestion> question = createQuestion(app, item, mode);
    if (!question) return 0;
    question->show();
    switch (kind) {
        case Kind::SingleChoice:
            answerSingle(*question, item, right);
            break;
        case Kind::MultipleChoice:
            answerMultiple(*question, item, right);
            break;
        case Kind::FillInBlanks: {
            const std::vector<std::string> accepted = varequalTexts(item);
            auto& fill = dynamic_cast<clsFillBlanks&>(*question);
            // A wrong fill-in answer appends " x" to the first accepted text. checkItem skips
            // items with no varequal, so front() always has a value here.
            fill.typeAnswer(right ? std::string(trimSpaces(accepted.front()))
                                  : std::string(trimSpaces(accepted.front())) + " x");
            break;
        }
        case Kind::HotSpot:
            answerHotSpot(*question, right);
            break;
        case Kind::TextDragDrop:
            answerTextDrag(*question, item, right);
            break;
        case Kind::DragDrop:
            answerDiagramDrag(*question, right);
            break;
        case Kind::Simulation:
            answerSimulation(*question, right);
            break;
    }
    question->EraseForm();
    // maxMarks comes from the question just answered, so checkItem's wrong-answer call overwrites
    // the value from the keyed call.
    maxMarks = question->getMaxMarks();
    return question->getMyMarks();
}

// Each accepted answer of a fill-in item typed on its own must score.
void checkEveryAcceptedAnswer(const AppState& app, QuestionMode mode, const BankItem& item,
                              const std::string& how, LintProblems& problems) {
    for (const std::string& written : varequalTexts(item.node)) {
        // What a candidate can type: one line.
        const std::string_view answer = trimBlanks(written);
        const std::unique_ptr<clsQuestion> question = createQuestion(app, item.node, mode);
        auto& fill = dynamic_cast<clsFillBlanks&>(*question);
        fill.show();
        fill.typeAnswer(answer);
        fill.EraseForm();
        // Passes only with full marks and a positive maximum, so a zero maximum fails even though
        // the marks equal it.
        if (fill.getMyMarks() == fill.getMaxMarks() && fill.getMaxMarks() > 0) continue;
        problems.error(item.place, kVarequalPath,
                       "the accepted answer " + inQuotes(answer) + " scores " +
                           std::to_string(fill.getMyMarks()) + " of " +
                           std::to_string(fill.getMaxMarks()) + how);
    }
}

void checkItem(const AppState& app, QuestionMode mode, const BankItem& item, Kind kind,
               const std::string& how, LintProblems& problems) {
    // Fill-in items with no accepted answer are skipped, because marksOf reads the first one.
    if (kind == Kind::FillInBlanks && varequalTexts(item.node).empty()) return;
    int maxMarks = 0;
    const int keyed = marksOf(app, mode, item.node, kind, true, maxMarks);
    // A zero maximum means the item can never score, so it is reported like a wrong key, and the
    // wrong answer is then not tried.
    if (maxMarks <= 0 || keyed != maxMarks) {
        problems.error(item.place, "key",
                       "answered with its key the item scores " + std::to_string(keyed) + " of " +
                           std::to_string(maxMarks) + how);
        return;
    }
    const int wrong = marksOf(app, mode, item.node, kind, false, maxMarks);
    if (wrong > 0) {
        problems.error(item.place, "key",
                       "answered wrongly the item still scores " + std::to_string(wrong) + " of " +
                           std::to_string(maxMarks) + how);
    }
    if (kind == Kind::FillInBlanks) checkEveryAcceptedAnswer(app, mode, item, how, problems);
}

// A folder for the answer bank of the full exams, removed when done.
class AnswerBankFolder {
  public:
    explicit AnswerBankFolder(const pugi::xml_document& bank) {
        // mkdtemp fills in the XXXXXX and creates the folder. The stretched answer bank then goes
        // to Database/quar under it, the folder that checkKeysScore loads the answer bank from.
        std::string pattern = (fs::temp_directory_path() / "qbank-answers-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw ToolError("cannot make a temporary folder");
        root_ = pattern;
        writeFileIfChanged(root_ / "Database" / "quar",
                           stretchText(answerBankXml(answerEntries(bank))));
    }
    ~AnswerBankFolder() {
        std::error_code error;
        // Removal errors are ignored, so the destructor never throws.
        fs::remove_all(root_, error);
    }
    // Not copyable, since each copy would remove the same folder.
    AnswerBankFolder(const AnswerBankFolder&) = delete;
    AnswerBankFolder& operator=(const AnswerBankFolder&) = delete;

    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

}  // namespace

void checkKeysScore(const pugi::xml_document& bank, LintProblems& problems) {
    // The places with errors are taken before any trial, so only earlier lint errors make an item
    // skip; errors this loop adds do not.
    const std::set<std::string> faulty = problems.placesWithErrors();
    const AnswerBankFolder answers(bank);
    // The app reads from the temporary folder, so answer-bank mode decodes the entries just
    // written from this bank.
    AppState app{AppFolder(answers.root())};
    app.answerBank.load(app.folder);
    const std::vector<BankItem> examItems = bankItems(bank);
    const std::vector<BankItem> full = fullExamItems(examItems);
    // Every item is tried with answers taken from the items. Full-exam items that score from the
    // bank are tried again in answer-bank mode, with a suffix in their messages naming that mode.
    for (const BankItem& item : examItems) {
        const auto kind = kindOf(item.node.attribute("type").value());
        if (!kind || faulty.contains(item.place)) continue;
        checkItem(app, QuestionMode{AnswerSource::Items}, item, *kind, "", problems);
        const bool inFullExams = std::any_of(
            full.begin(), full.end(), [&item](const BankItem& f) { return f.node == item.node; });
        if (inFullExams && takesAnswersFromBank(*kind)) {
            checkItem(app, QuestionMode{AnswerSource::AnswerBank}, item, *kind,
                      " in the full exams (answer bank)", problems);
        }
    }
}

void checkQuizKeysScore(const std::vector<BankItem>& quizItems, LintProblems& problems) {
    const std::set<std::string> faulty = problems.placesWithErrors();
    // Quiz items take answers only from the items, so the app folder points at a temp path this
    // code never creates.
    const AppState app{AppFolder(fs::temp_directory_path() / "qbank-no-folder")};
    for (const BankItem& item : quizItems) {
        const auto kind = kindOf(item.node.attribute("type").value());
        if (kind && !faulty.contains(item.place)) {
            checkItem(app, QuestionMode{AnswerSource::Items}, item, *kind, "", problems);
        }
    }
}

}  // namespace quarnell::qbank
