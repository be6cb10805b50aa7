/*
 * Decrypts and parses the system content file, then answers questions from its tree: message texts
 * by code, the practice caption, the other captions and the times. loadSystem fills domSystem_ and
 * must come first. loadMessages reads nine fixed groups in order and replaces the dictionary only
 * when every message is well formed. The other queries read the tree with XPath on each call.
 */
#include "content/SystemCatalogue.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "content/ContentError.h"
#include "content/clsMain.h"
#include "util/TextFile.h"

namespace quarnell {

namespace {

// The message groups in the order they feed the dictionary; any other place is not read.
constexpr std::array<const char*, 9> kMessageGroups = {
    "SYSTEM_INFO/QuestionBankMessages/Confirmation/Message",
    "SYSTEM_INFO/QuestionBankMessages/Information/Message",
    "SYSTEM_INFO/QuestionBankMessages/Error/Message",
    "SYSTEM_INFO/ReportMessages/Confirmation/Message",
    "SYSTEM_INFO/ReportMessages/Information/Message",
    "SYSTEM_INFO/ReportMessages/Error/Message",
    "SYSTEM_INFO/SystemMessages/Confirmation/Message",
    "SYSTEM_INFO/SystemMessages/Information/Message",
    "SYSTEM_INFO/SystemMessages/Error/Message",
};

// The text of the first node the path selects, in document order; "" when there is none.
std::string textAt(const pugi::xml_document& document, const char* path) {
    // A path that selects nothing yields an empty node, whose text reads as "".
    return document.select_node(path).node().text().get();
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool SystemCatalogue::loadSystem(clsCryptAPI& crypt, const AppFolder& folder,
                                 std::string_view contentWord) {
    const bool parsed = loadContentDocument(
        domSystem_, systemText_,
        decryptContentFile(crypt, folder, kScrambledPath, kPlainPath, contentWord));
    // The decrypted plain copy is deleted whether or not it parsed, so it does not stay on disk.
    deleteFileQuietly(folder.resolve(kPlainPath));
    return parsed;
}

void SystemCatalogue::loadMessages() {
    // The map is built apart and moved in at the end, so a throw leaves the earlier dictionary in
    // place. The transparent comparator lets message look up a string_view without making a
    // string.
    std::map<std::string, std::string, std::less<>> messages;
    for (const char* group : kMessageGroups) {
        for (const pugi::xpath_node& selected : domSystem_.select_nodes(group)) {
            const pugi::xml_node message = selected.node();
            const pugi::xml_node code = message.child("CODE");
            const pugi::xml_node description = message.child("DESCRIPTION");
            if (!code) {
                throw ContentError::fixed("A message of the system file has no CODE (its text is " +
                                          quoted(description.text().get()) + ").");
            }
            if (!description) {
                throw ContentError::fixed("The message " + quoted(code.text().get()) +
                                          " of the system file has no DESCRIPTION.");
            }
            // A code met twice, within one group or across groups, throws rather than keeping
            // either text.
            if (!messages.emplace(code.text().get(), description.text().get()).second) {
                throw ContentError::fixed("The message code " + quoted(code.text().get()) +
                                          " occurs twice in the system file.");
            }
        }
    }
    dicMessages_ = std::move(messages);
}

std::string SystemCatalogue::message(std::string_view code) const {
    const auto found = dicMessages_.find(code);
    // An unknown code gives an empty text.
    return found == dicMessages_.end() ? std::string() : found->second;
}

std::optional<SystemCatalogue::PracticeCaption> SystemCatalogue::practiceCaption() const {
    // This takes the first PracticeTest caption anywhere in the document; there is none when no
    // such caption exists.
    const pugi::xml_node test =
        domSystem_.select_node("//CAPTION/TEST[@type='PracticeTest']").node();
    if (!test) return std::nullopt;
    const std::string_view countText = test.attribute("Count").value();
    PracticeCaption caption;
    const auto [end, error] =
        std::from_chars(countText.data(), countText.data() + countText.size(), caption.count);
    // Each of these throws: an absent Count reads as "" and fails to parse, trailing text such as
    // "12x" stops parsing before the end, and a value outside the count's type is reported as an
    // error.
    if (error != std::errc() || end != countText.data() + countText.size()) {
        throw ContentError::fixed("The number of practice exams (Count) in the system file is " +
                                  quoted(countText) + ", not a whole number from -32768 to 32767.");
    }
    caption.name = test.attribute("Name").value();
    return caption;
}

std::string SystemCatalogue::reportCaption() const {
    return textAt(domSystem_, "SYSTEM_INFO/CAPTION/REPORT");
}

std::string SystemCatalogue::quizCaption() const {
    return textAt(domSystem_, "SYSTEM_INFO/CAPTION/QUIZ");
}

std::string SystemCatalogue::customizationCaption() const {
    return textAt(domSystem_, "SYSTEM_INFO/CAPTION/CUSTOMIZATION");
}

// Unlike the captions, the times are searched for anywhere in the document and returned as text,
// unparsed.
std::string SystemCatalogue::testTime() const { return textAt(domSystem_, "//TestTime"); }

std::string SystemCatalogue::trialTime() const { return textAt(domSystem_, "//TrialTime"); }

}  // namespace quarnell
