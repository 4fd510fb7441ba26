// The common-password dictionary "passwords.dic": a sorted table of 32-bit
// hashes of words, no words. A lookup answers whether this exact string (no
// case folding) hashes to a listed word. The file beside the program is mapped
// once, at the first lookup; lookups read the mapping and never report an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// h := rotl(h, 5) xor c over the UTF-16 code units, read as signed.
int32_t DictionaryHash(std::u16string_view word);
// The hash of word + c from the hash of word.
inline uint32_t DictionaryHashStep(uint32_t h, char16_t c) { return ((h << 5) | (h >> 27)) ^ c; }

class TPasswordDictionary {
public:
    TPasswordDictionary() = default;
    ~TPasswordDictionary() { Close(); }
    TPasswordDictionary(const TPasswordDictionary&) = delete;
    TPasswordDictionary& operator=(const TPasswordDictionary&) = delete;

    // False (and closed) when the file is missing or cannot be mapped.
    bool Open(const std::string& fileName);
    void Close();
    bool Available() const { return FAvailable; }
    size_t Count() const { return FCount; }

    bool ContainsHash(int32_t hash) const;
    bool IsDictionaryWord(std::u16string_view word) const { return ContainsHash(DictionaryHash(word)); }
    // The longest listed substring of at least max(3, n / 2) code units, the
    // right-most among equals; false when none (or n < 3).
    bool FindDictionaryWord(std::u16string_view password, std::u16string& found) const;

private:
    int32_t Record(size_t index) const;
    // Bucket b (the top 16 bits of the hash, sign flipped) starts at record
    // FBuckets[b]; built only for a file sorted as signed numbers, so that a
    // lookup reads a few neighbouring records instead of a path through the file.
    std::vector<uint32_t> FBuckets;
    const unsigned char* FData = nullptr;
    size_t FMapped = 0;
    size_t FCount = 0;
    bool FAvailable = false;
};

// The program's dictionary: "passwords.dic" in the program folder.
TPasswordDictionary& PasswordDictionary();
// Opens the program's dictionary, or the given file in its place (tests).
void OpenPasswordDictionary(const std::string& fileName = {});
// Opens the program's dictionary at the first lookup instead (a program's start).
void OpenPasswordDictionaryOnFirstUse();
void ClosePasswordDictionary();
bool IsDictionaryWord(std::u16string_view word);
bool FindDictionaryWord(std::u16string_view password, std::u16string& found);

// The file's records for the words: hashes sorted as signed numbers, little-endian.
std::string BuildDictionaryImage(const std::u16string* words, size_t count);

}  // namespace nv
