/*
 * Turns one host-name label into its "xn--" form. The label is checked as UTF-8 and widened to
 * UTF-16; Encode copies the ASCII characters and then appends the others as variable-length
 * base-36 numbers, with Adapt retuning the digit thresholds after each one. A missing result, or
 * one equal to the input, gives the label back as it was.
 */
#include "app/Punycode.h"

#include <cstdint>
#include <optional>

#include "base/Utf8.h"

namespace nv {

namespace {

constexpr uint32_t kBase = 36, kTMin = 1, kTMax = 26, kSkew = 38, kDamp = 700, kInitialBias = 72, kInitialN = 128;
constexpr uint32_t kMaxInt = 0x7FFFFFFF;

char Digit(uint32_t d) {
    return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26));
}

uint32_t Adapt(uint32_t delta, uint32_t numPoints, bool first) {
    delta = first ? delta / kDamp : delta / 2;
    delta += delta / numPoints;
    uint32_t k = 0;
    while (delta > ((kBase - kTMin) * kTMax) / 2) {
        delta /= kBase - kTMin;
        k += kBase;
    }
    return k + (kBase * delta) / (delta + kSkew);
}

std::optional<std::string> Encode(const std::u16string& input) {
    std::string out;
    for (char16_t c : input)
        if (c < 0x80) out += static_cast<char>(c);
    const auto b = static_cast<uint32_t>(out.size());
    if (out.size() < input.size() && b > 0) out += '-';

    uint32_t n = kInitialN, delta = 0, bias = kInitialBias, h = b;
    const auto length = static_cast<uint32_t>(input.size());
    while (h < length) {
        uint32_t m = UINT32_MAX;
        for (char16_t c : input)
            if (c >= n && c < m) m = c;
        // Tested by division before the product is formed, so that the 32-bit sum on the next line
        // cannot wrap.
        if ((m - n) > (kMaxInt - delta) / (h + 1)) return std::nullopt;
        delta += (m - n) * (h + 1);
        n = m;
        for (char16_t c : input) {
            if (c < n) {
                if (++delta > kMaxInt) return std::nullopt;
            }
            if (c == n) {
                // For "bücher" delta is 745 here: k = 36 has t = 1 and gives digit 10 (k), q = 21
                // then gives digit 21 (v), and the remaining 0 ends the number as a, hence
                // "bcher-kva".
                uint32_t q = delta;
                for (uint32_t k = kBase;; k += kBase) {
                    const uint32_t t = k <= bias + kTMin ? kTMin : (k >= bias + kTMax ? kTMax : k - bias);
                    if (q < t) break;
                    out += Digit(t + (q - t) % (kBase - t));
                    q = (q - t) / (kBase - t);
                }
                out += Digit(q);
                bias = Adapt(delta, h + 1, h == b);
                delta = 0;
                ++h;
            }
        }
        ++delta;
        ++n;
    }
    return out;
}

}  // namespace

std::string PunycodeEncodeLabel(std::string_view label) {
    if (!IsValidUtf8(label)) return std::string(label);
    const std::optional<std::string> encoded = Encode(Utf8ToUtf16(label));
    if (!encoded || *encoded == label) return std::string(label);
    return "xn--" + *encoded;
}

}  // namespace nv
