/*
 * Answers whether a string, or a long enough part of it, hashes to a record of a memory-mapped
 * table of 4-byte hashes. Open maps the file and, if it is sorted, builds an index by the top 16
 * bits; ContainsHash then searches one bucket by halving. The free functions work on one global
 * dictionary. Their mutex covers opening and closing but is released before a lookup reads the
 * table, so closing or reopening must not overlap a lookup.
 */
#include "entries/core/PasswordDictionary.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/KnownFolders.h"

namespace nv {

// The empty word hashes to 0; "ab" goes from 0x61 to 0xC20 xor 0x62 = 0xC42, which is 3138.
int32_t DictionaryHash(std::u16string_view word) {
    uint32_t h = 0;
    for (char16_t c : word) h = DictionaryHashStep(h, c);
    return static_cast<int32_t>(h);
}

bool TPasswordDictionary::Open(const std::string& fileName) {
    Close();
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const size_t size = static_cast<size_t>(st.st_size);
    // mmap rejects a length of zero, and a file under 4 bytes holds no record; it still opens, as
    // an empty dictionary.
    if (size >= 4) {
        void* p = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            return false;
        }
        FData = static_cast<const unsigned char*>(p);
        FMapped = size;
        // Up to three trailing bytes are ignored: 10 bytes make 2 records.
        FCount = size / 4;
    }
    ::close(fd);
    FAvailable = true;
    // Bucket starts are stored as 32-bit record indexes, hence the upper limit. An unsorted file
    // gets no buckets, and lookups then start from the whole range.
    bool sorted = FCount > 0 && FCount < UINT32_MAX;
    for (size_t i = 1; sorted && i < FCount; ++i) sorted = Record(i - 1) <= Record(i);
    if (sorted) {
        FBuckets.assign(65537, 0);
        size_t at = 0;
        // Flipping the sign bit makes unsigned bucket order match signed record order, so one
        // forward pass of at fills the index. An empty bucket starts where the next one does, and
        // the extra last entry ends bucket 65535.
        for (uint32_t b = 0; b < 65536; ++b) {
            FBuckets[b] = static_cast<uint32_t>(at);
            while (at < FCount && ((static_cast<uint32_t>(Record(at)) ^ 0x80000000u) >> 16) == b) ++at;
        }
        FBuckets[65536] = static_cast<uint32_t>(FCount);
    }
    return true;
}

// Joins the bytes lowest first whatever the machine's byte order: 42 0C 00 00 gives 3138. The
// index is not checked and must be below FCount.
int32_t TPasswordDictionary::Record(size_t index) const {
    const unsigned char* r = FData + index * 4;
    return static_cast<int32_t>(uint32_t(r[0]) | uint32_t(r[1]) << 8 | uint32_t(r[2]) << 16 | uint32_t(r[3]) << 24);
}

void TPasswordDictionary::Close() {
    if (FData) ::munmap(const_cast<unsigned char*>(FData), FMapped);
    FData = nullptr;
    FMapped = FCount = 0;
    FBuckets.clear();
    FAvailable = false;
}

bool TPasswordDictionary::ContainsHash(int32_t hash) const {
    if (!FAvailable || FCount == 0) return false;
    size_t lo = 0, hi = FCount;  // half-open: [lo, hi)
    if (!FBuckets.empty()) {
        // Must be the same formula as in Open: hash 3138 becomes 0x80000C42 and falls into bucket
        // 0x8000.
        const uint32_t b = (static_cast<uint32_t>(hash) ^ 0x80000000u) >> 16;
        lo = FBuckets[b];
        hi = FBuckets[b + 1];
    }
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const int32_t v = Record(mid);
        if (v < hash)
            lo = mid + 1;
        else if (v > hash)
            hi = mid;
        else
            return true;
    }
    return false;
}

bool TPasswordDictionary::FindDictionaryWord(std::u16string_view password, std::u16string& found) const {
    const size_t n = password.size();
    if (!FAvailable || n < 3) return false;
    const size_t minLength = std::max<size_t>(3, n / 2);
    // Tries longer parts first and, within a length, starts from the right, so the first hit is
    // the answer. For n = 10 the lengths run from 10 down to 5, and length 8 tries starts 2, 1, 0.
    // As minLength is at least 3, the unsigned len cannot wrap below zero.
    for (size_t len = n; len >= minLength; --len) {
        for (size_t start = n - len + 1; start-- > 0;) {
            const std::u16string_view part = password.substr(start, len);
            if (IsDictionaryWord(part)) {
                found.assign(part);
                return true;
            }
        }
    }
    return false;
}

namespace {

TPasswordDictionary g_Dictionary;
std::mutex g_DictionaryMutex;
// Set by OpenPasswordDictionaryOnFirstUse until the first lookup opens the file.
bool g_OpenOnFirstUse = false;

std::string ProgramDictionaryFile() { return GetProgramFolder() + "/passwords.dic"; }

}  // namespace

TPasswordDictionary& PasswordDictionary() {
    std::lock_guard<std::mutex> lock(g_DictionaryMutex);
    if (g_OpenOnFirstUse) {
        // Cleared before the attempt, so a file that fails to open is not tried again at each
        // lookup.
        g_OpenOnFirstUse = false;
        if (!g_Dictionary.Available()) g_Dictionary.Open(ProgramDictionaryFile());
    }
    return g_Dictionary;
}

void OpenPasswordDictionary(const std::string& fileName) {
    std::lock_guard<std::mutex> lock(g_DictionaryMutex);
    g_OpenOnFirstUse = false;
    g_Dictionary.Open(fileName.empty() ? ProgramDictionaryFile() : fileName);
}

void OpenPasswordDictionaryOnFirstUse() {
    std::lock_guard<std::mutex> lock(g_DictionaryMutex);
    if (!g_Dictionary.Available()) g_OpenOnFirstUse = true;
}

void ClosePasswordDictionary() {
    std::lock_guard<std::mutex> lock(g_DictionaryMutex);
    // Cancels a pending first-use opening as well; otherwise the next lookup would open the file
    // after this close.
    g_OpenOnFirstUse = false;
    g_Dictionary.Close();
}

bool IsDictionaryWord(std::u16string_view word) { return PasswordDictionary().IsDictionaryWord(word); }

bool FindDictionaryWord(std::u16string_view password, std::u16string& found) {
    return PasswordDictionary().FindDictionaryWord(password, found);
}

std::string BuildDictionaryImage(const std::u16string* words, size_t count) {
    std::vector<int32_t> hashes;
    hashes.reserve(count);
    for (size_t i = 0; i < count; ++i) hashes.push_back(DictionaryHash(words[i]));
    std::sort(hashes.begin(), hashes.end());
    // unique drops only neighbouring duplicates, so it has to follow the sort. The signed order is
    // the one Open checks for before it builds buckets.
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    std::string image;
    image.reserve(hashes.size() * 4);
    for (int32_t h : hashes) {
        const auto u = static_cast<uint32_t>(h);
        for (int b = 0; b < 4; ++b) image.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
    }
    return image;
}

}  // namespace nv
