#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "tools/qbank/BankCatalogue.h"
#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// The folder of the bank's sources inside a source tree, and its parts.
inline constexpr const char* kBankFolder = "bank";
inline constexpr const char* kExamsFile = "exams.xml";
inline constexpr const char* kItemsFolder = "items";

// Whether the folder holds the bank's sources ("exams.xml" and "items/").
bool isBankFolder(const std::filesystem::path& folder);

// The question bank and the quiz bank made from a bank folder: the exams of "exams.xml", each
// holding the items of "items/*.xml" that name it, in an order that mixes the domains (each
// domain's items spread evenly over the exam, by ident inside a domain), and the outcome marks
// computed from the items. An item with faults is left out and its faults reported.
class AssembledBank {
  public:
    // Throws ToolError when "exams.xml" or the items folder cannot be used.
    explicit AssembledBank(const std::filesystem::path& bankFolder);

    const BankCatalogue& catalogue() const { return catalogue_; }
    const pugi::xml_document& questionBank() const { return questionBank_; }
    const pugi::xml_document& quiz() const { return quiz_; }
    // The faults of the sources.
    const LintProblems& problems() const { return problems_; }
    size_t sourceItemCount() const { return sourceItems_; }

  private:
    BankCatalogue catalogue_;
    pugi::xml_document questionBank_;
    pugi::xml_document quiz_;
    LintProblems problems_;
    size_t sourceItems_ = 0;
};

// The document as the program's files hold it: UTF-8 with its declaration, indented.
std::string documentText(const pugi::xml_document& doc);

}  // namespace quarnell::qbank
