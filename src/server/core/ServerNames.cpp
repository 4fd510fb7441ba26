/*
 * Reduces a server's database name to one that can serve as a single file name: unsafe bytes are
 * replaced, the ends trimmed, long names cut with a hash, and device names prefixed. A result
 * passes through the same steps unchanged, which is what IsSafeServerFileName relies on.
 */
#include "server/core/ServerNames.h"

#include <cstdint>

#include "base/StrUtils.h"

namespace nv {

namespace {

constexpr size_t kMaxNameBytes = 200;

// Bytes from 0x80 up pass, so UTF-8 text stays whole.
bool Unsafe(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            return true;
        default:
            return false;
    }
}

uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Only the part before the first dot counts: "NUL.tar.gz" is reserved, "COM10" is not.
bool ReservedDeviceName(std::string_view name) {
    const std::string_view stem = name.substr(0, name.find('.'));
    static const char* const kNames[] = {"CON", "PRN", "AUX", "NUL"};
    for (const char* n : kNames)
        if (SameText(stem, n)) return true;
    if (stem.size() == 4 && (SameText(stem.substr(0, 3), "COM") || SameText(stem.substr(0, 3), "LPT")) &&
        stem[3] >= '1' && stem[3] <= '9')
        return true;
    return false;
}

}  // namespace

std::string SafeServerFileName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const unsigned char c : name) out += Unsafe(c) ? '_' : static_cast<char>(c);
    // Trimming follows the replacement: "../a" turns into ".._a" and then "_a".
    size_t first = 0;
    while (first < out.size() && (out[first] == '.' || out[first] == ' ')) ++first;
    out.erase(0, first);
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
    if (out.size() > kMaxNameBytes) {
        // Leaves room for "~" and eight hexadecimal digits: 191 + 9 = 200. The hash covers the
        // full original name, so long names with the same beginning still differ.
        size_t cut = kMaxNameBytes - 9;
        // Back to the start of a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        out += Format("~%08x", Fnv1a(name));
    }
    if (out.empty() || ReservedDeviceName(out)) out = "_" + out;
    return out;
}

// An empty name is not safe, since the reduction makes it "_".
bool IsSafeServerFileName(std::string_view name) {
    return SafeServerFileName(name) == name;
}

}  // namespace nv
