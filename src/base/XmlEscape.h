// The one XML escaping routine of the parser's writer, the database writer
// and the text routines.
#pragma once

#include <string_view>

namespace nv {

// Hands the text to put piece by piece with & < > ' " replaced by their
// entities (no trimming); put takes a std::string_view.
template <class Put>
void EscapeXMLTo(std::string_view s, Put&& put) {
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        std::string_view rep;
        switch (s[i]) {
            case '&':
                rep = "&amp;";
                break;
            case '<':
                rep = "&lt;";
                break;
            case '>':
                rep = "&gt;";
                break;
            case '\'':
                rep = "&apos;";
                break;
            case '"':
                rep = "&quot;";
                break;
            default:
                continue;
        }
        put(s.substr(start, i - start));
        put(rep);
        start = i + 1;
    }
    put(s.substr(start));
}

// Like EscapeXMLTo, with the characters up to 32 at either end written as
// character references ("&#32;"), which a reader that trims texts keeps.
template <class Put>
void EscapeXMLKeepEdgesTo(std::string_view s, Put&& put) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    auto refs = [&put](std::string_view run) {
        for (char c : run) {
            char ref[8] = {'&', '#'};
            size_t n = 2;
            const auto u = static_cast<unsigned char>(c);
            if (u >= 10) ref[n++] = static_cast<char>('0' + u / 10);
            ref[n++] = static_cast<char>('0' + u % 10);
            ref[n++] = ';';
            put(std::string_view(ref, n));
        }
    };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    refs(s.substr(0, b));
    EscapeXMLTo(s.substr(b, e - b), put);
    refs(s.substr(e));
}

}  // namespace nv
