/*
 * Builds the text of a small bank folder for tests and writes it to disk. choiceSource and
 * fillSource make item fragments, which a caller joins and hands to itemsFile. itemsFile wraps
 * them in an <items> element for one topic and swaps each placeholder explanation for a long one.
 * writeBankFolder then writes exams.xml from tinyExamsXml plus the item files for topics 1.1 and
 * 2.1, so topic 1.2 is listed in exams.xml but gets no file.
 */
#include "qbank/TinyBank.h"

#include <map>

#include "util/XmlText.h"

namespace quarnell::test {

namespace {

// Every argument is pasted in raw, with no escaping, so it must already be valid attribute text.
// `shape` lands after a space inside the start tag; when it is empty the tag ends as `title="..."
// >`.
std::string examHeader(std::string_view code, std::string_view ident, std::string_view title,
                       const std::string& shape = "") {
    return std::string(R"(<assessment exams=")") + std::string(code) + R"(" ident=")" +
           std::string(ident) + R"(" title=")" + std::string(title) + "\" " + shape + R"(>
<objectives><material><mattext>All objectives.</mattext></material></objectives>
<outcomes_processing><outcomes><decvar varname="SCORE" minvalue="0"/></outcomes>
<outcomes_feedback_test><test_variable><variable_test testoperator="LTE" percent="70"/></test_variable><displayfeedback linkrefid="Fail"/></outcomes_feedback_test>
<outcomes_feedback_test><test_variable><variable_test testoperator="GTE" percent="70"/></test_variable><displayfeedback linkrefid="Pass"/></outcomes_feedback_test>
</outcomes_processing>
<assessfeedback ident="Fail"><flow_mat><material><mattext>Study more.</mattext></material></flow_mat></assessfeedback>
<assessfeedback ident="Pass"><flow_mat><material><mattext>Well done.</mattext></material></flow_mat></assessfeedback>
</assessment>
)";
}

}  // namespace

std::string tinyExamsXml(const TinyShape& shape) {
    // shape.bank goes into the <bank> start tag and shape.practice only into the P1 header, so T
    // and F always get the default header.
    return "<bank " + shape.bank + R"(><domains>
<domain number="1" name="Basics" weight="60">
<examtopic number="1.1">Cables</examtopic><examtopic number="1.2">Addresses</examtopic></domain>
<domain number="2" name="Routing" weight="40"><examtopic number="2.1">Static routes</examtopic></domain>
</domains><questestinterop>
)" + examHeader("T", "A1", "Trial Test") +
           examHeader("P1", "A3", "PracticeTest", shape.practice) +
           examHeader("F", "A9", "Final Test") + "</questestinterop></bank>";
}

// The option that carries key="true" is the one whose index equals `key`: with key 1 it is "Option
// 2 of item <ident>". A key outside 0..3 leaves the item with no keyed option.
std::string choiceSource(int ident, std::string_view exams, int key, std::string_view level) {
    std::string item = R"(<choice ident=")" + std::to_string(ident) + R"(" level=")" +
                       std::string(level) + R"(" exams=")" + std::string(exams) + R"(">
  <stem>Question )" + std::to_string(ident) +
                       "?</stem>\n";
    for (int k = 0; k < 4; ++k) {
        item += std::string("  <option") + (k == key ? R"( key="true")" : "") + ">Option " +
                std::to_string(k + 1) + " of item " + std::to_string(ident) + "</option>\n";
    }
    // The "Because." placeholder is the text that itemsFile replaces.
    return item + "  <explanation>Because.</explanation>\n</choice>\n";
}

std::string fillSource(int ident, std::string_view exams) {
    return R"(<fill ident=")" + std::to_string(ident) + R"(" level="Intermediate" exams=")" +
           std::string(exams) + R"(">
  <stem>Which command lists the routes?</stem>
  <accept>show ip route</accept>
  <accept>sh ip route</accept>
  <explanation>Because.</explanation>
</fill>
)";
}

// A topic missing from the map still produces a file, with "Unknown" as the title in its
// explanation.
std::string itemsFile(std::string_view topic, const std::string& items) {
    const std::map<std::string_view, const char*> titles = {
        {"1.1", "Cables"}, {"1.2", "Addresses"}, {"2.1", "Static routes"}};
    const auto title = titles.find(topic);
    std::string explanation;
    // Twelve copies of a 35-character sentence give 420 characters before the topic suffix. For
    // topic 2.1 the text then ends with "Exam topic 2.1: Static routes."
    for (int k = 0; k < 12; ++k) explanation += "The key is right for five reasons. ";
    explanation += "Exam topic " + std::string(topic) + ": " +
                   (title == titles.end() ? "Unknown" : title->second) + ".";
    return R"(<items examtopic=")" + std::string(topic) + "\">\n" +
           replaceAll(items, "Because.", explanation) + "</items>\n";
}

// Paths are relative to the folder and sit under a subfolder named `bank`; bank "b" gives
// "b/exams.xml", "b/items/1.1.xml" and "b/items/2.1.xml".
void writeBankFolder(const TempAppFolder& folder, std::string_view bank, const std::string& items11,
                     const std::string& items21, const TinyShape& shape) {
    const std::string root(bank);
    folder.writePlain(root + "/exams.xml", tinyExamsXml(shape));
    folder.writePlain(root + "/items/1.1.xml", itemsFile("1.1", items11));
    folder.writePlain(root + "/items/2.1.xml", itemsFile("2.1", items21));
}

}  // namespace quarnell::test
