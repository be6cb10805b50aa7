#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnell::bench {

// One question-bank item of a synthetic bank, made from its identifier alone: the same ident
// always gives the same question, so a bank may repeat an ident in several assessments.
struct SyntheticItem {
    std::string xml;  // the `item` element
    // The answers the answer bank holds for the item, one per "~" piece; empty for the kinds that
    // always score from the item.
    std::vector<std::string> bankAnswers;

    static SyntheticItem make(int16_t ident);

    // The item type the ident gets; the seven kinds follow a fixed cycle weighted like a real
    // exam (choice questions most, one of each interactive kind).
    static std::string_view kindOf(int16_t ident);
};

}  // namespace quarnell::bench
