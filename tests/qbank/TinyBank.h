#pragma once

#include <string>
#include <string_view>

#include "support/TempAppFolder.h"

namespace quarnell::test {

// What a test asks of the shape of the small bank: attributes of the practice exam's header and
// of the bank (see exams.xml), none by default.
struct TinyShape {
    std::string practice;
    std::string bank;
};

// The headers of a small bank: domains "Basics" (topics 1.1, 1.2, weight 60) and "Routing"
// (topic 2.1, weight 40); exams T (Trial Test), P1 (PracticeTest) and F (Final Test), each with
// a Fail band below 70 % and a Pass band from 70 %.
std::string tinyExamsXml(const TinyShape& shape = {});

// A compact single-choice item with four options and its key at `key` (0 = A).
std::string choiceSource(int ident, std::string_view exams, int key = 1,
                         std::string_view level = "Beginner");

// A compact fill-in item accepting "show ip route" and "sh ip route".
std::string fillSource(int ident, std::string_view exams);

// The file "items/<topic>.xml" of a bank folder holding the items; each "Because." of an item
// becomes an explanation the lint takes: long enough, ending with the exam topic.
std::string itemsFile(std::string_view topic, const std::string& items);

// Writes exams.xml and the topic files into `bank` below the folder.
void writeBankFolder(const TempAppFolder& folder, std::string_view bank, const std::string& items11,
                     const std::string& items21, const TinyShape& shape = {});

}  // namespace quarnell::test
