/*
 * Turns one author-written source item into the item element the program reads and appends it
 * under a given parent. appendProgramItem picks the path by the source element's name: compact
 * choice and fill items are checked and then rebuilt from their stem, options or accepted answers,
 * explanation and optional exhibit, while a full item is copied child by child. Every path writes
 * ident, type and topic first, then the source's remaining attributes in their written order, then
 * examtopic last. Compact items also get their explanation and a one-mark response processing
 * before that last attribute. Faults go to the problem list, and a path that returns false appends
 * nothing.
 */
#include "tools/qbank/SourceItems.h"

#include <array>
#include <string_view>
#include <vector>

#include "questions/ItemReading.h"

namespace quarnell::qbank {

namespace {

// The element's text as one line: authors may wrap long texts over several lines.
std::string plainText(pugi::xml_node node) {
    // Each run of spaces, tabs, CR and LF becomes one space, and leading blanks vanish because
    // nothing is added while text is empty; the trailing space is removed below, so "  show\n
    // run " gives "show run".
    std::string text;
    for (const char c : nodeText(node)) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank) {
            text += c;
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Attributes the build writes itself or drops.
bool isBuildAttribute(std::string_view name) {
    // exams is dropped, and the other four are written by startItem and finishItem in fixed
    // places, so copying them as well would duplicate them.
    return name == "ident" || name == "type" || name == "topic" || name == "exams" ||
           name == "examtopic";
}

pugi::xml_node startItem(pugi::xml_node parent, const SourceItem& source, const char* type,
                         const std::string& domain) {
    pugi::xml_node item = parent.append_child("item");
    item.append_attribute("ident") = source.ident.c_str();
    item.append_attribute("type") = type;
    item.append_attribute("topic") = domain.c_str();
    // Copied attributes follow ident, type and topic in the order the author wrote them.
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        if (!isBuildAttribute(attribute.name())) item.append_copy(attribute);
    }
    return item;
}

// Called after all children are appended, so examtopic ends up as the item's last attribute.
void finishItem(pugi::xml_node item, const SourceItem& source) {
    item.append_attribute("examtopic") = source.examtopic.c_str();
}

void appendText(pugi::xml_node parent, const char* element, const std::string& text) {
    parent.append_child(element).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void appendMaterial(pugi::xml_node parent, const std::string& text) {
    appendText(parent.append_child("material"), "mattext", text);
}

void appendExplanation(pugi::xml_node presentation, const std::string& text) {
    appendText(presentation.append_child("explanation"), "mattext", text);
}

// The response processing of a choice or fill-in item: one mark when the answer is one of the
// values.
void appendOneMarkProcessing(pugi::xml_node item, const char* respident,
                             const std::vector<std::string>& values) {
    // The outcome variable SCORE starts at 0; the single Correct condition lists one varequal per
    // value on respident and adds 1 to SCORE.
    pugi::xml_node processing = item.append_child("resprocessing");
    pugi::xml_node decvar = processing.append_child("outcomes").append_child("decvar");
    decvar.append_attribute("varname") = "SCORE";
    decvar.append_attribute("vartype") = "Integer";
    decvar.append_attribute("defaultval") = "0";
    pugi::xml_node condition = processing.append_child("respcondition");
    condition.append_attribute("title") = "Correct";
    pugi::xml_node conditionvar = condition.append_child("conditionvar");
    for (const std::string& value : values) {
        pugi::xml_node varequal = conditionvar.append_child("varequal");
        varequal.append_attribute("respident") = respident;
        varequal.append_child(pugi::node_pcdata).set_value(value.c_str());
    }
    pugi::xml_node setvar = condition.append_child("setvar");
    setvar.append_attribute("action") = "Add";
    setvar.append_attribute("varname") = "SCORE";
    setvar.append_child(pugi::node_pcdata).set_value("1");
}

// What ends every compact item: its explanation, its one mark and its exam topic.
void finishCompactItem(pugi::xml_node item, const SourceItem& source,
                       const std::string& explanation, const char* respident,
                       const std::vector<std::string>& answers) {
    // The order matters: the explanation goes inside presentation, the resprocessing follows
    // presentation as its sibling, and examtopic is written last.
    appendExplanation(item.child("presentation"), explanation);
    appendOneMarkProcessing(item, respident, answers);
    finishItem(item, source);
}

// The text of the one child element; reports it when it is missing, empty or written twice.
std::string requiredText(const SourceItem& source, const char* element, LintProblems& problems) {
    // Counts every child with that name but reads only the first; with two stems the error says
    // "written 2 times" and the first stem's text is still returned.
    const auto found = source.node.children(element);
    const size_t count = static_cast<size_t>(std::distance(found.begin(), found.end()));
    const std::string text = plainText(source.node.child(element));
    if (count != 1 || text.empty()) {
        problems.error(source.place, element,
                       count > 1 ? "written " + std::to_string(count) + " times, once expected"
                                 : "missing or empty");
    }
    return text;
}

// Indexed by key count minus two: 2 keys give "two" and 10 give "ten", and at() throws for counts
// outside 2 to 10. appendChoice calls it only with 2 or more keys and fewer keys than its at most
// 10 options.
constexpr std::array<const char*, 9> kCountWords = {"two",   "three", "four", "five", "six",
                                                    "seven", "eight", "nine", "ten"};

std::string chooseNote(size_t keys) {
    return "(Choose " + std::string(kCountWords.at(keys - 2)) + ".)";
}

// The stem of a multiple-choice item ends with how many options to choose; the build adds the
// note when the author left it out and reports one that names another count.
bool withChooseNote(std::string& stem, size_t keys, const SourceItem& source,
                    LintProblems& problems) {
    const std::string note = chooseNote(keys);
    // A stem that already ends in the right note is kept as written.
    if (stem.ends_with(note)) return true;
    // The last "(Choose " counts as the author's note when the stem ends in ".)"; with 2 keys, a
    // stem ending "(Choose three.)" is reported and the item is not built.
    const size_t open = stem.rfind("(Choose ");
    if (open != std::string::npos && stem.ends_with(".)")) {
        problems.error(
            source.place, "stem",
            inQuotes(stem.substr(open)) + " but " + std::to_string(keys) + " options are keys");
        return false;
    }
    // Otherwise the note is added after one space: "Which two apply?" with 2 keys becomes "Which
    // two apply? (Choose two.)".
    stem += " " + note;
    return true;
}

// Index 0 gives 'A' and 9 gives 'J', the last letter the 10-option limit allows.
char optionIdent(size_t index) { return static_cast<char>('A' + index); }

bool appendChoice(const SourceItem& source, const std::string& domain, pugi::xml_node parent,
                  LintProblems& problems) {
    std::string stem = requiredText(source, "stem", problems);
    const std::string explanation = requiredText(source, "explanation", problems);
    std::vector<std::string> options;
    std::vector<std::string> keys;
    for (const pugi::xml_node option : source.node.children("option")) {
        const std::string key = option.attribute("key").value();
        // An empty key counts as false. Any other value besides true or false is reported with the
        // option's position and is not a key, and the loop goes on so every option is checked.
        if (!key.empty() && key != "true" && key != "false") {
            problems.error(source.place, numberedElement("option", options.size() + 1) + "/@key",
                           inQuotes(key) + " is neither true nor false");
        }
        // The key's ident is taken from the option's position before the option is pushed, so the
        // third option written becomes "C".
        if (key == "true") keys.emplace_back(1, optionIdent(options.size()));
        options.push_back(plainText(option));
    }
    if (options.size() < 2 || options.size() > 10) {
        problems.error(source.place, "option",
                       std::to_string(options.size()) + " written, 2 to 10 expected");
        return false;
    }
    // With 3 options, 1 or 2 keys pass, while 0 or 3 keys make the item fail.
    if (keys.empty() || keys.size() == options.size()) {
        problems.error(source.place, "option/@key",
                       std::to_string(keys.size()) + " of " + std::to_string(options.size()) +
                           " options are keys; at least one, and not all, expected");
        return false;
    }
    // More than one key makes a Multiple Choice item with Multiple cardinality and a choose note;
    // one key makes Single Choice.
    const bool multiple = keys.size() > 1;
    if (multiple && !withChooseNote(stem, keys.size(), source, problems)) return false;
    if (stem.empty() || explanation.empty()) return false;

    pugi::xml_node item =
        startItem(parent, source, multiple ? "Multiple Choice" : "Single Choice", domain);
    pugi::xml_node presentation = item.append_child("presentation");
    appendMaterial(presentation, stem);
    // An exhibit with non-empty text is written as the uri of a GIF matimage, placed between the
    // stem and the choices.
    const std::string exhibit = plainText(source.node.child("exhibit"));
    if (!exhibit.empty()) {
        pugi::xml_node image = presentation.append_child("render_exhibit")
                                   .append_child("material")
                                   .append_child("matimage");
        image.append_attribute("imagtype") = "image/gif";
        image.append_attribute("uri") = exhibit.c_str();
    }
    pugi::xml_node lid = presentation.append_child("response_lid");
    lid.append_attribute("ident") = "RESPONSE";
    lid.append_attribute("rcardinality") = multiple ? "Multiple" : "Single";
    pugi::xml_node choices = lid.append_child("render_choice");
    // Shuffle is off so the labels stay in the written order that the key letters were taken from.
    choices.append_attribute("shuffle") = "No";
    for (size_t k = 0; k < options.size(); ++k) {
        pugi::xml_node label = choices.append_child("response_label");
        label.append_attribute("ident") = std::string(1, optionIdent(k)).c_str();
        appendMaterial(label, options[k]);
    }
    finishCompactItem(item, source, explanation, "RESPONSE", keys);
    return true;
}

bool appendFill(const SourceItem& source, const std::string& domain, pugi::xml_node parent,
                LintProblems& problems) {
    const std::string stem = requiredText(source, "stem", problems);
    const std::string explanation = requiredText(source, "explanation", problems);
    // An exhibit is reported here and also stops the build below, which comes only after the other
    // faults are reported.
    if (source.node.child("exhibit")) {
        problems.error(source.place, "exhibit",
                       "a fill-in item shows no exhibit; make it a choice item or put the "
                       "facts in the stem");
    }
    std::vector<std::string> accepted;
    for (const pugi::xml_node accept : source.node.children("accept")) {
        const std::string answer = plainText(accept);
        // An empty answer is reported but still kept, so the next accept is numbered by its place
        // in the source.
        if (answer.empty()) {
            problems.error(source.place, numberedElement("accept", accepted.size() + 1),
                           "empty (an answer box left empty never scores)");
        }
        accepted.push_back(answer);
    }
    if (accepted.empty()) problems.error(source.place, "accept", "missing");
    if (stem.empty() || explanation.empty() || accepted.empty() || source.node.child("exhibit")) {
        return false;
    }
    pugi::xml_node item = startItem(parent, source, "Fill In Blanks", domain);
    pugi::xml_node presentation = item.append_child("presentation");
    appendMaterial(presentation, stem);
    // The answer box is one string response named ANSWER, the respident the processing's varequal
    // entries refer to.
    pugi::xml_node response = presentation.append_child("response_str");
    response.append_attribute("ident") = "ANSWER";
    response.append_attribute("rcardinality") = "Single";
    pugi::xml_node box = response.append_child("render_fib");
    box.append_attribute("fibtype") = "String";
    box.append_attribute("prompt") = "Box";
    box.append_attribute("columns") = "40";
    finishCompactItem(item, source, explanation, "ANSWER", accepted);
    return true;
}

bool appendFullItem(const SourceItem& source, const std::string& domain, pugi::xml_node parent,
                    LintProblems& problems) {
    // The full item's own type attribute is required and becomes the type written by startItem;
    // its children are copied unchanged.
    const pugi::xml_attribute type = source.node.attribute("type");
    if (!type) {
        problems.error(source.place, "@type", "missing");
        return false;
    }
    pugi::xml_node item = startItem(parent, source, type.value(), domain);
    for (const pugi::xml_node child : source.node.children()) item.append_copy(child);
    finishItem(item, source);
    return true;
}

}  // namespace

bool appendProgramItem(const SourceItem& source, const std::string& domain, pugi::xml_node parent,
                       LintProblems& problems) {
    // The source element's name picks the path; any other name gives one error and nothing is
    // appended.
    const std::string_view kind = source.node.name();
    if (kind == "choice") return appendChoice(source, domain, parent, problems);
    if (kind == "fill") return appendFill(source, domain, parent, problems);
    if (kind == "item") return appendFullItem(source, domain, parent, problems);
    problems.error(source.place, std::string(kind), "is not choice, fill or item");
    return false;
}

}  // namespace quarnell::qbank
