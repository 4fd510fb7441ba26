/*
 * Compiles a mask once into a list of steps and then walks each text along that list. Mask and
 * text both pass through Decode and FoldAscii first, so the two sides are compared as upper-cased
 * code points. TTextCriterion sits on top and chooses between this walk and a plain substring
 * search.
 */
#include "entries/core/WildcardMask.h"

#include "base/StrUtils.h"

namespace nv {

namespace {

// Decodes one UTF-8 code point at pos (a stray byte stands for itself).
char32_t NextChar(std::string_view s, size_t& pos) {
    const auto b = static_cast<unsigned char>(s[pos++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The shift fits the bit mask to the sequence length: for C3 BC extra is 1, C3 & 1F gives 3,
    // and 3 << 6 | 3C gives FC, the letter ü.
    char32_t c = b & (0x3F >> extra);
    if (extra == 0) return b;
    for (; extra > 0 && pos < s.size(); --extra) {
        const auto n = static_cast<unsigned char>(s[pos]);
        // A sequence cut short ends here without consuming the byte, which then starts the next
        // character.
        if ((n & 0xC0) != 0x80) break;
        c = (c << 6) | (n & 0x3F);
        ++pos;
    }
    return c;
}

char32_t FoldAscii(char32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) out.push_back(NextChar(s, pos));
    return out;
}

}  // namespace

EInvalidMask::EInvalidMask(std::string_view mask, int position)
    : Exception("'" + std::string(mask) + "' is an invalid mask at (" + std::to_string(position) + ")"),
      FPosition(position) {}

TWildcardMask::TWildcardMask(std::string_view mask) {
    const std::vector<char32_t> chars = Decode(mask);
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '*') {
            // Runs in a row count as one: "**" leaves a single step.
            if (FSteps.empty() || FSteps.back().Kind != mkRun) FSteps.emplace_back(mkRun);
        } else if (c == '?') {
            FSteps.emplace_back(mkAny);
        } else if (c == '[') {
            const size_t open = i;
            TStep step(mkSet);
            ++i;
            if (i < chars.size() && chars[i] == '!') {
                step.Negate = true;
                ++i;
            }
            bool closed = false;
            for (; i < chars.size(); ++i) {
                if (chars[i] == ']') {
                    closed = true;
                    break;
                }
                char32_t low = FoldAscii(chars[i]), high = low;
                // A "-" right before the closing bracket stands for itself: "[a-]" holds A and the
                // hyphen.
                if (i + 2 < chars.size() && chars[i + 1] == '-' && chars[i + 2] != ']') {
                    high = FoldAscii(chars[i + 2]);
                    i += 2;
                }
                // "[9-0]" means the same as "[0-9]".
                if (high < low) std::swap(low, high);
                step.Set.push_back({low, high});
            }
            if (!closed) throw EInvalidMask(mask, static_cast<int>(open) + 1);
            FSteps.push_back(std::move(step));
        } else {
            FSteps.emplace_back(mkChar, FoldAscii(c));
        }
    }
}

bool TWildcardMask::StepMatches(const TStep& step, char32_t c) const {
    switch (step.Kind) {
        case mkChar: return step.Char == c;
        case mkAny: return true;
        case mkSet: {
            // An empty set lets nothing through, its complement any character.
            bool in = false;
            for (const TRange& r : step.Set) in = in || (c >= r.Low && c <= r.High);
            return in != step.Negate;
        }
        case mkRun: break;
    }
    return false;
}

bool TWildcardMask::Matches(std::string_view text) const {
    std::vector<char32_t> chars = Decode(text);
    for (char32_t& c : chars) c = FoldAscii(c);
    // Greedy walk with one back-track point: the latest "*".
    size_t t = 0, s = 0, starStep = SIZE_MAX, starText = 0;
    while (t < chars.size()) {
        if (s < FSteps.size() && FSteps[s].Kind == mkRun) {
            starStep = s++;
            starText = t;
        } else if (s < FSteps.size() && StepMatches(FSteps[s], chars[t])) {
            ++s;
            ++t;
        } else if (starStep != SIZE_MAX) {
            // The latest run takes one more character and the steps after it start over. With
            // "a*bc" and "abbc" the first b is not followed by c, so the run takes it and the
            // second b fits. Earlier runs need no retry, as the latest one can take whatever they
            // would.
            s = starStep + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (s < FSteps.size() && FSteps[s].Kind == mkRun) ++s;
    // Steps left over, other than runs, mean that the text was too short.
    return s == FSteps.size();
}

// A bracket alone does not switch to the mask: "[ab]" is searched for as plain text.
TTextCriterion::TTextCriterion(std::string_view text)
    : FWildcards(text.find_first_of("*?") != std::string_view::npos), FUpper(AnsiUpperCase(text)), FMask(text) {}

bool TTextCriterion::Matches(std::string_view value) const {
    if (!Applied()) return true;
    if (FWildcards) return FMask.Matches(value);
    if (value.size() < FUpper.size()) return false;
    return AnsiUpperCase(value).find(FUpper) != std::string::npos;
}

}  // namespace nv
