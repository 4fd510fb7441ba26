#include "database/model/SearchEntryEngine.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "database/model/SearchIndex.h"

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

bool IsAscii(std::string_view s) {
    uint64_t any = 0;
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        any |= w;
    }
    for (; i < s.size(); ++i) any |= static_cast<unsigned char>(s[i]);
    return (any & 0x8080808080808080ull) == 0;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// upper (not empty, upper-cased ASCII) in the ASCII text, its case ignored:
// the same as a search in the upper-cased text, without making it.
bool AsciiFind(std::string_view text, std::string_view upper) {
    const size_t n = upper.size();
    if (n > text.size()) return false;
    const char first = upper[0];
    const char firstLower = first >= 'A' && first <= 'Z' ? static_cast<char>(first + 32) : first;
    const char* const last = text.data() + (text.size() - n);
    for (const char* p = text.data(); p <= last; ++p) {
        if (*p != first && *p != firstLower) continue;
        size_t k = 1;
        while (k < n && AsciiUpper(p[k]) == upper[k]) ++k;
        if (k == n) return true;
    }
    return false;
}

// upper (not empty) in the folded text. Sixteen places at a time are tested
// for the first and the last byte of upper; only where both agree are the
// bytes between compared.
bool FoldedFind(std::string_view folded, std::string_view upper) {
    const size_t n = upper.size();
    if (n > folded.size()) return false;
    const char* const s = folded.data();
    if (n == 1) return std::memchr(s, upper[0], folded.size()) != nullptr;
    const size_t starts = folded.size() - n + 1;
    const char* const middle = upper.data() + 1;
    const size_t middleSize = n - 2;
    using TBytes16 = uint8_t __attribute__((vector_size(16)));
    TBytes16 first = {}, last = {};
    first += static_cast<uint8_t>(upper[0]);
    last += static_cast<uint8_t>(upper[n - 1]);
    size_t i = 0;
    for (; i + 16 <= starts; i += 16) {
        TBytes16 a, b;
        std::memcpy(&a, s + i, 16);
        std::memcpy(&b, s + i + n - 1, 16);
        const auto both = (a == first) & (b == last);
        uint64_t half[2];
        std::memcpy(half, &both, 16);
        // One bit per place where both agree.
        for (int h = 0; h < 2; ++h)
            for (uint64_t m = half[h] & 0x0101010101010101ull; m; m &= m - 1) {
                const size_t at = i + static_cast<size_t>(h * 8 + __builtin_ctzll(m) / 8);
                if (std::memcmp(s + at + 1, middle, middleSize) == 0) return true;
            }
    }
    for (; i < starts; ++i)
        if (s[i] == upper[0] && s[i + n - 1] == upper[n - 1] && std::memcmp(s + i + 1, middle, middleSize) == 0)
            return true;
    return false;
}
}  // namespace

// The entry's searched texts, within one IsMatch call only. Plain ASCII
// texts are compared where they are; the others are decrypted and
// upper-cased when first asked for, unless the index holds them, in buffers
// of the thread that keep their capacity (a walk over many entries
// allocates nothing per entry) and are wiped afterwards.
class TSearchEntryEngine::TEntryTexts {
public:
    // The plain texts come first: a match there spares the decryption.
    enum TText { tID, tCategory, tTags, tLogin, tURL, tComment, tInfoText, tCount };

    TEntryTexts(const TInfo2Item& entry, const TSearchIndex* index) : FEntry(entry), FIndex(index) {}
    ~TEntryTexts() {
        for (int i = 0; i < tCount; ++i)
            if (FDone & (1u << i)) {
                SecureZero(FBuffers[i].data(), FBuffers[i].size());
                FBuffers[i].clear();
            }
    }
    TEntryTexts(const TEntryTexts&) = delete;
    TEntryTexts& operator=(const TEntryTexts&) = delete;

    const TInfo2Item& Entry() const { return FEntry; }

    bool Contains(TText which, const TQTerm& term) {
        const unsigned bit = 1u << which;
        if (which <= tTags && !(FDone & bit)) {
            const std::string_view plain = Plain(which);
            if (FAscii & bit) return term.FAsciiUpper && AsciiFind(plain, term.FUpper);
            if (!(FNotAscii & bit)) {
                if (IsAscii(plain)) {
                    FAscii |= bit;
                    return term.FAsciiUpper && AsciiFind(plain, term.FUpper);
                }
                FNotAscii |= bit;
            }
        }
        if (!FBuffers) FBuffers = Buffers();
        TSecureString& text = FBuffers[which];
        if (!(FDone & bit)) {
            FDone |= bit;
            Fold(which, text);
        }
        return FoldedFind(text, term.FUpper);
    }

    // The folded user name, address and comment from the index, or nullopt.
    const std::optional<std::string_view>& Indexed() {
        if (!FLooked) {
            FLooked = true;
            if (FIndex) FIndexed = FIndex->Texts(FEntry);
        }
        return FIndexed;
    }

private:
    static TSecureString* Buffers() {
        thread_local TSecureString buffers[tCount];
        return buffers;
    }

    std::string_view Plain(TText which) const {
        switch (which) {
            case tID: return FEntry.ID;
            case tCategory: return FEntry.Category;
            default: return FEntry.Tags();
        }
    }

    void Fold(TText which, TSecureString& text) const {
        switch (which) {
            case tID:
            case tCategory:
            case tTags: text.assign(Plain(which)); break;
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
        FoldSearchText(text);
    }

    const TInfo2Item& FEntry;
    const TSearchIndex* FIndex;
    TSecureString* FBuffers = nullptr;  // the thread's, once one is needed
    std::optional<std::string_view> FIndexed;
    bool FLooked = false;
    unsigned FDone = 0;      // folded into its buffer
    unsigned FAscii = 0;     // plain and all ASCII
    unsigned FNotAscii = 0;  // plain with other characters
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
            term.FAsciiUpper = IsAscii(term.FUpper);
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
            if (term.FUpper.empty()) return false;
            using T = TEntryTexts;
            if (!e.IsGroup() && e.InfoClass() == icInformation) {
                if (texts.Contains(T::tID, term) || texts.Contains(T::tCategory, term)) return true;
                if (e.Fields.Count() == 0) return std::nullopt;
                return texts.Contains(T::tInfoText, term);
            }
            for (T::TText t : {T::tID, T::tCategory, T::tTags})
                if (texts.Contains(t, term)) return true;
            if (const std::optional<std::string_view>& joined = texts.Indexed()) return FoldedFind(*joined, term.FUpper);
            for (T::TText t : {T::tLogin, T::tURL, T::tComment})
                if (texts.Contains(t, term)) return true;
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
    TEntryTexts texts(entry, FIndex);
    // The protected texts lie apart from the entry: asking for all of them
    // at once overlaps the waits for memory.
    if (FHasTextTerm && !FIndex && !entry.IsGroup())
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
