/*
 * Carries out the repeating-key XOR for buffers and files. EncryptByte transforms bytes in place
 * and reports progress through Progress; the file methods read through readSource, transform, and
 * either return the bytes or write them out. A non-empty key replaces the held key, and an empty
 * one keeps it for the call.
 */
#include "content/clsCryptAPI.h"

#include <algorithm>
#include <cmath>

#include "content/ContentError.h"
#include "util/TextFile.h"

namespace quarnell {

void clsCryptAPI::setKey(std::string_view New_Value) {
    if (New_Value == keyText_) return;
    keyText_ = New_Value;
}

void clsCryptAPI::EncryptByte(std::string& bytes, std::string_view key) {
    // An empty key leaves the key from an earlier call in force.
    if (!key.empty()) setKey(key);
    if (keyText_.empty())
        throw ContentError::fixed("Error in Skipjack procedure (no pass word has been set).");

    const size_t count = bytes.size();
    // keyIndex wraps at keyLength: with the key "ab", five bytes are XORed with a, b, a, b, a.
    const size_t keyLength = keyText_.size();
    size_t keyIndex = 0;
    size_t threshold = 0;
    int32_t percent = 0;
    size_t i = 0;
    while (i < count) {
        // The progress is reported at thresholds only; between them the loop is a plain XOR.
        if (i >= threshold) {
            // The floored percentage of bytes already done, and the index of the next report. For
            // 1000 bytes, i = 0 gives percent 0 and threshold nearbyint(1000 * 0.01 + 1) = 11.
            percent = static_cast<int32_t>(std::floor(static_cast<double>(i) / count * 100));
            threshold = static_cast<size_t>(
                std::nearbyint(static_cast<double>(count) * ((percent + 1) / 100.0) + 1));
            if (Progress) Progress(percent);
        }
        // At least one byte is done per pass, so the loop advances even when threshold is not past
        // i, and it never runs past count.
        const size_t stop = std::min(std::max(threshold, i + 1), count);
        for (; i < stop; ++i) {
            bytes[i] = static_cast<char>(bytes[i] ^ keyText_[keyIndex]);
            if (++keyIndex == keyLength) keyIndex = 0;
        }
    }
    // The closing 100 is raised unless the last report already said 100.
    if (percent != 100 && Progress) Progress(100);
}

std::string clsCryptAPI::readSource(const std::filesystem::path& SourceFile,
                                    std::string_view procedure) {
    if (!fileExists(SourceFile)) {
        // Only this error carries kSourceMissingError, so callers can tell a missing file from one
        // that is empty or unreadable.
        throw ContentError::fixed("Error in Skipjack " + std::string(procedure) +
                                      " procedure (Source file does not exist).",
                                  kSourceMissingError);
    }
    std::string bytes = readTextFile(SourceFile);
    if (bytes.empty()) {
        throw ContentError::fixed("Error in Skipjack " + std::string(procedure) +
                                  " procedure (Source file is empty or cannot be read).");
    }
    return bytes;
}

std::string clsCryptAPI::DecryptFile(const std::filesystem::path& SourceFile,
                                     const std::filesystem::path& DestFile, std::string_view key) {
    // The missing-source error names EncryptFile in both directions; callers show it as it is.
    std::string bytes = readSource(SourceFile, "EncryptFile");
    DecryptByte(bytes, key);
    // The destination is removed, not written, so only the returned string holds the plain text.
    if (fileExists(DestFile)) deleteFileQuietly(DestFile);
    return bytes;
}

void clsCryptAPI::EncryptFile(const std::filesystem::path& SourceFile,
                              const std::filesystem::path& DestFile, std::string_view key) {
    std::string bytes = readSource(SourceFile, "EncryptFile");
    EncryptByte(bytes, key);
    // The old DestFile is removed before the write, and a failed write throws.
    deleteFileQuietly(DestFile);
    if (!writeTextFile(bytes, DestFile))
        throw ContentError::fixed(std::string(kWriteFailedMessage));
}

}  // namespace quarnell
