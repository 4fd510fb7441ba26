#include "database/model/SearchEntryEngine.h"

#include <charconv>
#include <cmath>

#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"

namespace nv {

namespace {
// The English type names by entry type code ("Banking" is the EC card), and
// the folder's, upper-cased: the type: prefix is never translated.
constexpr std::string_view kUpperTypeNames[] = {"PASSWORD", "CREDITCARD",    "LICENSE",  "IDENTITY",
                                                "INFORMATION", "BANKING", "ENCRYPTEDFILE", "DOCUMENT",
                                                "RDP",      "PUTTY",      "TEAMVIEWER"};
constexpr std::string_view kUpperFolderName = "FOLDER";

// Decimal digits with an optional sign, nothing else.
std::optional<double> ToSize(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty() || s[0] == '+') return std::nullopt;
    int32_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// A plain number of days: digits with an optional sign, decimal separator
// and exponent; no "inf" or "nan".
std::optional<double> ToDays(std::string_view s) {
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == 'e' || c == 'E'))
            return std::nullopt;
    double v;
    if (!TryStrToFloatAny(s, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

// The entry's searched texts, decrypted and upper-cased when first asked
// for, within one IsMatch call only; wiped afterwards. They live in buffers
// of the thread that keep their capacity, so that a walk over many entries
// allocates nothing per entry.
class TSearchEntryEngine::TEntryTexts {
public:
    // The plain texts come first: a match there spares the decryption.
    enum TText { tID, tCategory, tTags, tLogin, tURL, tComment, tInfoText, tCount };

    explicit TEntryTexts(const TInfo2Item& entry) : FEntry(entry), FTexts(Buffers()) {}
    ~TEntryTexts() {
        for (int i = 0; i < tCount; ++i)
            if (FDone & (1u << i)) {
                SecureZero(FTexts[i].data(), FTexts[i].size());
                FTexts[i].clear();
            }
    }
    TEntryTexts(const TEntryTexts&) = delete;
    TEntryTexts& operator=(const TEntryTexts&) = delete;

    const TInfo2Item& Entry() const { return FEntry; }

    bool Contains(TText which, std::string_view upperValue) {
        if (!(FDone & (1u << which))) {
            FDone |= 1u << which;
            Fold(which, FTexts[which]);
        }
        return std::string_view(FTexts[which]).find(upperValue) != std::string_view::npos;
    }

private:
    static TSecureString* Buffers() {
        thread_local TSecureString buffers[tCount];
        return buffers;
    }

    void Fold(TText which, TSecureString& text) const {
        switch (which) {
            case tID: text.assign(FEntry.ID); break;
            case tCategory: text.assign(FEntry.Category); break;
            case tTags: text.assign(FEntry.Tags()); break;
            case tLogin: DecryptStringInto(FEntry.Login(), text); break;
            case tURL: DecryptStringInto(FEntry.URL(), text); break;
            case tComment: DecryptStringInto(FEntry.Comment(), text); break;
            case tInfoText: {
                std::string plain = FEntry.Fields[0].GetValue();
                text.assign(plain);
                SecureClear(plain);
                break;
            }
            case tCount: break;
        }
        if (AsciiUpperCaseInPlace(text.data(), text.size())) return;
        std::string upper = AnsiUpperCase(text);
        text.assign(upper);
        SecureClear(upper);
    }

    const TInfo2Item& FEntry;
    TSecureString* FTexts;
    unsigned FDone = 0;
};

TSearchEntryEngine::TSearchEntryEngine(std::string_view query, std::string_view userDateFormat)
    : FUserDateFormat(userDateFormat) {
    if (!query.empty()) Parse(query);
}

void TSearchEntryEngine::Parse(std::string_view query) {
    FQTerms.clear();
    FHasTextTerm = false;
    TQOperator op = qoAND;
    bool pending = false;
    std::string token;
    const auto endToken = [&] {
        const std::string t = Trim(token);
        token.clear();
        if (t.empty()) return;
        if (!pending) op = qoAND;
        // Case-sensitive: "or", "and" and "not" are plain words.
        if (t == "OR" || t == "NOT" || t == "AND") {
            op = t == "OR" ? qoOR : t == "NOT" ? qoNOT : qoAND;
            pending = true;
            return;
        }
        AddTerm(t, op);
        pending = false;
    };
    // Quotes only group: they are dropped, and there is no escape.
    bool quoted = false;
    for (char c : query) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ' ' && !quoted)
            endToken();
        else
            token += c;
    }
    endToken();
}

void TSearchEntryEngine::AddTerm(std::string_view token, TQOperator op) {
    TQTerm term;
    term.FQOperator = op;
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) {
        term.FData1 = std::string(token);
    } else {
        const std::string prefix = Trim(token.substr(0, colon));
        if (SameText(prefix, "date"))
            term.FQType = qtCDate;
        else if (SameText(prefix, "edate"))
            term.FQType = qtEDate;
        else if (SameText(prefix, "size"))
            term.FQType = qtSize;
        else if (SameText(prefix, "type"))
            term.FQType = qtType;
        // Any other prefix is dropped: "https://x" searches for "//x".
        const std::string value = Trim(token.substr(colon + 1));
        term.FData1 = value;
        // Each test overrides the one before.
        if (const size_t p = value.find('<'); p != std::string::npos) {
            term.FQRelation = qrLess;
            term.FData1 = Trim(std::string_view(value).substr(p + 1));
        }
        if (const size_t p = value.find('>'); p != std::string::npos) {
            term.FQRelation = qrGreater;
            term.FData1 = Trim(std::string_view(value).substr(p + 1));
        }
        if (const size_t p = value.find(".."); p != std::string::npos) {
            term.FQRelation = qrIn;
            term.FData1 = Trim(std::string_view(value).substr(0, p));
            term.FData2 = Trim(std::string_view(value).substr(p + 2));
        }
    }
    Prepare(term);
    FHasTextTerm = FHasTextTerm || term.FQType == qtText;
    FQTerms.push_back(std::move(term));
}

// The conversions have no side effect and read nothing of the entry, so they
// run once per query rather than once per entry.
void TSearchEntryEngine::Prepare(TQTerm& term) const {
    const auto toDate = [this](const std::string& s) -> std::optional<double> {
        TDateTime dt;
        if (!FUserDateFormat.empty() && TryStrToDateTime(s, FUserDateFormat, dt)) return dt;
        if (TryStrToDateTime(s, kProgramDateFormat, dt)) return dt;
        return ToDays(s);
    };
    switch (term.FQType) {
        case qtText:
        case qtType:
            term.FUpper = AnsiUpperCase(term.FData1);
            break;
        case qtCDate:
        case qtEDate:
            term.FLow = toDate(term.FData1);
            if (term.FQRelation == qrIn) term.FHigh = toDate(term.FData2);
            break;
        case qtSize:
            term.FLow = ToSize(term.FData1);
            if (term.FQRelation == qrIn) term.FHigh = ToSize(term.FData2);
            break;
    }
}

std::optional<bool> TSearchEntryEngine::Evaluate(const TQTerm& term, TEntryTexts& texts) const {
    const TInfo2Item& e = texts.Entry();
    const auto compare = [&term](double v) -> std::optional<bool> {
        switch (term.FQRelation) {
            case qrContain: return false;
            case qrLess: return term.FLow ? std::optional<bool>(v < *term.FLow) : std::nullopt;
            case qrGreater: return term.FLow ? std::optional<bool>(v > *term.FLow) : std::nullopt;
            case qrIn:
                if (!term.FLow || !term.FHigh) return std::nullopt;
                return *term.FLow <= v && v <= *term.FHigh;
        }
        return std::nullopt;
    };
    switch (term.FQType) {
        case qtText: {
            const std::string& v = term.FUpper;
            if (v.empty()) return false;
            using T = TEntryTexts;
            if (!e.IsGroup() && e.InfoClass() == icInformation) {
                if (texts.Contains(T::tID, v) || texts.Contains(T::tCategory, v)) return true;
                if (e.Fields.Count() == 0) return std::nullopt;
                return texts.Contains(T::tInfoText, v);
            }
            for (T::TText t : {T::tID, T::tCategory, T::tTags, T::tLogin, T::tURL, T::tComment})
                if (texts.Contains(t, v)) return true;
            return false;
        }
        case qtCDate: return compare(e.CDate());
        case qtEDate: return compare(e.EDate);
        case qtSize: return compare(e.Attachments().TotalSize());
        case qtType: {
            if (term.FUpper.empty()) return false;
            if (e.IsGroup()) return kUpperFolderName.find(term.FUpper) != std::string_view::npos;
            const int type = e.InfoClass();
            if (type < 0 || type >= static_cast<int>(std::size(kUpperTypeNames))) return std::nullopt;
            return kUpperTypeNames[type].find(term.FUpper) != std::string_view::npos;
        }
    }
    return std::nullopt;
}

bool TSearchEntryEngine::Value(const TQTerm& term, TEntryTexts& texts) const {
    const std::optional<bool> r = Evaluate(term, texts);
    if (!r) return false;
    return term.FQOperator == qoNOT ? !*r : *r;
}

// AND and NOT bind tighter than OR; each OR starts a group of the terms up to
// the next OR. Terms have no side effects, so a decided group is not
// evaluated further.
bool TSearchEntryEngine::IsMatch(const TInfo2Item& entry) const {
    if (FQTerms.empty()) return false;
    TEntryTexts texts(entry);
    // The protected texts lie apart from the entry: asking for all of them
    // at once overlaps the waits for memory.
    if (FHasTextTerm && !entry.IsGroup())
        for (const std::string_view t : {entry.Login(), entry.URL(), entry.Comment()})
            if (!t.empty()) {
                __builtin_prefetch(t.data());
                __builtin_prefetch(t.data() + t.size() - 1);
            }
    bool result = false;
    size_t i = 0;
    while (i < FQTerms.size()) {
        // The first group starts at the first term, whatever its operator.
        bool group = !result && Value(FQTerms[i], texts);
        for (++i; i < FQTerms.size() && FQTerms[i].FQOperator != qoOR; ++i)
            if (group) group = Value(FQTerms[i], texts);
        result = result || group;
    }
    return result;
}

}  // namespace nv
