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

}  // namespace nv
