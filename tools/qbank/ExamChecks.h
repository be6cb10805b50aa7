#pragma once

#include <pugixml.hpp>

#include "tools/qbank/LintProblems.h"

namespace quarnell::qbank {

// The exams themselves: the bank must hold exams; every practice exam carries what the
// customized exam moves into the exam it composes (its first `objectives`, first
// `outcomes_processing` and first two `assessfeedback`); and every remark the result document
// may pick names a feedback text the exam holds.
void checkExams(const pugi::xml_document& bank, LintProblems& problems);

}  // namespace quarnell::qbank
