// A CSV text as records: the text split at a line break that stands outside
// quotes, so a quoted field keeps its line breaks. Also the splitting of one
// record into fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv {

// The records' line break of a text read as CR LF lines: a line feed when
// the text has line feeds and no CR LF (a file saved with Unix line ends),
// else CR LF, so that a lone line feed inside a CR LF record stays in it.
std::string_view CRLFOrLineFeed(std::string_view text);

class TCSVStringList {
public:
    TCSVStringList() = default;
    ~TCSVStringList();
    TCSVStringList(const TCSVStringList&) = delete;
    TCSVStringList& operator=(const TCSVStringList&) = delete;

    // CR LF by default; an empty line break is taken as CR LF. With CR LF, a
    // text that holds line feeds but no CR LF is split at its line feeds.
    void SetLineBreak(std::string_view lineBreak);
    const std::string& LineBreak() const { return FLineBreak; }

    // Replaces the records by those of the text (the list keeps the text and
    // zero-fills it when it changes or goes). A text ending in a line break
    // has no empty last record; two line breaks in a row give an empty one.
    void SetText(std::string text);
    void Clear();

    int Count() const { return static_cast<int>(FLines.size()); }
    // The record, quotes included, line break excluded.
    std::string_view Line(int index) const { return FLines[static_cast<size_t>(index)]; }
    // The 1-based line of the text the record starts on.
    int LineNumber(int index) const { return FLineNumbers[static_cast<size_t>(index)]; }

    // Splits a record into fields: a field that starts with the quote
    // character runs to the closing quote (two quotes stand for one, an
    // unclosed quote takes the rest); any other field runs to the next
    // delimiter. A record ending in the delimiter ends with an empty field;
    // an empty record has none; text right behind a closing quote is a field
    // of its own. Not strict, blanks (codes 1 to 32) before and after a
    // field are dropped; they never split a value. quote '\0': no quoting.
    static void SplitFields(std::string_view line, char delimiter, char quote, bool strict,
                            std::vector<std::string>& fields);

private:
    std::string FLineBreak = "\r\n";
    std::string FText;
    std::vector<std::string_view> FLines;
    std::vector<int> FLineNumbers;
};

}  // namespace nv
