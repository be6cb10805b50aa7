#pragma once

#include <vector>

#include "testing/QuestionKind.h"

namespace quarnell {

// Study mode's answers shown at once. Every question of the exam has a twin made in review
// mode; Check scores the candidate's answer as leaving the question would, hands the saved
// answer to the twin and locks it: from then on the twin is shown, read-only, with the correct
// answer marked and the explanation, while the exam's own question keeps the score.
class StudyChecks {
  public:
    // The twins, one per question of the exam in the same order.
    explicit StudyChecks(QuestionList twins);

    // Checks question `number` (1..n), which answers as `answered`; its twin from now on.
    clsQuestion& check(int number, clsQuestion& answered);
    // The twin of question `number` once it was checked; nullptr before.
    clsQuestion* checked(int number) const;

  private:
    QuestionList twins_;
    std::vector<bool> checked_;
};

}  // namespace quarnell
