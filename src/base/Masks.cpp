/*
 * Matches a text against a mask in two steps: the mask is compiled into tokens, then the text,
 * decoded into code points, is walked against them. Mask characters are folded to lower case once,
 * while compiling, and text characters as they are compared. A star starts out empty and takes in
 * characters only when what follows it does not fit.
 */
#include "base/Masks.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Utf8.h"

namespace nv {

namespace {

char32_t Fold(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

struct TMaskToken {
    enum Kind { Literal, AnyOne, AnyRun, Set } kind;
    explicit TMaskToken(Kind k, char32_t c = 0) : kind(k), ch(c) {}
    char32_t ch;
    bool negate = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    // ch and the ranges must already be folded, as only c is folded here. "[]" has no ranges and
    // fits nothing; "[!]" fits any one character. AnyRun ends in the default because MatchesMask
    // handles it first.
    bool Fits(char32_t c) const {
        switch (kind) {
            case Literal:
                return Fold(c) == ch;
            case AnyOne:
                return true;
            case Set: {
                bool in = false;
                for (const auto& [lo, hi] : ranges)
                    if (Fold(c) >= lo && Fold(c) <= hi) in = true;
                return in != negate;
            }
            default:
                return false;
        }
    }
};

// False for an unclosed set.
bool Compile(std::string_view mask, std::vector<TMaskToken>& tokens) {
    size_t pos = 0;
    while (pos < mask.size()) {
        const char32_t c = NextCodePoint(mask, pos);
        if (c == '*') {
            if (tokens.empty() || tokens.back().kind != TMaskToken::AnyRun) tokens.emplace_back(TMaskToken::AnyRun);
        } else if (c == '?') {
            tokens.emplace_back(TMaskToken::AnyOne);
        } else if (c == '[') {
            TMaskToken set(TMaskToken::Set);
            bool closed = false, first = true;
            while (pos < mask.size()) {
                char32_t lo = NextCodePoint(mask, pos);
                if (lo == ']') {
                    closed = true;
                    break;
                }
                if (first && lo == '!') {
                    set.negate = true;
                    first = false;
                    continue;
                }
                first = false;
                char32_t hi = lo;
                // Looks ahead on a copy of pos, so a "-" that forms no range is read again as a
                // member: "[a-]" holds "a" and "-".
                size_t look = pos;
                if (look < mask.size() && NextCodePoint(mask, look) == '-' && look < mask.size()) {
                    size_t after = look;
                    const char32_t end = NextCodePoint(mask, after);
                    if (end != ']') {
                        hi = end;
                        pos = after;
                    }
                }
                lo = Fold(lo);
                hi = Fold(hi);
                // Folding can turn the ends round: "[Z-a]" becomes z to a and is swapped to a to
                // z.
                if (lo > hi) std::swap(lo, hi);
                set.ranges.emplace_back(lo, hi);
            }
            if (!closed) return false;
            tokens.push_back(std::move(set));
        } else {
            tokens.emplace_back(TMaskToken::Literal, Fold(c));
        }
    }
    return true;
}

}  // namespace

bool MatchesMask(std::string_view text, std::string_view mask) {
    std::vector<TMaskToken> tokens;
    if (!Compile(mask, tokens)) return false;
    std::u32string chars;
    for (size_t pos = 0; pos < text.size();) chars += NextCodePoint(text, pos);

    // Greedy match that returns to the last "*" on a mismatch: linear in
    // mask times text, never exponential.
    size_t t = 0, m = 0;
    // With "a*bd" on "abcbd" the star first takes nothing: "b" fits but "d" meets "c", so the star
    // takes one character more and matching resumes behind it, until the second "b" and the "d"
    // fit.
    size_t starToken = std::u32string::npos, starText = 0;
    while (t < chars.size()) {
        if (m < tokens.size() && tokens[m].kind == TMaskToken::AnyRun) {
            starToken = m++;
            starText = t;
        } else if (m < tokens.size() && tokens[m].Fits(chars[t])) {
            ++m;
            ++t;
        } else if (starToken != std::u32string::npos) {
            m = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (m < tokens.size() && tokens[m].kind == TMaskToken::AnyRun) ++m;
    // The text is used up, so only stars, which may be empty, can be left over.
    return m == tokens.size();
}

}  // namespace nv
