#pragma once

#include <optional>
#include <string>

#include "util/AppFolder.h"

namespace quarnell {

// Brings the saved reports along when the program writes into another folder than before (its
// content folder became read-only, or an application folder's store meets the user's data
// folder). The old store is copied, never moved, and the copy must decode before it is used; a
// damaged old store is left alone. Nothing happens when the new place already has a store.
class StoreCarryOver {
  public:
    // What the candidate is told when the old store stays behind; none when all went well.
    static std::optional<std::string> carryOver(const AppFolder& oldPlace,
                                                const AppFolder& newPlace);

    static std::string damagedOldStoreMessage(const AppFolder& oldPlace, const AppFolder& newPlace);
    static std::string copyFailedMessage(const AppFolder& oldPlace, const AppFolder& newPlace,
                                         const std::string& why);
};

}  // namespace quarnell
