// A canonical text of an imported tree, one line per folder or entry:
//   folder path/
//   path|type|user|password|url|comment|category|template|changed|expires|created|accessed|fields
// dates as ISO text ("-" for none or no expiry), fields as name=value with
// "(hidden)" behind hidden ones; only fields with a value.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"

namespace dump {

inline std::string Date(nv::TDateTime value) {
    if (value == 0 || value >= nv::kNeverExpires) return "-";
    return nv::FormatDateTime("yyyy-mm-dd hh:nn:ss", value);
}

inline void DumpInto(const nv::TInfo2Items& items, const std::string& path, std::string& out) {
    for (const nv::TInfo2Item& item : items) {
        const std::string name = path + item.ID;
        if (item.IsGroup()) {
            out += name + "/\n";
            DumpInto(item.SubItems, name + "/", out);
            continue;
        }
        out += name + "|" + std::to_string(static_cast<int>(item.InfoClass())) + "|" + item.GetLogin() + "|" +
               item.GetPass() + "|" + item.GetURL() + "|" + item.GetComment() + "|" + item.Category + "|" +
               item.Template + "|" + Date(item.CDate()) + "|" + Date(item.EDate) + "|" + Date(item.Created) + "|" +
               Date(item.LastAccessed) + "|";
        bool first = true;
        for (const nv::TPswField& f : item.Fields) {
            const std::string value = f.GetValue();
            if (value.empty()) continue;
            out += (first ? "" : ";") + f.name + "=" + value + (f.Visible ? "" : "(hidden)");
            first = false;
        }
        out += "\n";
    }
}

inline std::string Tree(const nv::TInfo2Items& items) {
    std::string out;
    DumpInto(items, "", out);
    return out;
}

}  // namespace dump
