/*
 * Cuts a CSV text in two steps: SetText into records at the line breaks outside quotes,
 * SplitFields one record into fields. FLines holds views into FText, so records are valid only
 * while that text stays unchanged; FLineNumbers runs parallel to FLines.
 */
#include "exchange/core/CSVStringList.h"

#include "base/SecureMemory.h"

namespace nv {

namespace {
bool IsBlank(char c) {
    // Bytes of 128 and above never match, whether char is signed or not, so UTF-8 letters are not
    // trimmed.
    return c >= 1 && c <= 32;
}
}  // namespace

std::string_view CRLFOrLineFeed(std::string_view text) {
    if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos) return "\n";
    return "\r\n";
}

TCSVStringList::~TCSVStringList() {
    Clear();
}

void TCSVStringList::SetLineBreak(std::string_view lineBreak) {
    FLineBreak = lineBreak.empty() ? std::string("\r\n") : std::string(lineBreak);
}

void TCSVStringList::Clear() {
    FLines.clear();
    FLineNumbers.clear();
    SecureClear(FText);
}

void TCSVStringList::SetText(std::string text) {
    Clear();
    FText = std::move(text);
    const std::string_view s = FText;
    const std::string_view lineBreak = FLineBreak == "\r\n" ? CRLFOrLineFeed(s) : std::string_view(FLineBreak);
    // There is a first character because SetLineBreak replaces an empty line break by CR LF.
    const char first = lineBreak[0];
    size_t start = 0;
    int lineNumber = 1, startLineNumber = 1;
    bool inQuotes = false;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            // A doubled quote flips the state twice and so leaves it as it was.
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == first && s.compare(i, lineBreak.size(), lineBreak) == 0) {
            FLines.push_back(s.substr(start, i - start));
            FLineNumbers.push_back(startLineNumber);
            for (char b : lineBreak) lineNumber += b == '\n';
            i += lineBreak.size();
            start = i;
            startLineNumber = lineNumber;
            continue;
        }
        if (c == '\n') ++lineNumber;
        ++i;
    }
    if (start < s.size()) {
        FLines.push_back(s.substr(start));
        FLineNumbers.push_back(startLineNumber);
    }
}

void TCSVStringList::SplitFields(std::string_view line, char delimiter, char quote, bool strict,
                                 std::vector<std::string>& fields) {
    for (std::string& f : fields) SecureClear(f);
    fields.clear();
    const size_t n = line.size();
    size_t i = 0;
    auto skipBlanks = [&] {
        if (!strict)
            while (i < n && IsBlank(line[i])) ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string& value = fields.emplace_back();
        if (quote != '\0' && line[i] == quote) {
            ++i;
            while (i < n) {
                if (line[i] == quote) {
                    // The pair is tested before the closing quote: "a""b" gives a"b.
                    if (i + 1 < n && line[i + 1] == quote) {
                        value.push_back(quote);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value.push_back(line[i++]);
            }
        } else {
            const size_t start = i;
            while (i < n && line[i] != delimiter) ++i;
            size_t end = i;
            // Trims unquoted values only; blanks inside quotes belong to the value.
            if (!strict)
                while (end > start && IsBlank(line[end - 1])) --end;
            value.assign(line.substr(start, end - start));
        }
        skipBlanks();
        // Without a delimiter here the loop goes on with what follows the quote: "a"b,c gives a, b
        // and c.
        if (i < n && line[i] == delimiter) {
            // The loop ends behind a last delimiter, so the empty field after it is added here: a,
            // gives a and an empty field.
            if (i + 1 == n) fields.emplace_back();
            ++i;
            skipBlanks();
        }
    }
}

}  // namespace nv
