#pragma once

#include <string>
#include <vector>

#include "BankGenerator.h"
#include "content/AppState.h"

namespace quarnell::bench {

// Compares what the program's loaders made of a generated folder with what the generator wrote:
// the assessments and their items, every item turned into its question kind by the factory, and
// every answer-bank entry decoded with the program's answer key.
class BankCheck {
  public:
    // One line per disagreement; empty when the loaded content is the bank that was meant.
    static std::vector<std::string> problems(const AppState& app, const BankGenerator& bank);
};

}  // namespace quarnell::bench
