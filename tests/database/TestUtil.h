/*
 * Converts between raw bytes and hex text; an odd last digit is dropped on reading, so "41f" gives
 * one byte.
 */
#pragma once

#include <string>

#include "base/StrUtils.h"

namespace nv::test {

inline std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}
inline std::string ToHex(const std::string& bytes) {
    return BytesToHex(bytes.data(), bytes.size());
}

}  // namespace nv::test
