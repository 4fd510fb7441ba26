// A canonical text of an imported tree, one line per folder or entry, for
// comparing what an import made: the path, the type and every value that is
// not the default, dates as ISO text, custom fields with their visibility.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "database/model/Info2Item.h"

namespace nvtest {

// Writes a line break as a backslash and a letter, so that an item with a note of several lines
// still takes one line of the dump: "a", CR, LF, "b" becomes a\r\nb.
inline std::string Escaped(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// The T is quoted to be taken literally by the format. Zero gets no special treatment here, so
// DumpItem tests its dates before calling.
inline std::string IsoText(nv::TDateTime value) {
    return nv::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", value);
}

// Appends one line for one item and does not descend; DumpList takes care of the children.
inline void DumpItem(const nv::TInfo2Item& item, const std::string& path, std::string& out, bool withDates) {
    out += path;
    // Leaves out empty values, so an expected text names just what the import has set.
    const auto add = [&](const char* name, const std::string& value) {
        if (!value.empty()) out += std::string(" ") + name + "=" + Escaped(value);
    };
    if (item.IsGroup()) {
        out += "/";
    } else {
        out += " type=" + std::to_string(item.InfoClass());
        add("login", item.GetLogin());
        add("pass", item.GetPass());
        add("url", item.GetURL());
        add("template", item.Template);
        add("tags", item.Tags());
    }
    add("comment", item.GetComment());
    // -1 counts as "no image of its own" and is left out, whereas image 0 is printed.
    if (item.ImageIndex != -1) out += " image=" + std::to_string(item.ImageIndex);
    // Without dates the three time stamps are dropped, for imports that stamp the current time;
    // the expiry date below is printed either way.
    if (withDates) {
        if (item.CDate() != 0) out += " changed=" + IsoText(item.CDate());
        if (item.Created != 0) out += " created=" + IsoText(item.Created);
        if (item.LastAccessed != 0) out += " accessed=" + IsoText(item.LastAccessed);
    }
    if (item.EDate != nv::kNeverExpires) out += " expires=" + IsoText(item.EDate);
    if (item.UsageCount != 0) out += " used=" + std::to_string(item.UsageCount);
    if (item.LockedAt != 0) out += " lockedat=" + std::to_string(item.LockedAt);
    if (item.Tag != 0) out += " tag=" + std::to_string(item.Tag);
    for (int i = 0; i < item.Fields.Count(); ++i) {
        const nv::TPswField& f = item.Fields[i];
        const std::string value = f.GetValue();
        if (value.empty()) continue;
        out += " [" + f.name + (f.Visible ? "" : " hidden") + "]=" + Escaped(value);
    }
    out += "\n";
}

// Prints a folder before its children and hands its path on as their prefix, so "Mail" inside
// "Work" becomes "Work/Mail".
inline void DumpList(const nv::TInfo2Items& list, const std::string& prefix, std::string& out, bool withDates) {
    for (const nv::TInfo2Item& item : list) {
        const std::string path = prefix + item.ID;
        DumpItem(item, path, out, withDates);
        if (item.IsGroup()) DumpList(item.SubItems, path + "/", out, withDates);
    }
}

// Lines "path type=N login=... field=...": folders end in "/".
inline std::string DumpTree(const nv::TInfo2Items& list, bool withDates = true) {
    std::string out;
    DumpList(list, "", out, withDates);
    return out;
}

}  // namespace nvtest
