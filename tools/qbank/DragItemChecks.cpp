/*
 * Checks the two drag-and-drop item kinds against the shapes their classes read. A text
 * drag-and-drop item sums the box counts its statements ask for, checks that each selection has
 * text, then requires one `varequal` per box, each with an `Ansval`. A diagram item needs every
 * piece to carry an ident, a picture and an area titled with that ident, and every target area
 * other than "wrong" to hold two readable corners. Each check reports to LintProblems and carries
 * on, so one item can yield several errors, each placed by a counter that starts at 1.
 */
#include "tools/qbank/DragItemChecks.h"

#include <string>
#include <string_view>

#include "testing/QuestionFactory.h"
#include "tools/qbank/ItemKinds.h"

namespace quarnell::qbank {

namespace {

// The number of answer boxes the statements ask for; a statement without a readable count
// is reported and counts none.
int checkStatements(const BankItem& item, LintProblems& problems) {
    const std::string path = "presentation/response_lid/render_left_choice/flow_mat";
    int boxes = 0;
    size_t k = 0;
    for (const pugi::xpath_node flow : item.node.select_nodes(path.c_str())) {
        const std::string element = numberedElement(path, ++k) + "/material/mattext";
        const pugi::xml_node statement = flow.node().select_node("material/mattext").node();
        // A statement without text adds nothing to the box total, so the count check below may
        // also fire for the same item.
        if (!statement) {
            problems.error(item.place, element, "missing (the statement)");
            continue;
        }
        // The count must read as a 16-bit whole number and must not be negative; zero is accepted
        // and asks for no box.
        const auto count = toInt16(statement.attribute("Ans").value());
        if (!count || *count < 0) {
            problems.error(
                item.place, element + "/@Ans",
                inQuotes(statement.attribute("Ans").value()) + " is not a number of answer boxes");
        } else {
            // For example, statements with Ans "2" and "3" give 5 boxes; one with Ans "x" is
            // reported and the total stays at what the others add.
            boxes += *count;
        }
    }
    return boxes;
}

void checkSelections(const BankItem& item, LintProblems& problems) {
    const std::string path = "presentation/response_lid/render_right_choice/flow_mat";
    size_t k = 0;
    for (const pugi::xpath_node flow : item.node.select_nodes(path.c_str())) {
        // The counter advances before the check, so the reported element number matches the
        // selection's position even when earlier ones are fine.
        ++k;
        if (!flow.node().select_node("material/mattext")) {
            problems.error(item.place, numberedElement(path, k) + "/material/mattext",
                           "missing (the selection)");
        }
    }
}

// "x1,y1 x2,y2", read the way the drag-and-drop class reads it.
bool isCornerPair(std::string_view text) {
    // Traced for "10,20 30,40": the first comma gives "10", the rest "20 30,40" splits at its
    // space into "20" and "30,40", and that splits at its comma into "30" and "40". Extra text
    // such as "30,40 50" leaves "40 50" as the last piece, which toInt16 rejects.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    const std::string_view rest = text.substr(comma + 1);
    const size_t space = rest.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view second = rest.substr(space + 1);
    const size_t secondComma = second.find(',');
    if (secondComma == std::string_view::npos) return false;
    return allInt16({text.substr(0, comma), rest.substr(0, space), second.substr(0, secondComma),
                     second.substr(secondComma + 1)});
}

// Areas titled "wrong" are no targets and are never read.
void checkAreas(const BankItem& item, LintProblems& problems) {
    const std::string path = "resprocessing/respcondition";
    size_t k = 0;
    for (const pugi::xpath_node area : item.node.select_nodes(path.c_str())) {
        const std::string element = numberedElement(path, ++k);
        const std::string_view title = area.node().attribute("title").value();
        // An empty title is reported but is not "wrong", so the area's corners are still checked
        // below.
        if (title.empty()) {
            problems.error(item.place, element + "/@title",
                           "missing (the piece the area belongs to, or \"wrong\")");
        }
        if (title == "wrong") continue;
        const std::string corners =
            nodeText(area.node().select_node("conditionvar/varinside").node());
        if (!isCornerPair(corners)) {
            problems.error(item.place, element + "/conditionvar/varinside",
                           inQuotes(corners) + " is not two corners x1,y1 x2,y2");
        }
    }
}

void checkPieces(const BankItem& item, LintProblems& problems) {
    const std::string path = "presentation/response_xy/render_hotspot/response_label";
    size_t k = 0;
    for (const pugi::xpath_node piece : item.node.select_nodes(path.c_str())) {
        const std::string element = numberedElement(path, ++k);
        const std::string ident = piece.node().attribute("ident").value();
        // The picture check goes on even without an ident; a null attribute reads as an empty
        // string in pugixml, so a missing uri counts as empty.
        if (ident.empty()) problems.error(item.place, element + "/@ident", "missing");
        if (std::string_view(piece.node().select_node("material/matimage/@uri").attribute().value())
                .empty()) {
            problems.error(item.place, element + "/material/matimage/@uri",
                           "missing (the piece's picture)");
        }
        // The area lookup is skipped when the ident is empty, since the missing ident is already
        // reported and an empty title would not name the piece.
        if (!ident.empty() && !firstAreaTitled(item.node, ident)) {
            problems.error(item.place, element,
                           "no area (resprocessing/respcondition) is titled " + inQuotes(ident) +
                               ": the piece can never score");
        }
    }
}

}  // namespace

// One `varequal` per answer box, in box order, each with its accepted values.
void checkTextDragDrop(const BankItem& item, LintProblems& problems) {
    const int boxes = checkStatements(item, problems);
    checkSelections(item, problems);
    const pugi::xpath_node_set answers = item.node.select_nodes(kVarequalPath);
    // No answers at all is left to the requirement table's missing-`varequal` error, so only a
    // nonzero mismatch is reported here; for example, 4 answers for 5 boxes gives "4 answers for 5
    // answer boxes".
    if (!answers.empty() && static_cast<int>(answers.size()) != boxes) {
        problems.error(item.place, kVarequalPath,
                       std::to_string(answers.size()) + " answers for " + std::to_string(boxes) +
                           " answer boxes: every box needs exactly one");
    }
    // Each `varequal` is numbered from 1 in document order, matching the box order it is meant to
    // follow.
    for (size_t b = 0; b < answers.size(); ++b) {
        if (!answers[b].node().child("Ansval")) {
            problems.error(item.place, numberedElement(kVarequalPath, b + 1),
                           "has no Ansval (the accepted values of the box)");
        }
    }
}

void checkDragDrop(const BankItem& item, LintProblems& problems) {
    checkPieces(item, problems);
    checkAreas(item, problems);
}

}  // namespace quarnell::qbank
