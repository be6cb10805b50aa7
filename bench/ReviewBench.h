#pragma once

#include <ostream>

namespace quarnell::bench {

// Opening the answer review of a result of answerCount questions at its first question and
// moving with Next through all of it, each question laid out and painted on Qt's offscreen
// platform, against its floor: the same result read and every fragment restored into its
// question model, without windows. The bank holds itemCount synthetic items. Returns whether
// the ratio meets its target.
bool runReviewBench(int itemCount, int answerCount, int rounds, std::ostream& out);

}  // namespace quarnell::bench
