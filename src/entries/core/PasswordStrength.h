// The strength estimate every password field shows: a brute-force crack time
// and bit count from the character classes present, the share of the password
// covered by dictionary words, and one score folded from them. Lengths are
// UTF-16 code units. Plain functions over the program's dictionary.
#pragma once

#include <cstdint>
#include <string_view>

namespace nv {

class TPasswordDictionary;

// 3,000,000,000 guesses per second.
inline constexpr double kGuessesPerSecond = 3e9;

// The pool (sum of the classes' sizes: digits 10, lower 26, upper 26, ASCII
// symbols 32, anything else 128) of the classes present.
// The printable ASCII characters that are neither letters nor digits.
constexpr bool IsAsciiSymbol(char32_t c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}
int PasswordPool(std::u16string_view password);
// Seconds may be +infinity (pool^length beyond the 32-bit float range).
void EstimateBruteForce(std::u16string_view password, double& seconds, double& bits);
// Percentage 0..100 of the password covered by up to three dictionary words.
double GetDictionaryCoverage(std::u16string_view password, const TPasswordDictionary& dictionary);
double GetDictionaryCoverage(std::u16string_view password);
// The score: the bits rounded half to even, or 10 when the coverage is above 80.
int EstimatePasswordQuality(std::u16string_view password, double& seconds, double& bits, double& coverage,
                            const TPasswordDictionary& dictionary);
int EstimatePasswordQuality(std::u16string_view password, double& seconds, double& bits, double& coverage);

// 24-bit RGB (0xRRGGBB) of the score's band.
void GetQualityColors(int score, uint32_t& fromColor, uint32_t& toColor);

}  // namespace nv
