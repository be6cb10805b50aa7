/*
 * Builds a synthetic content folder: a System file of message groups and captions, a Product file
 * that names the question-bank key, a question bank of assessments filled with synthetic items,
 * and an answer bank of encoded answers. write() creates the Database folder and scrambles System
 * and Product with the default content word. It scrambles the question bank with kQuestionBankKey
 * and stretch-encodes the answer bank. buildBanks walks the assessments from assessments() in file
 * order and gives each item position an ident from identAt, so both banks come from one pass and
 * agree on idents. Each answer entry is decoded back with the program's answer key before it is
 * kept, so an exponent that does not pair with the key throws instead of writing a bank the
 * program cannot read.
 */
#include "BankGenerator.h"

#include <stdexcept>
#include <system_error>

#include "SyntheticItem.h"
#include "content/ContentSettings.h"
#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "content/AnswerCode.h"
#include "util/TextFile.h"

namespace quarnell::bench {

namespace fs = std::filesystem;

namespace {

// The largest positive int16_t. identAt wraps positions into 1..32767, and buildBanks sizes its
// answered table to this plus one, so every ident indexes it directly.
constexpr int kLargestIdent = 32767;

// One message as written into System: its code and the text the program shows.
struct Message {
    std::string_view code;
    std::string_view description;
};

// The codes the program shows, spread over the nine groups as a publisher would file them.
struct MessageGroup {
    std::string_view section;
    std::string_view category;
    std::vector<Message> messages;
};

// Built once on first use. systemXml closes a section tag only when the section changes, so groups
// of one section must stay next to each other here.
const std::vector<MessageGroup>& messageGroups() {
    static const std::vector<MessageGroup> groups = {
        {"QuestionBankMessages",
         "Confirmation",
         {{"qc1", "You have reached the last question of the quiz."},
          {"qc2", "The number of questions exceeds the questions available. Keep it?"},
          {"qc4", "Do you really want to exit the Quarnell Exam Simulator?"}}},
        {"QuestionBankMessages", "Information", {{"qi1", "No question matches your choice."}}},
        {"QuestionBankMessages",
         "Error",
         {{"qe1", "The question bank is damaged. Please reinstall the program."},
          {"qe2", "The quiz file is damaged. The quiz is not available."},
          {"qe5", "This question type is not supported"},
          {"qe7", "The product file is damaged. Please reinstall the program."}}},
        {"ReportMessages",
         "Confirmation",
         {{"rc1", "All saved reports will be deleted.\nDo you want to continue?"},
          {"rc2", "The report has not been saved. Do you want to save it now?"}}},
        {"ReportMessages", "Information", {{"ri1", "The report has been saved."}}},
        {"ReportMessages", "Error", {{"re2", "The saved answer cannot be read."}}},
        {"SystemMessages", "Confirmation", {{"sc1", "Do you want to finish the exam?"}}},
        {"SystemMessages", "Information", {{"si1", "The time allotted for this exam is over."}}},
        {"SystemMessages", "Error", {{"se1", "A program file is missing."}}},
    };
    return groups;
}

// Turns writeTextFile's false return into an exception that names the path, so write() stops at
// the first file that fails.
void writeOrThrow(std::string_view bytes, const fs::path& path) {
    if (!writeTextFile(bytes, path)) throw std::runtime_error("cannot write " + path.string());
}

// Takes the bytes by value because EncryptByte rewrites them in place with passWord before they
// are written.
void writeScrambled(std::string bytes, std::string_view passWord, const fs::path& path) {
    clsCryptAPI crypt;
    crypt.EncryptByte(bytes, passWord);
    writeOrThrow(bytes, path);
}

// The "~"-joined encoded answers, checked against the key the program decodes with.
std::string encodedEntry(const std::vector<std::string>& answers, const AnswerKey& key) {
    std::string entry;
    for (const std::string& answer : answers) {
        // The separator goes only between answers: two answers give "A~B", one gives "A", none
        // gives an empty entry.
        if (!entry.empty()) entry += '~';
        entry += encodeAnswer(answer, BankGenerator::kAuthoringExponent, key.modulus);
    }
    // Round trip with the loader's own decoder: the entry is written only if it decodes to exactly
    // the answers it came from.
    if (decodeAnswers(entry, key) != answers) {
        throw std::runtime_error("the authoring exponent does not pair with the answer key");
    }
    return entry;
}

void appendAssessmentHead(std::string& bank, std::string_view title, int itemCount) {
    // Remarks: failed up to about 70 % of the marks, passed above.
    const int passMarks = itemCount * 7 / 10;
    bank += "  <assessment title=\"";
    bank += title;
    bank += "\">\n    <outcomes_processing>";
    bank += "<outcomes_feedback_test><test_variable><variable_test testoperator=\"LTE\">";
    bank += std::to_string(passMarks);
    bank += "</variable_test></test_variable><displayfeedback linkrefid=\"Fail\"/>";
    bank += "</outcomes_feedback_test>";
    bank += "<outcomes_feedback_test><test_variable><variable_test testoperator=\"GTE\">";
    bank += std::to_string(passMarks + 1);
    bank += "</variable_test></test_variable><displayfeedback linkrefid=\"Pass\"/>";
    bank += "</outcomes_feedback_test></outcomes_processing>\n";
    bank += "    <assessfeedback ident=\"Fail\"><flow_mat><material><mattext>Study the ";
    bank += "objectives again before the real exam.</mattext></material></flow_mat>";
    bank += "</assessfeedback>\n";
    bank += "    <assessfeedback ident=\"Pass\"><flow_mat><material><mattext>Well done: you ";
    bank += "are ready for the real exam.</mattext></material></flow_mat></assessfeedback>\n";
}

}  // namespace

BankGenerator::BankGenerator(int itemCount) : itemCount_(itemCount) {}

int16_t BankGenerator::identAt(int position) {
    // Positions map to 1..32767 and then wrap: position 0 gives 1, 32766 gives 32767, 32767 gives
    // 1 again.
    return static_cast<int16_t>(position % kLargestIdent + 1);
}

std::vector<BankGenerator::Assessment> BankGenerator::assessments() const {
    // Shares of the bank in tenths of a percent: trial 10 %, diagnostic 10 %, four practice
    // exams of 15 % each, final 20 %. Cumulative rounding makes the counts add up to the total.
    struct Share {
        std::string_view title;
        int permille;
    };
    static constexpr Share kShares[] = {
        {"Trial Test", 100},   {"Diagnostic Test", 100}, {"PracticeTest", 150},
        {"PracticeTest", 150}, {"PracticeTest", 150},    {"PracticeTest", 150},
        {"Final Test", 200},
    };
    std::vector<Assessment> result;
    int permilleSoFar = 0;
    int itemsSoFar = 0;
    // Each count is the difference of two cumulative floors, so the counts add up to exactly
    // itemCount_. With 25 items the cumulative totals are 2, 5, 8, 12, 16, 20 and 25, giving
    // counts 2, 3, 3, 4, 4, 4 and 5. The long long product keeps itemCount_ times 1000 from
    // overflowing int.
    for (const Share& share : kShares) {
        permilleSoFar += share.permille;
        const int itemsAfter =
            static_cast<int>(static_cast<long long>(itemCount_) * permilleSoFar / 1000);
        result.push_back({share.title, itemsAfter - itemsSoFar});
        itemsSoFar = itemsAfter;
    }
    return result;
}

void BankGenerator::buildBanks(std::string& questionBank, std::string& answerBank,
                               size_t& entries) const {
    // The key comes from default ContentSettings, so the round trip in encodedEntry checks against
    // the key a default-configured program decodes with.
    const AnswerKey key = ContentSettings{}.answerKey;
    // One flag per ident, so an ident that wraps and reappears gets at most one ANS entry.
    std::vector<bool> answered(kLargestIdent + 1, false);
    questionBank = "<?xml version=\"1.0\"?>\n<MainQuestionBank>\n<questestinterop>\n";
    answerBank = "<ANSWERS>\n";
    entries = 0;
    int position = 0;
    for (const Assessment& assessment : assessments()) {
        // The trial exam scores from its items; the other exams take the answer bank.
        const bool usesAnswerBank = assessment.title != "Trial Test";
        appendAssessmentHead(questionBank, assessment.title, assessment.itemCount);
        for (int k = 0; k < assessment.itemCount; ++k, ++position) {
            const int16_t ident = identAt(position);
            const SyntheticItem item = SyntheticItem::make(ident);
            questionBank += "    ";
            questionBank += item.xml;
            questionBank += '\n';
            // The item's XML is always written, but an answer entry is added only for non-trial
            // exams, for items that have bank answers, and the first time an ident appears;
            // entries therefore counts distinct idents.
            if (!usesAnswerBank || item.bankAnswers.empty() || answered[ident]) continue;
            answered[ident] = true;
            answerBank += "<ANS ident=\"" + std::to_string(ident) + "\">";
            answerBank += encodedEntry(item.bankAnswers, key);
            answerBank += "</ANS>\n";
            ++entries;
        }
        questionBank += "  </assessment>\n";
    }
    questionBank += "</questestinterop>\n</MainQuestionBank>\n";
    answerBank += "</ANSWERS>\n";
}

std::string BankGenerator::systemXml() {
    std::string xml = "<?xml version=\"1.0\"?>\n<SYSTEM_INFO>\n";
    std::string_view openSection;
    // openSection starts empty, so the first group opens its section without closing one; the last
    // section is closed after the loop.
    for (const MessageGroup& group : messageGroups()) {
        if (group.section != openSection) {
            if (!openSection.empty()) xml += "  </" + std::string(openSection) + ">\n";
            xml += "  <" + std::string(group.section) + ">\n";
            openSection = group.section;
        }
        xml += "    <" + std::string(group.category) + ">\n";
        for (const Message& message : group.messages) {
            xml += "      <Message><CODE>" + std::string(message.code) + "</CODE><DESCRIPTION>" +
                   std::string(message.description) + "</DESCRIPTION></Message>\n";
        }
        xml += "    </" + std::string(group.category) + ">\n";
    }
    xml += "  </" + std::string(openSection) + ">\n";
    // Count comes from kPracticeTests, which matches the four PracticeTest shares in
    // assessments().
    xml += "  <CAPTION>\n    <TEST type=\"PracticeTest\" Count=\"" +
           std::to_string(kPracticeTests) + "\" Name=\"Practice Test\"/>\n";
    xml += "    <REPORT>Exam Report</REPORT>\n    <QUIZ>Quiz</QUIZ>\n";
    xml += "    <CUSTOMIZATION>Customized Exam</CUSTOMIZATION>\n  </CAPTION>\n";
    xml += "  <Timing><TestTime>120</TestTime><TrialTime>30</TrialTime></Timing>\n";
    xml += "</SYSTEM_INFO>\n";
    return xml;
}

std::string BankGenerator::productXml() {
    std::string xml = "<?xml version=\"1.0\"?>\n<PRODUCT>\n";
    xml += "  <NAME>Quarnell CCNA Exam Simulator</NAME>\n";
    // The question-bank key travels in ENCRYPTION; BareContent::load reads this node to unscramble
    // QuestionBank.qdt.
    xml += "  <ENCRYPTION>" + std::string(kQuestionBankKey) + "</ENCRYPTION>\n";
    xml += "  <PASSING>82</PASSING>\n";
    xml += "  <TESTIMONIAL1>The closest thing to the real exam I found.</TESTIMONIAL1>\n";
    xml += "  <TESTIMONIAL2>A network engineer who passed</TESTIMONIAL2>\n";
    // Five LINK elements whose sizes grow with k: k = 3 gives small 180 and large 300.
    for (int k = 1; k <= 5; ++k) {
        xml += "  <LINK" + std::to_string(k) + " small=\"" + std::to_string(60 * k) +
               "\" large=\"" + std::to_string(100 * k) + "\">https://quarnell.example/link" +
               std::to_string(k) + "</LINK" + std::to_string(k) + ">\n";
    }
    xml += "  <end>600</end>\n  <m_end>360</m_end>\n</PRODUCT>\n";
    return xml;
}

BankGenerator::Written BankGenerator::write(const fs::path& root) const {
    const fs::path database = root / "Database";
    std::error_code error;
    // The error_code overload turns a failure into a runtime_error naming the folder; a folder
    // that already exists is not an error.
    fs::create_directories(database, error);
    if (error) throw std::runtime_error("cannot create " + database.string());

    // System and Product are scrambled with the default content word, so a loader must be given
    // that same word to read them.
    const ContentSettings defaults;
    writeScrambled(systemXml(), defaults.contentWord, database / "System.qdt");
    writeScrambled(productXml(), defaults.contentWord, database / "Product.qdt");

    std::string questionBank;
    std::string answerBank;
    Written written;
    buildBanks(questionBank, answerBank, written.answerEntries);
    // The sizes are taken before the question bank is moved into writeScrambled. answerBankBytes
    // is the plain size, before stretching.
    written.questionBankBytes = questionBank.size();
    written.answerBankBytes = answerBank.size();
    writeScrambled(std::move(questionBank), kQuestionBankKey, database / "QuestionBank.qdt");
    // The answer bank is stretch-encoded rather than XOR-scrambled, so reading it needs no key.
    writeOrThrow(stretchText(answerBank), database / "quar");
    return written;
}

}  // namespace quarnell::bench
