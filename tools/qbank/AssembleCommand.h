#pragma once

#include <string>
#include <vector>

namespace quarnell::qbank {

inline constexpr const char* kAssembleUsage = "qbank assemble BANKDIR OUTDIR";

// Writes the plain "QuestionBank.xml" and "Quiz.xml" made from the bank folder into OUTDIR and
// prints the faults of the sources; kContentHasErrors when there are errors (the files are
// written all the same, without the faulty items, so a partial bank can be looked at).
int runAssemble(const std::vector<std::string>& args);

}  // namespace quarnell::qbank
