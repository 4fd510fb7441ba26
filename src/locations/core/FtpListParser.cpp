/*
 * Turns the text of a folder listing into entries by trying three line formats in turn.
 * ParseFtpListing cuts the text at line feeds and hands each line to ParseFtpListLine, which tries
 * the MLSD facts, then the Unix form, then the DOS form; the first parser that accepts the line
 * supplies the item. Lines that none accepts drop out silently. The parsers work on views into the
 * caller's text and keep no state between lines. One that returns false may already have changed
 * the item, so the item counts only after true.
 */
#include "locations/core/FtpListParser.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace nv {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be the number, so "12x" and " 12" fail. out may have been written even then,
// so look at the result first.
bool ToInt64(std::string_view s, int64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The limit of 1000000 keeps the cast to int from overflowing. Unlike in ToInt64, out stays
// untouched on failure.
bool ToInt(std::string_view s, int& out) {
    int64_t v = 0;
    if (!ToInt64(s, v) || v < 0 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Gives 1 to 12 for an English three-letter month in either case and 0 for other text; ParseUnix
// finds the date column by it.
int MonthOf(std::string_view s) {
    static constexpr std::array<std::string_view, 12> kMonths{"jan", "feb", "mar", "apr", "may", "jun",
                                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    if (s.size() != 3) return 0;
    for (size_t i = 0; i < kMonths.size(); ++i) {
        bool eq = true;
        for (size_t k = 0; k < 3; ++k)
            if (std::tolower(static_cast<unsigned char>(s[k])) != kMonths[i][k]) eq = false;
        if (eq) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Splits off the next blank-separated field; rest keeps what follows it.
std::string_view NextField(std::string_view& rest) {
    size_t i = 0;
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    size_t j = i;
    while (j < rest.size() && rest[j] != ' ' && rest[j] != '\t') ++j;
    std::string_view field = rest.substr(i, j - i);
    rest.remove_prefix(j);
    return field;
}

// The colon is required, so a year such as "2023" fails here and ParseUnix can go on to read it as
// a year.
bool ParseHourMinute(std::string_view s, int& hour, int& minute) {
    size_t colon = s.find(':');
    if (colon == std::string_view::npos) return false;
    return ToInt(s.substr(0, colon), hour) && ToInt(s.substr(colon + 1), minute) && hour < 24 && minute < 60;
}

bool IsDots(std::string_view name) { return name.empty() || name == "." || name == ".."; }

// "type=file;size=12;modify=20240115120000; name"
bool ParseMlsd(std::string_view line, TRemoteItem& item) {
    // The first blank ends the facts. What follows is the name as it stands, including blanks of
    // its own.
    size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    std::string_view facts = line.substr(0, space);
    item = {};
    item.Name = std::string(line.substr(space + 1));
    bool typed = false;
    while (!facts.empty()) {
        size_t semi = facts.find(';');
        std::string_view fact = facts.substr(0, semi);
        facts = semi == std::string_view::npos ? std::string_view{} : facts.substr(semi + 1);
        size_t eq = fact.find('=');
        if (eq == std::string_view::npos) continue;
        std::string key(fact.substr(0, eq));
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string_view value = fact.substr(eq + 1);
        if (key == "type") {
            std::string v(value);
            for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // These two types stand for the listed folder itself and its parent, not for entries
            // in it.
            if (v == "cdir" || v == "pdir") return false;
            item.IsFolder = v == "dir";
            typed = true;
        } else if (key == "size") {
            int64_t size = 0;
            if (ToInt64(value, size) && size >= 0) item.Size = size;
        } else if (key == "modify" && value.size() >= 14) {
            // The columns are fixed: 20240115120000 is read as 2024, 01, 15, 12, 00 and 00, and a
            // fraction after them is ignored. A date that does not exist leaves Modified as it
            // was.
            int y, mo, d, h, mi, s;
            if (ToInt(value.substr(0, 4), y) && ToInt(value.substr(4, 2), mo) && ToInt(value.substr(6, 2), d) &&
                ToInt(value.substr(8, 2), h) && ToInt(value.substr(10, 2), mi) && ToInt(value.substr(12, 2), s)) {
                TDateTime date, time;
                if (TryEncodeDate(y, mo, d, date) && TryEncodeTime(h, mi, s, 0, time)) item.Modified = date + time;
            }
        }
    }
    // This waits until after the loop because the size fact may come before or after the type.
    if (item.IsFolder) item.Size = 0;
    return typed && !IsDots(item.Name);
}

// "drwxr-xr-x 2 user group 4096 Jan 15 12:00 name" (the group may be
// missing; a year may stand in place of the time; links "name -> target").
bool ParseUnix(std::string_view line, TDateTime now, TRemoteItem& item) {
    std::string_view rest = line;
    std::string_view mode = NextField(rest);
    // One character for the kind and nine for the permissions; a longer field passes, as some
    // servers append a mark such as "+".
    if (mode.size() < 10) return false;
    char kind = mode[0];
    if (kind != '-' && kind != 'd' && kind != 'l') return false;
    // Fields up to the month; the size is the one before it.
    std::vector<std::string_view> fields;
    int month = 0;
    // The number of columns before the month varies, so the month is the anchor. In the example
    // above the fields are "2", "user", "group" and "4096"; without the group there is one fewer.
    // At most five may precede the month, and the first never counts as the month, since a size
    // has to stand before it.
    while (!rest.empty() && fields.size() < 6) {
        std::string_view f = NextField(rest);
        if (f.empty()) break;
        if ((month = MonthOf(f)) != 0 && !fields.empty()) break;
        month = 0;
        fields.push_back(f);
    }
    if (month == 0 || fields.empty()) return false;
    int day = 0;
    if (!ToInt(NextField(rest), day)) return false;
    std::string_view yearOrTime = NextField(rest);
    // One blank separates the date from the name; further blanks belong to the name and are kept.
    if (rest.empty() || rest[0] != ' ') return false;
    rest.remove_prefix(1);
    item = {};
    item.IsFolder = kind == 'd';
    int64_t size = 0;
    if (!item.IsFolder && ToInt64(fields.back(), size) && size >= 0) item.Size = size;
    std::string_view name = rest;
    // A link is listed under its own name without the target, and as a file, since only "d" makes
    // a folder.
    if (kind == 'l') {
        size_t arrow = name.find(" -> ");
        if (arrow != std::string_view::npos) name = name.substr(0, arrow);
    }
    item.Name = std::string(name);
    int year = 0, hour = 0, minute = 0;
    TDateTime date = 0, time = 0;
    if (ParseHourMinute(yearOrTime, hour, minute)) {
        // No year: the date lies in the twelve months up to now.
        year = DecodeDateTime(now).Year;
        // With now at 15 January 2024, "Dec 20" first gives 20 December 2024, which lies ahead,
        // and so becomes 2023. The extra day keeps a file stamped a few hours ahead of now in the
        // current year.
        if (TryEncodeDate(year, month, day, date) && date > now + 1) TryEncodeDate(year - 1, month, day, date);
        TryEncodeTime(hour, minute, 0, 0, time);
    } else if (ToInt(yearOrTime, year)) {
        TryEncodeDate(year, month, day, date);
    }
    // Without a readable date the time alone would look like a real moment, so both are dropped.
    item.Modified = date > 0 ? date + time : 0;
    return !IsDots(item.Name);
}

// "01-15-24  03:04PM       <DIR>          folder" / "...   1234 file.txt"
bool ParseDos(std::string_view line, TRemoteItem& item) {
    std::string_view rest = line;
    std::string_view dateText = NextField(rest);
    std::string_view timeText = NextField(rest);
    std::string_view sizeText = NextField(rest);
    if (dateText.size() < 8 || dateText[2] != '-' || rest.empty() || rest[0] != ' ') return false;
    int mo, d, y;
    if (!ToInt(dateText.substr(0, 2), mo) || !ToInt(dateText.substr(3, 2), d) || !ToInt(dateText.substr(6), y))
        return false;
    // 24 becomes 2024, 69 becomes 2069 and 70 becomes 1970; a year of four digits stays.
    if (y < 100) y += y < 70 ? 2000 : 1900;
    std::string_view t = timeText;
    bool pm = false, am = false;
    if (t.size() > 2) {
        std::string_view suffix = t.substr(t.size() - 2);
        pm = suffix == "PM" || suffix == "pm";
        am = suffix == "AM" || suffix == "am";
        if (pm || am) t.remove_suffix(2);
    }
    int hour = 0, minute = 0;
    if (!ParseHourMinute(t, hour, minute)) return false;
    // 03:04PM becomes 15:04 and 12:30AM becomes 0:30, while 12:30PM stays. Without a suffix the
    // hour is taken as a 24-hour one.
    if (pm && hour < 12) hour += 12;
    if (am && hour == 12) hour = 0;
    item = {};
    item.IsFolder = sizeText == "<DIR>" || sizeText == "<dir>";
    if (!item.IsFolder) {
        int64_t size = 0;
        // A size column that holds neither a number nor the folder mark shows that this is no DOS
        // line, so it is refused rather than listed with size 0.
        if (!ToInt64(sizeText, size) || size < 0) return false;
        item.Size = size;
    }
    item.Name = std::string(Trim(rest.substr(1)));
    // Leading blanks before the name pad the column.
    while (!item.Name.empty() && item.Name.front() == ' ') item.Name.erase(0, 1);
    TDateTime date = 0, time = 0;
    if (TryEncodeDate(y, mo, d, date) && TryEncodeTime(hour, minute, 0, 0, time)) item.Modified = date + time;
    return !IsDots(item.Name);
}

}  // namespace

bool ParseFtpListLine(std::string_view line, TDateTime now, TRemoteItem& item) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (Trim(line).empty()) return false;
    // Facts stand before the first blank, so a Unix line whose file name happens to hold "=" and
    // ";" is not taken for MLSD. A line that ParseMlsd refuses still goes through the other two
    // parsers.
    if (line.find('=') != std::string_view::npos && line.find(';') != std::string_view::npos &&
        line.find(';') < line.find(' ') && ParseMlsd(line, item))
        return true;
    if (ParseUnix(line, now, item)) return true;
    return ParseDos(line, item);
}

TRemoteItems ParseFtpListing(std::string_view text, TDateTime now) {
    TRemoteItems items;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // A new item for each line, so nothing left by a refused line reaches the next entry.
        TRemoteItem item;
        if (ParseFtpListLine(line, now, item)) items.push_back(std::move(item));
    }
    return items;
}

}  // namespace nv
