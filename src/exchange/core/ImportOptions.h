// How an import reads its source.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace nv {

class IImportPrompt;

// The column mapping of the CSV sources that take their layout from the user.
struct TCsvMapping {
    char Delimiter = ';';
    char QuoteChar = '"';  // '\0': no text qualifier
    bool FirstLineHasNames = false;
    // Source column of each target value (description, importance, password,
    // last modified, expiry date, user name, URL, comments, category, tags,
    // author); -1: not assigned.
    std::array<int, 11> Columns{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The importance texts of the user's language that give high (0) and
    // low (2); any other text gives medium (1). Case is ignored.
    std::string HighText = "High";
    std::string LowText = "Low";
};

struct TImportOptions {
    // The source's text encoding: empty reads a byte-order mark (UTF-8,
    // UTF-16 LE or BE), else UTF-8 when the bytes are valid UTF-8, else
    // Windows-1252. "UTF-8", "UTF-16LE", "UTF-16BE", "CP1252" or any name
    // iconv knows fix it.
    std::string CodePage;
    // Bytes that are not valid in the encoding fail the import instead of
    // being read as Windows-1252 (or replaced).
    bool StrictEncoding = false;
    // The CSV sources whose layout the user sets: only the delimiter outside
    // quotes separates fields, blanks are kept; off, blanks around unquoted
    // fields are dropped (a blank never splits a value either way).
    bool StrictDelimiter = true;
    // The locale of month names in date texts ("en-us", "de-de", ...).
    std::string LocaleName = "en-us";
    // The patterns (FormatDateTime tokens) of date texts that vendors write,
    // tried in order; every one is independent of the user's locale.
    std::vector<std::string> DateFormats = DefaultDateFormats();
    // Now, for defaults that need the time (last change of an entry without
    // one, the century of two-digit years). Empty: the system clock.
    std::function<TDateTime()> Clock;
    // The password question of encrypted sources; none: they fail.
    IImportPrompt* Prompt = nullptr;
    // Called now and then with the records done and the total (0 unknown);
    // false cancels the import.
    std::function<bool(int done, int total)> Progress;
    // The CSV sources with a user's column mapping.
    TCsvMapping Csv;

    TDateTime Now() const { return Clock ? Clock() : nv::Now(); }
    // ISO "yyyy-mm-dd hh:nn:ss", "dd.mm.yyyy hh:nn:ss" and US "mm/dd/yyyy hh:nn:ss",
    // each also without seconds or time.
    static std::vector<std::string> DefaultDateFormats();
};

}  // namespace nv
