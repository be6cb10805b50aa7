/*
 * Looks over many items at once for patterns that give answers away: uneven single-choice key
 * positions, repeated multiple-choice key sets, longest options that are keys, and hot spots
 * centred in their pictures. A separate per-item check catches diagram pieces or text selections
 * listed in answer order. Each check counts items of its kind and compares the count with a share.
 * The share becomes a whole-item limit through mostAllowed (rounded up) or fewestAllowed (rounded
 * down). Every finding is reported as an error, at "the bank" for the shared checks and at the
 * item's place otherwise.
 */
#include "tools/qbank/BalanceChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "questions/ItemReading.h"
#include "tools/qbank/PictureSize.h"

namespace quarnell::qbank {

namespace {

constexpr const char* kBankPlace = "the bank";
// For four options the even share is 25 %, so 20 % to 30 % of those items may have their key at
// each position.
constexpr double kPositionBand = 5.0;  // points either side of an even share
constexpr double kKeySetShare = 20.0;
constexpr double kLongestKeyShare = 35.0;
constexpr double kCentralHotSpotShare = 100.0 / 3.0;

std::string percentOf(size_t count, size_t n) {
    char text[32];
    // With no items the share prints as 0 % rather than dividing by zero.
    std::snprintf(text, sizeof text, "%.0f %%", n == 0 ? 0.0 : 100.0 * count / n);
    return text;
}

size_t fewestAllowed(size_t n, double percent) {
    // Rounded down, so a small bank is not required to meet a share it cannot reach. The small
    // addition keeps an exact product that comes out as 7.9999999 from falling to 7. Example: 40
    // items at 20 % gives 8.
    return static_cast<size_t>(std::floor(n * percent / 100.0 + 1e-9));
}

void checkKeyPositions(const std::vector<ItemFacts>& items, LintProblems& problems) {
    std::map<size_t, std::vector<size_t>> countsByOptions;  // option count -> keys per position
    std::map<size_t, size_t> itemsByOptions;
    for (const ItemFacts& item : items) {
        // Only single-choice items with exactly one key are counted, and they are grouped by
        // option count, because the even share depends on that count.
        if (item.kind != Kind::SingleChoice || item.keys.size() != 1) continue;
        auto& counts = countsByOptions[item.optionCount];
        // Sizing the counts to the option count lets a position that is never the key show up as a
        // zero that can fall below the fewest allowed.
        counts.resize(item.optionCount);
        ++counts[item.keys.front()];
        ++itemsByOptions[item.optionCount];
    }
    for (const auto& [options, counts] : countsByOptions) {
        const size_t n = itemsByOptions[options];
        const double even = 100.0 / options;
        // Example: 40 four-option items give fewest 8 and most 12, so a position that holds the
        // key in 13 items, or in 7, is an error.
        const size_t fewest = fewestAllowed(n, even - kPositionBand);
        const size_t most = mostAllowed(n, even + kPositionBand);
        for (size_t position = 0; position < counts.size(); ++position) {
            if (counts[position] >= fewest && counts[position] <= most) continue;
            problems.error(kBankPlace, "single choice key position " + keyLetters({position}),
                           "key of " + std::to_string(counts[position]) + " of " +
                               std::to_string(n) + " single-choice items with " +
                               std::to_string(options) + " options (" +
                               percentOf(counts[position], n) + "); " + std::to_string(fewest) +
                               " to " + std::to_string(most) + " wanted");
        }
    }
}

// Counts the multiple-choice items per exact key set, written as keyLetters gives it.
void checkKeySets(const std::vector<ItemFacts>& items, LintProblems& problems) {
    std::map<std::string, size_t> sets;
    size_t n = 0;
    for (const ItemFacts& item : items) {
        if (item.kind != Kind::MultipleChoice) continue;
        ++sets[keyLetters(item.keys)];
        ++n;
    }
    // Example: with 10 multiple-choice items at most 2 may share one key set, so a set on 3 items
    // is reported.
    const size_t most = mostAllowed(n, kKeySetShare);
    for (const auto& [letters, count] : sets) {
        if (count <= most) continue;
        problems.error(kBankPlace, "multiple choice keys " + letters,
                       "the keys of " + std::to_string(count) + " of " + std::to_string(n) +
                           " multiple-choice items (" + percentOf(count, n) + "); at most " +
                           std::to_string(most) + " wanted");
    }
}

void checkLongestKeys(const std::vector<ItemFacts>& items, LintProblems& problems) {
    size_t n = 0;
    size_t longest = 0;
    for (const ItemFacts& item : items) {
        // Both single- and multiple-choice items count toward n, so the 35 % is taken over all
        // choice items together.
        if (item.kind != Kind::SingleChoice && item.kind != Kind::MultipleChoice) continue;
        ++n;
        if (item.longestIsKey) ++longest;
    }
    // Example: 20 choice items allow 7 whose longest option is a key.
    const size_t most = mostAllowed(n, kLongestKeyShare);
    if (longest <= most) return;
    problems.error(kBankPlace, "longest option",
                   "is a key in " + std::to_string(longest) + " of " + std::to_string(n) +
                       " choice items (" + percentOf(longest, n) + "); at most " +
                       std::to_string(most) + " wanted");
}

// True when the centre of the hot-spot rectangle lies within the middle third of the picture on
// both axes. Example: on a 300 by 300 picture, the rectangle "120,130,40,20" has its centre at
// (140, 140), inside 100 to 200 on both axes, so it is central.
bool isCentral(const ItemFacts& item, const AppFolder& pictures) {
    const pugi::xml_node hotspot =
        item.item.node.select_node("presentation/response_xy/render_hotspot").node();
    int x = 0, y = 0, width = 0, height = 0;
    const std::string rect = nodeText(hotspot.child("response_label"));
    // A rectangle that does not read as four integers, or a picture whose size cannot be found,
    // counts as not central rather than as an error.
    if (std::sscanf(rect.c_str(), "%d,%d,%d,%d", &x, &y, &width, &height) != 4) return false;
    const std::string picture(
        trimSpaces(hotspot.select_node("material/matimage").node().attribute("uri").value()));
    const auto size = pictureSize(pictures.resolve(picture));
    if (!size) return false;
    const double cx = x + width / 2.0;
    const double cy = y + height / 2.0;
    return cx >= size->width / 3.0 && cx <= size->width * 2 / 3.0 && cy >= size->height / 3.0 &&
           cy <= size->height * 2 / 3.0;
}

void checkHotSpotSpread(const std::vector<ItemFacts>& items, const AppFolder& pictures,
                        LintProblems& problems) {
    size_t n = 0;
    size_t central = 0;
    for (const ItemFacts& item : items) {
        if (item.kind != Kind::HotSpot) continue;
        ++n;
        if (isCentral(item, pictures)) ++central;
    }
    // Example: 10 hot spots allow ceil(3.33) = 4 central ones.
    const size_t most = mostAllowed(n, kCentralHotSpotShare);
    if (central <= most) return;
    problems.error(kBankPlace, "hot-spot rectangles",
                   std::to_string(central) + " of " + std::to_string(n) +
                       " lie with their centre in the middle ninth of the picture; at most " +
                       std::to_string(most) + " wanted");
}

struct Corner {
    // Top-left corner of a piece's target area, in picture coordinates.
    int x = 0;
    int y = 0;
};

// The listed pieces that have an area, with the top-left corner of their area.
std::vector<Corner> pieceCorners(pugi::xml_node item) {
    std::vector<Corner> corners;
    for (const pugi::xpath_node label :
         item.select_nodes("presentation/response_xy/render_hotspot/response_label")) {
        // Each listed piece is paired with the first answer area titled with its ident.
        const pugi::xml_node area = firstAreaTitled(item, label.node().attribute("ident").value());
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const std::string text = nodeText(area.select_node("conditionvar/varinside").node());
        // The area reads as two corners "x1,y1 x2,y2" in either order; the minimum of each axis
        // gives the top-left. Pieces whose area does not read as four integers are skipped.
        if (std::sscanf(text.c_str(), "%d,%d %d,%d", &x1, &y1, &x2, &y2) != 4) continue;
        corners.push_back({std::min(x1, x2), std::min(y1, y2)});
    }
    return corners;
}

// Rows order by y then x; columns order by x then y. Equal corners count as in order, since
// is_sorted uses a strict comparison.
bool inReadingOrder(const std::vector<Corner>& corners, bool byRows) {
    return std::is_sorted(corners.begin(), corners.end(),
                          [byRows](const Corner& a, const Corner& b) {
                              return byRows ? std::tie(a.y, a.x) < std::tie(b.y, b.x)
                                            : std::tie(a.x, a.y) < std::tie(b.x, b.y);
                          });
}

void checkPieceOrder(const ItemFacts& item, LintProblems& problems) {
    const std::vector<Corner> corners = pieceCorners(item.item.node);
    // With fewer than two pieces there is no order to give away.
    if (corners.size() < 2) return;
    // Rows are tried first, and at most one error is reported even when the list is in both
    // orders.
    for (const bool byRows : {true, false}) {
        if (!inReadingOrder(corners, byRows)) continue;
        problems.error(item.item.place, "presentation/response_xy/render_hotspot/response_label",
                       std::string("the pieces are listed in the order of their areas (") +
                           (byRows ? "top to bottom" : "left to right") +
                           "), which gives the answer away");
        return;
    }
}

void checkSelectionOrder(const ItemFacts& item, LintProblems& problems) {
    std::vector<std::string> firstUse;
    // Collects each distinct answer text once, in the order the conditions first use it.
    for (const pugi::xpath_node answer :
         item.item.node.select_nodes("resprocessing/respcondition/conditionvar/varequal/Ansval")) {
        const std::string text(trimSpaces(nodeText(answer.node())));
        if (std::find(firstUse.begin(), firstUse.end(), text) == firstUse.end()) {
            firstUse.push_back(text);
        }
    }
    std::vector<std::string> listed;
    // Only the listed selections that some answer uses are kept, so distractors do not hide the
    // order. Example: answers using "B" then "A", with selections listed "A", "B", "C", give ["A",
    // "B"], which differs, so nothing is reported.
    for (const pugi::xpath_node selection : item.item.node.select_nodes(
             "presentation/response_lid/render_right_choice/flow_mat/material/mattext")) {
        const std::string text(trimSpaces(nodeText(selection.node())));
        if (std::find(firstUse.begin(), firstUse.end(), text) != firstUse.end()) {
            listed.push_back(text);
        }
    }
    // One used selection cannot reveal an order, so fewer than two are never reported.
    if (firstUse.size() < 2 || listed != firstUse) return;
    problems.error(item.item.place, "presentation/response_lid/render_right_choice",
                   "the selections are listed in the order the answer boxes take them, which "
                   "gives the answer away");
}

}  // namespace

size_t mostAllowed(size_t n, double percent) {
    // The small subtraction keeps an exact product such as 40 * 30 / 100 from rounding up to 13
    // through floating error. With n of 0 the limit is 0.
    return static_cast<size_t>(std::ceil(n * percent / 100.0 - 1e-9));
}

void checkBalance(const std::vector<ItemFacts>& items, const std::optional<AppFolder>& pictures,
                  LintProblems& problems) {
    checkKeyPositions(items, problems);
    checkKeySets(items, problems);
    checkLongestKeys(items, problems);
    // The hot-spot spread needs picture sizes, so it runs only when a folder of pictures is given.
    if (pictures) checkHotSpotSpread(items, *pictures, problems);
}

void checkAnswerOrder(const ItemFacts& item, LintProblems& problems) {
    if (item.kind == Kind::DragDrop) checkPieceOrder(item, problems);
    if (item.kind == Kind::TextDragDrop) checkSelectionOrder(item, problems);
}

}  // namespace quarnell::qbank
