// Wildcard masks of the advanced search: "*" any run of characters, "?" one
// character, "[...]" one character of a set (ranges "a-z", a leading "!"
// for the complement). ASCII letters match regardless of case, every other
// character exactly; characters are UTF-8 code points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"

namespace nv {

// "'%s' is an invalid mask at (%d)": the mask and the 1-based position of
// the character where it stops being one.
class EInvalidMask : public Exception {
public:
    EInvalidMask(std::string_view mask, int position);
    int Position() const { return FPosition; }

private:
    int FPosition;
};

class TWildcardMask {
public:
    // Raises EInvalidMask for a set that is never closed.
    explicit TWildcardMask(std::string_view mask);
    // Whether the whole text fits the mask.
    bool Matches(std::string_view text) const;

private:
    enum TKind : unsigned char { mkChar, mkAny, mkRun, mkSet };
    struct TRange {
        char32_t Low, High;
    };
    struct TStep {
        explicit TStep(TKind kind, char32_t c = 0) : Kind(kind), Char(c) {}
        TKind Kind;
        char32_t Char = 0;
        bool Negate = false;
        std::vector<TRange> Set;
    };
    bool StepMatches(const TStep& step, char32_t c) const;
    std::vector<TStep> FSteps;
};

// A text criterion of the advanced search. Empty: not applied. With "*" or
// "?": a wildcard mask over the whole text. Otherwise a case-insensitive
// substring test (both sides upper-cased by the locale). The mask is
// compiled in every case, so that a broken set is reported either way.
class TTextCriterion {
public:
    explicit TTextCriterion(std::string_view text);
    bool Applied() const { return !FUpper.empty(); }
    bool Matches(std::string_view value) const;

private:
    bool FWildcards = false;
    std::string FUpper;
    TWildcardMask FMask;
};

}  // namespace nv
