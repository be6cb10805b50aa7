#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell::bench {

// A synthetic application folder for measurements: the System, Product and question-bank files
// scrambled as shipped content is, and the stretch-encoded answer bank, holding a chosen number
// of items of all seven kinds spread over the Trial, Diagnostic, practice and Final exams.
class BankGenerator {
  public:
    explicit BankGenerator(int itemCount);

    // One assessment of the bank: its title and how many items it holds.
    struct Assessment {
        std::string_view title;
        int itemCount = 0;
    };

    // What write() produced.
    struct Written {
        size_t questionBankBytes = 0;
        size_t answerBankBytes = 0;
        size_t answerEntries = 0;
    };

    // Writes "Database/System.qdt", "Database/Product.qdt", "Database/QuestionBank.qdt" and
    // "Database/quar" below root, creating the folders. Throws std::runtime_error when a file
    // cannot be written or an encoded answer does not decode with the default answer key.
    Written write(const std::filesystem::path& root) const;

    // The assessments in file order.
    std::vector<Assessment> assessments() const;

    static constexpr std::string_view kQuestionBankKey = "Rq7vTn2x";
    static constexpr int kPracticeTests = 4;
    // The exponent answers are encoded with; it inverts the default answer key's exponent.
    static constexpr uint32_t kAuthoringExponent = 939377;

  private:
    // The ident of the item at a position of the bank (0-based, in file order). Idents fit 16
    // bits, so a bank of more than 32767 items repeats them; a repeated ident stands for the same
    // question everywhere, as the bank's rule asks.
    static int16_t identAt(int position);

    static std::string systemXml();
    static std::string productXml();

    // The question bank and the answer bank, built in one pass over the items.
    void buildBanks(std::string& questionBank, std::string& answerBank, size_t& entries) const;

    int itemCount_;
};

}  // namespace quarnell::bench
