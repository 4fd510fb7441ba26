// What the foreign-XML reader tests share: the imported tree as text, and
// the byte forms of a fixture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EntryDump.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "exchange/core/ImportResult.h"
#include "exchange/core/PasswordAgentXMLReader.h"
#include "exchange/core/PasswordSafeXMLReader.h"
#include "exchange/core/SafeInCloudXMLReader.h"
#include "exchange/core/StickyPasswordXMLReader.h"

namespace xmltest {

// The imported tree as text (EntryDump.h); a CR LF inside a text shows as "\\n", a bare LF as a line break.
inline std::string Dump(const nv::TImportResult& result) {
    return nv::StringReplace(result.Entries ? dump::Tree(*result.Entries) : std::string(), "\r\n", "\\n");
}

// The fixture with a UTF-8 byte-order mark in front.
inline std::string WithUtf8Bom(std::string_view text) {
    return "\xEF\xBB\xBF" + std::string(text);
}

// The fixture as UTF-16LE with its byte-order mark, the declaration naming that encoding.
inline std::string AsUtf16Le(std::string_view text) {
    const std::string declared =
        nv::StringReplace(text, "encoding=\"utf-8\"", "encoding=\"UTF-16\"", nv::rfReplaceAll | nv::rfIgnoreCase);
    std::string out = "\xFF\xFE";
    for (char16_t unit : nv::Utf8ToUtf16(declared)) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

// Every foreign-XML reader, with the document element it takes and the name of its import group.
struct TReaderCase {
    const char* name;
    const char* root;
    const char* group;
    std::function<std::unique_ptr<nv::IXMLReader>()> make;
};

inline const std::vector<TReaderCase>& Readers() {
    static const nv::TImportOptions options;
    static const std::vector<TReaderCase> readers = {
        {"Password Agent", "data", "Imported from Password Agent",
         [] { return std::make_unique<nv::TPasswordAgentXMLReader>(); }},
        {"Password Safe", "passwordsafe", "Imported from Password Safe",
         [] { return std::make_unique<nv::TPasswordSafeXMLReader>(); }},
        {"SafeInCloud", "database", "Imported from SafeInCloud",
         [] { return std::make_unique<nv::TSafeInCloudXMLReader>(options); }},
        {"Sticky Password", "root", "Imported from StickyPassword",
         [] { return std::make_unique<nv::TStickyPasswordXMLReader>(options); }},
    };
    return readers;
}

}  // namespace xmltest
