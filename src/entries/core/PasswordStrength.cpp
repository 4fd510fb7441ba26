/*
 * Rates a password in two ways and folds the results into one score. PasswordPool feeds
 * EstimateBruteForce, which yields seconds and bits; GetDictionaryCoverage looks for words at the
 * start, middle and end; EstimatePasswordQuality runs both and lets a high coverage override the
 * brute-force score and time. The overloads without a dictionary argument use
 * PasswordDictionary().
 */
#include "entries/core/PasswordStrength.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "entries/core/PasswordDictionary.h"

namespace nv {

// A class counts once, however many of its characters occur: "aB3" gives 26 + 26 + 10 = 62. An
// empty password gives 0.
int PasswordPool(std::u16string_view password) {
    unsigned classes = 0;
    for (char16_t c : password) {
        if (c >= u'0' && c <= u'9')
            classes |= 1;
        else if (c >= u'a' && c <= u'z')
            classes |= 2;
        else if (c >= u'A' && c <= u'Z')
            classes |= 4;
        else if (IsAsciiSymbol(c))
            classes |= 8;
        else
            classes |= 16;
    }
    int pool = 0;
    if (classes & 1) pool += 10;
    if (classes & 2) pool += 26;
    if (classes & 4) pool += 26;
    if (classes & 8) pool += 32;
    if (classes & 16) pool += 128;
    return pool;
}

void EstimateBruteForce(std::u16string_view password, double& seconds, double& bits) {
    seconds = 0;
    bits = 0;
    // Keeps log2 away from a pool of 0; a password that is not empty has a pool of at least 10.
    if (password.empty()) return;
    const int pool = PasswordPool(password);
    const double length = static_cast<double>(password.size());
    // Eight lower-case letters give 8 * log2(26), about 37.6 bits, and 26^8 / 3e9, about 70
    // seconds.
    bits = length * static_cast<double>(std::log2(static_cast<float>(pool)));
    // The power in 32-bit float: beyond its range the time is infinite.
    const float power = std::pow(static_cast<float>(pool), static_cast<float>(password.size()));
    seconds = std::isinf(power) || power > FLT_MAX ? INFINITY : static_cast<double>(power) / kGuessesPerSecond;
}

double GetDictionaryCoverage(std::u16string_view password, const TPasswordDictionary& dictionary) {
    const size_t n = password.size();
    // Up to three units count as fully covered, with or without a dictionary, so a password of one
    // to three units scores 10.
    if (n <= 3) return 100;
    // The nested loops below grow with the square of the length, and this bounds them.
    if (n > 80 || !dictionary.Available()) return 0;
    // Prefix and suffix hits once per length; the middle part's hash grows one
    // code unit at a time, so no part string is built.
    std::vector<size_t> prefix(n + 1, 0), suffix(n + 1, 0);
    uint32_t h = 0;
    for (size_t len = 1; len <= n; ++len) {
        h = DictionaryHashStep(h, password[len - 1]);
        if (len >= 3 && dictionary.ContainsHash(static_cast<int32_t>(h))) prefix[len] = len;
    }
    for (size_t len = 3; len <= n; ++len)
        if (dictionary.IsDictionaryWord(password.substr(n - len))) suffix[len] = len;
    size_t best = 0;
    // The prefix ends just before i and the suffix starts just after j, so no unit counts twice. A
    // middle part that is no word adds 0 and acts as a gap: if only "cat" and "dogs" are words,
    // "catXdogs" reaches 3 + 0 + 4 = 7 of 8, or 87.5 percent. A word filling the whole password is
    // found as the middle part.
    for (size_t i = 0; i < n; ++i) {
        uint32_t mh = 0;
        for (size_t j = i; j < n; ++j) {
            mh = DictionaryHashStep(mh, password[j]);
            const size_t midLen = j - i + 1;
            const size_t mid = midLen >= 3 && dictionary.ContainsHash(static_cast<int32_t>(mh)) ? midLen : 0;
            const size_t sum = prefix[i] + mid + suffix[n - 1 - j];
            if (sum > best) best = sum;
        }
    }
    return static_cast<double>(best) / static_cast<double>(n) * 100;
}

double GetDictionaryCoverage(std::u16string_view password) {
    return GetDictionaryCoverage(password, PasswordDictionary());
}

int EstimatePasswordQuality(std::u16string_view password, double& seconds, double& bits, double& coverage,
                            const TPasswordDictionary& dictionary) {
    EstimateBruteForce(password, seconds, bits);
    coverage = GetDictionaryCoverage(password, dictionary);
    if (password.empty()) return 0;
    // Exactly 80 still scores by bits. A coverage of 87.5 gives 0.125 + 0.1 = 0.225 seconds, while
    // bits keeps its brute-force value.
    if (coverage > 80) {
        seconds = (100 - coverage) / 100 + 0.1;
        return 10;
    }
    return static_cast<int>(std::nearbyint(bits));  // default rounding: halves to even
}

int EstimatePasswordQuality(std::u16string_view password, double& seconds, double& bits, double& coverage) {
    return EstimatePasswordQuality(password, seconds, bits, coverage, PasswordDictionary());
}

void GetQualityColors(int score, uint32_t& fromColor, uint32_t& toColor) {
    static const struct {
        int Low, High;
        uint32_t From, To;
    } bands[] = {
        {0, 10, 0xFF0000, 0xFF8080},  {11, 20, 0xFF8080, 0xFAB005}, {21, 35, 0xFAB005, 0xFEF101},
        {36, 50, 0xFEF101, 0xCAFE83}, {51, 70, 0xCAFE83, 0x009900}, {71, 100, 0x009900, 0x6666FF},
    };
    for (const auto& b : bands)
        if (score >= b.Low && score <= b.High) {
            fromColor = b.From;
            toColor = b.To;
            return;
        }
    // Scores outside 0..100 end here: 20 units from a pool of 94 already give about 131.
    fromColor = 0x6666FF;
    toColor = 0x000066;
}

}  // namespace nv
