#pragma once

#include <string>

namespace quarnell::bench {

// A result document as a runner writes it when an exam ends: one response fragment per question
// in the format of its kind, the totals and the remarks. Answers are made from the seed, so the
// same seed gives the same document.
class SyntheticResult {
  public:
    static std::string make(int seed, int answerCount);
};

}  // namespace quarnell::bench
