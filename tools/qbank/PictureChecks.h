#pragma once

#include <string>
#include <vector>

#include "tools/qbank/BankItems.h"
#include "tools/qbank/ItemKinds.h"
#include "tools/qbank/LintProblems.h"
#include "util/AppFolder.h"

namespace quarnell::qbank {

// A picture file an item names, and the element or attribute that names it.
struct PictureUse {
    std::string element;
    std::string file;
};

// Every picture the kind's class (or the answer review) loads from the question-image folder:
// exhibits, question pictures, diagram pieces and the pictures that show the correct answer.
std::vector<PictureUse> picturesOf(pugi::xml_node item, Kind kind);

// Each picture must exist in the folder, found without regard to letter case.
void checkPictures(const BankItem& item, Kind kind, const AppFolder& pictures,
                   LintProblems& problems);

}  // namespace quarnell::qbank
