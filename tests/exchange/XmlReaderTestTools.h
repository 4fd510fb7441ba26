// What the foreign-XML reader tests share: a canonical text of an imported
// tree, and the byte forms of a fixture.
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "exchange/core/ImportResult.h"

namespace xmltest {

inline std::string DumpDate(nv::TDateTime value) {
    return nv::FormatDateTime("yyyy-mm-dd hh:nn:ss", value);
}

// One line per folder ("path/") and per entry: path, type, the texts that
// are set, the dates and the fields with their visibility ("+" shown, "-" hidden).
inline void DumpItems(const nv::TInfo2Items& items, const std::string& path, std::string& out) {
    for (const nv::TInfo2Item& item : items) {
        const std::string here = path + item.ID;
        if (item.IsGroup()) {
            out += here + "/\n";
            DumpItems(item.SubItems, here + "/", out);
            continue;
        }
        out += here + " type=" + std::to_string(static_cast<int>(item.InfoClass()));
        auto text = [&](const char* name, const std::string& value) {
            if (!value.empty()) out += std::string(" ") + name + "=" + value;
        };
        text("user", item.GetLogin());
        text("pass", item.GetPass());
        text("url", item.GetURL());
        text("comment", item.GetComment());
        text("category", item.Category);
        out += " changed=" + DumpDate(item.CDate());
        if (item.EDate != nv::kNeverExpires) out += " expires=" + DumpDate(item.EDate);
        out += " created=" + DumpDate(item.Created);
        if (item.LastAccessed != item.Created) out += " accessed=" + DumpDate(item.LastAccessed);
        for (int i = 0; i < item.Fields.Count(); ++i) {
            const nv::TPswField& field = item.Fields[i];
            out += std::string(" ") + (field.Visible ? "+" : "-") + field.name + "=" + field.GetValue();
        }
        out += "\n";
    }
}

inline std::string Dump(const nv::TImportResult& result) {
    std::string out;
    if (result.Entries) DumpItems(*result.Entries, "", out);
    return nv::StringReplace(out, "\r\n", "\\n");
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

}  // namespace xmltest
