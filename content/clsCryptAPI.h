#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quarnell {

// The content scrambler: a repeating-key XOR over the bytes of a file. The same transform
// scrambles and unscrambles. One object serves the whole program, so a key once set stays in
// force for a later call that passes an empty key.
class clsCryptAPI {
public:
    // Raised with the whole percentage done, about once per percent, then 100 at the end.
    std::function<void(int32_t percent)> Progress;

    const std::string& key() const { return keyText_; }
    void setKey(std::string_view New_Value);

    // The unscrambled bytes of SourceFile. Never writes DestFile; deletes it when it exists,
    // so no plain copy of content is left beside the scrambled file.
    // Throws ContentError (number kSourceMissingError) when SourceFile does not exist.
    std::string DecryptFile(const std::filesystem::path& SourceFile,
                            const std::filesystem::path& DestFile, std::string_view key);

    // Scrambles SourceFile into DestFile, replacing an existing DestFile.
    void EncryptFile(const std::filesystem::path& SourceFile,
                     const std::filesystem::path& DestFile, std::string_view key);

    void EncryptByte(std::string& bytes, std::string_view key);
    void DecryptByte(std::string& bytes, std::string_view key) { EncryptByte(bytes, key); }

    static constexpr long kSourceMissingError = 0x80040000L;

private:
    std::string readSource(const std::filesystem::path& SourceFile, std::string_view procedure);

    std::string keyText_;
};

}  // namespace quarnell
