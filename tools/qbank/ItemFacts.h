#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/qbank/BankItems.h"
#include "tools/qbank/ItemKinds.h"

namespace quarnell::qbank {

// What the balance checks, the shape checks and the statistics read from one item.
struct ItemFacts {
    BankItem item;
    std::optional<Kind> kind;
    int marks = 0;
    std::string domain;
    std::string examtopic;
    std::string level;
    // Choice items: how many options, the positions of the keys (0 = A) and whether the one
    // longest option is a key.
    size_t optionCount = 0;
    std::vector<size_t> keys;
    bool longestIsKey = false;
};

std::vector<ItemFacts> itemFacts(const std::vector<BankItem>& items);

// "A", "B+D": the key positions as letters.
std::string keyLetters(const std::vector<size_t>& keys);

}  // namespace quarnell::qbank
