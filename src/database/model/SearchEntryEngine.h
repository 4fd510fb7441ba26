// The quick-search query language of the main window, the top bar and the
// browser channel: words and quoted phrases joined by AND (or a blank), OR
// and NOT, and the prefixes date:, edate:, size: and type: with the
// comparisons <, > and "..". The engine parses a query once into terms and
// then tells, entry by entry, whether an entry or folder matches. It walks
// nothing itself, holds no entry and never raises: a query without terms
// matches nothing, a term that cannot be evaluated is false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace nv {

class TInfo2Item;
class TSearchIndex;

// The date format values are read in when the caller gives none.
inline constexpr std::string_view kProgramDateFormat = "dd.mm.yyyy";

class TSearchEntryEngine {
public:
    enum TQOperator : uint8_t { qoAND = 0, qoOR = 1, qoNOT = 2 };
    enum TQRelation : uint8_t { qrContain = 0, qrLess = 1, qrGreater = 2, qrIn = 3 };
    enum TQType : uint8_t { qtText = 0, qtCDate = 1, qtEDate = 2, qtSize = 3, qtType = 4 };

    struct TQTerm {
        TQOperator FQOperator = qoAND;
        TQRelation FQRelation = qrContain;
        TQType FQType = qtText;
        std::string FData1;  // the value; for qrIn the lower bound
        std::string FData2;  // the upper bound of qrIn, else empty

    private:
        friend class TSearchEntryEngine;
        // The values as the term compares them, worked out once per query.
        std::string FUpper;
        bool FAsciiUpper = true;  // FUpper is all ASCII
        std::optional<double> FLow, FHigh;
    };

    // userDateFormat: the user's short date format (FormatDateTime tokens),
    // tried first for date values; then the program's own format, then a
    // plain number of days.
    explicit TSearchEntryEngine(std::string_view query = {}, std::string_view userDateFormat = kProgramDateFormat);

    // Replaces the terms by those of the query.
    void Parse(std::string_view query);
    bool IsMatch(const TInfo2Item& entry) const;
    // The user names, addresses and comments are read from the index where
    // it holds an up-to-date row (the results stay the same); null for none.
    void UseIndex(const TSearchIndex* index) { FIndex = index; }

    const std::vector<TQTerm>& Terms() const { return FQTerms; }

private:
    class TEntryTexts;
    void AddTerm(std::string_view token, TQOperator op);
    void Prepare(TQTerm& term) const;
    // nullopt when the term cannot be evaluated (false even under NOT).
    std::optional<bool> Evaluate(const TQTerm& term, TEntryTexts& texts) const;
    bool Value(const TQTerm& term, TEntryTexts& texts) const;

    std::vector<TQTerm> FQTerms;
    const TSearchIndex* FIndex = nullptr;
    bool FHasTextTerm = false;
    std::string FUserDateFormat;
};

}  // namespace nv
