/*
 * Holds three built-in keys, each in a function-local static that its accessor hands out by
 * reference. The public getters give read-only access, and SetBuiltinKey overwrites a key in
 * place, so references taken earlier see the new bytes.
 */
#include "database/BuiltinKeys.h"

#include <cstring>

namespace nv {

namespace {
TKey128& StringKey() {
    static TKey128 key = {0xEB, 0xE6, 0xDD, 0x60, 0xB5, 0x5E, 0xAD, 0x62,
                          0xF1, 0x08, 0x64, 0x83, 0xF3, 0x5A, 0x4C, 0x00};
    return key;
}
TKey256& DatabaseKey() {
    static TKey256 key = {0x84, 0x59, 0x31, 0xB6, 0x41, 0x87, 0x73, 0x04, 0x43, 0x71, 0x57,
                          0xCD, 0x28, 0x4F, 0x9B, 0x7F, 0x34, 0x00, 0x45, 0xB7, 0xD6, 0xF9,
                          0x44, 0x21, 0x27, 0xC0, 0xC7, 0x8F, 0x08, 0x34, 0xB7, 0xAE};
    return key;
}
TKey256& LegacyKey() {
    static TKey256 key = {0x79, 0x56, 0x23, 0x64, 0x3F, 0xE5, 0x2A, 0x91, 0x97, 0x9B, 0xE3,
                          0x32, 0x72, 0x4D, 0xC2, 0xF7, 0x13, 0x30, 0xEF, 0xAA, 0xD1, 0xBC,
                          0x74, 0x4D, 0xCF, 0x0E, 0xA6, 0x2C, 0x24, 0x60, 0x90, 0xFA};
    return key;
}

template <class Key>
bool Replace(Key& key, std::string_view bytes) {
    // Bytes of any length but the key's own (16 or 32) leave the old key whole; nothing is padded
    // or cut.
    if (bytes.size() != key.size()) return false;
    std::memcpy(key.data(), bytes.data(), key.size());
    return true;
}
}  // namespace

const TKey128& BuiltinStringKey() {
    return StringKey();
}
const TKey256& BuiltinDatabaseKey() {
    return DatabaseKey();
}
const TKey256& BuiltinLegacyKey() {
    return LegacyKey();
}

// Names match exactly, case included; an unknown name gives false, just as a wrong length does.
bool SetBuiltinKey(std::string_view name, std::string_view bytes) {
    if (name == "StringKey") return Replace(StringKey(), bytes);
    if (name == "DatabaseKey") return Replace(DatabaseKey(), bytes);
    if (name == "LegacyKey") return Replace(LegacyKey(), bytes);
    return false;
}

}  // namespace nv
