/*
 * Makes a uniquely named temporary folder and writes files by paths relative to its root, either
 * plain or after scrambling or stretching. The whole tree is removed when the object goes.
 */
#include "support/TempAppFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "util/TextFile.h"

namespace quarnell::test {

namespace fs = std::filesystem;

TempAppFolder::TempAppFolder() {
    std::string pattern = (fs::temp_directory_path() / "quarnell-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a modifiable string that
    // is then read back into root_.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
}

TempAppFolder::~TempAppFolder() {
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing if the removal fails.
    fs::remove_all(root_, ignored);
}

void TempAppFolder::writePlain(std::string_view relative, std::string_view bytes) const {
    const fs::path target = path(relative);
    fs::create_directories(target.parent_path());
    if (!writeTextFile(bytes, target)) throw std::runtime_error("cannot write " + target.string());
}

void TempAppFolder::writeScrambled(std::string_view relative, std::string_view bytes,
                                   std::string_view passWord) const {
    // The bytes are copied, so the caller's view stays untouched while the copy is scrambled.
    std::string scrambled(bytes);
    clsCryptAPI crypt;
    crypt.EncryptByte(scrambled, passWord);
    writePlain(relative, scrambled);
}

void TempAppFolder::writeStretched(std::string_view relative, std::string_view bytes) const {
    writePlain(relative, stretchText(bytes));
}

std::string TempAppFolder::read(std::string_view relative) const {
    return readTextFile(path(relative));
}

bool TempAppFolder::exists(std::string_view relative) const { return fs::exists(path(relative)); }

}  // namespace quarnell::test
