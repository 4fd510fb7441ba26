// A canonical text of an imported tree for the vendor tests: one line per
// folder or entry, its path, type and the values it holds. Dates equal to
// the test clock, zero dates and "never expires" are left out.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"

// In this mask nn stands for the minutes, because mm already stands for the month.
inline std::string DumpDate(nv::TDateTime dt) {
    return nv::FormatDateTime("yyyy-mm-dd hh:nn:ss", dt);
}

// Appends depth first: a folder's own line comes before those of its contents, so the output
// follows the order of the tree. The path must be empty or end in a slash, since the ID is joined
// straight onto it. A folder Work holding Mail gives "Work/" and then "Work/Mail type=...".
inline void DumpTree(const nv::TInfo2Items& items, const std::string& path, nv::TDateTime now,
                     std::vector<std::string>& out) {
    // The dates are floating-point values, so both tests allow a small tolerance instead of asking
    // for exact equality.
    const auto isDate = [now](nv::TDateTime d) { return std::fabs(d) > 1e-9 && std::fabs(d - now) > 1e-6; };
    for (const nv::TInfo2Item& item : items) {
        std::string line = path + item.ID;
        if (item.IsGroup()) {
            out.push_back(line + "/");
            DumpTree(item.SubItems, line + "/", now, out);
            continue;
        }
        // Writes into line by reference, so all calls must come before the line is pushed to out.
        // An empty value leaves no trace, not even its key.
        const auto add = [&line](const char* key, const std::string& value) {
            if (!value.empty()) line += std::string(" ") + key + "=" + value;
        };
        line += " type=" + std::to_string(item.InfoClass());
        add("user", item.GetLogin());
        add("pass", item.GetPass());
        add("url", item.GetURL());
        add("comment", item.GetComment());
        add("cat", item.Category);
        add("tags", item.Tags());
        add("author", item.Author);
        if (item.Importance != 1) add("imp", std::to_string(item.Importance));
        if (isDate(item.CDate())) add("mod", DumpDate(item.CDate()));
        // The never-expires value is ruled out first, as isDate knows only of zero and the clock.
        if (item.EDate != nv::kNeverExpires && isDate(item.EDate)) add("exp", DumpDate(item.EDate));
        if (item.ImageIndex >= 0) add("img", std::to_string(item.ImageIndex));
        for (int i = 0; i < item.Fields.Count(); ++i) {
            const nv::TPswField& field = item.Fields[i];
            const std::string value = field.GetValue();
            if (value.empty()) continue;
            // Fields keep their stored order, so a reader that reorders them changes the dump.
            line += " [" + field.name + "=" + value + (field.Visible ? "" : " hidden") + "]";
        }
        out.push_back(line);
    }
}

inline std::vector<std::string> DumpTree(const nv::TInfo2Items& items, nv::TDateTime now) {
    std::vector<std::string> out;
    DumpTree(items, "", now, out);
    return out;
}
