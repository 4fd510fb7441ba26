/*
 * Converts an XML export whose entries name their group by a path with points into nested groups.
 * ReadDocument collects entries and empty group paths; SaveToNorvane then creates the import
 * group, writes the entries and adds the empty groups. Both go through FindOrCreateGroup, which
 * creates missing groups and makes the wanted one current. FGroupStore holds the groups, while
 * FNorvaneRoot, Children and FNorvaneGroups keep plain pointers into it, so its elements must not
 * move when it grows.
 */
#include "exchange/core/PasswordSafeXMLReader.h"

#include "base/StrUtils.h"
#include "exchange/core/CommonXML.h"
#include "exchange/core/ForeignXmlDocument.h"

namespace nv {

TPasswordSafeXMLReader::TEntry TPasswordSafeXMLReader::TEntry::Create(const xmlNode* node) {
    TEntry e;
    e.Group = GetChildText(node, "group");
    e.Title = GetChildText(node, "title");
    e.Username = GetChildText(node, "username");
    e.Password = GetChildText(node, "password");
    e.URL = GetChildText(node, "url");
    e.Notes = GetChildText(node, "notes");
    e.CTimeX = GetChildDate(node, "ctimex");
    e.XTimex = GetChildDate(node, "xtimex");
    return e;
}

void TPasswordSafeXMLReader::TEntry::Write(TPasswordSafeXMLReader& reader, INorvaneXML& nv) const {
    // Must come first: AddPassword writes into the current group, which this call sets.
    reader.FindOrCreateGroup(nv, Group);
    // The export's dates are passed as expiry and creation; last change and last access go in as
    // 0.
    nv.AddPassword(Title, Username, Password, URL, Notes, "", 0, XTimex, CTimeX, 0);
}

void TPasswordSafeXMLReader::ReadDocument(const xmlNode* root) {
    if (TForeignXmlDocument::Name(root) != "passwordsafe") return;
    for (const xmlNode* node : TForeignXmlDocument::Children(root)) {
        if (SameText(TForeignXmlDocument::Name(node), "EmptyGroups")) {
            for (const xmlNode* name : TForeignXmlDocument::Children(node)) {
                if (!SameText(TForeignXmlDocument::Name(name), "EGName")) continue;
                std::string path = TForeignXmlDocument::Text(name);
                // std::move is only a cast here; path is emptied when the element is built, after
                // AnsiUpperCase has read it.
                FEmptyGroups.emplace(AnsiUpperCase(path), std::move(path));
            }
        } else if (SameText(TForeignXmlDocument::Name(node), "entry")) {
            FEntries.push_back(TEntry::Create(node));
        }
    }
}

void TPasswordSafeXMLReader::SaveToNorvane(INorvaneXML& nv) {
    // The import group has to exist before any entry is written, since FindOrCreateGroup starts
    // its walk there.
    FNorvaneRoot = &FGroupStore.emplace_back();
    FNorvaneRoot->Node = nv.AddSubGroup(Format("Imported from %s", "Password Safe"), "", "", 0);
    for (const TEntry& entry : FEntries) entry.Write(*this, nv);
    for (const auto& [key, path] : FEmptyGroups) FindOrCreateGroup(nv, path);
}

TPasswordSafeXMLReader::TGroup* TPasswordSafeXMLReader::AddGroup(INorvaneXML& nv, TGroup& parent,
                                                                 const std::string& name) {
    // AddSubGroup nests under the current group, which may be any group at this point.
    nv.SetCurrentGroup(parent.Node);
    TGroup& group = FGroupStore.emplace_back();
    group.Node = nv.AddSubGroup(name, "", "", 0);
    parent.Children.emplace(AnsiUpperCase(name), &group);
    return &group;
}

// For "Work.Mail" the walk creates "Work" under the import group, then "Mail" under "Work", and
// stores the keys "Work" and "Work.Mail". A later "WORK.mail" reaches the same groups, because
// Children is searched by the upper-cased part.
TPasswordSafeXMLReader::TGroup* TPasswordSafeXMLReader::FindOrCreateGroup(INorvaneXML& nv,
                                                                          const std::string& path) {
    TGroup* result = FNorvaneRoot;
    // An empty path is the import group itself.
    if (path.empty()) {
        result = FNorvaneRoot;
    } else if (auto known = FNorvaneGroups.find(path); known != FNorvaneGroups.end()) {
        result = known->second;
    } else {
        // Every part names a group, an empty one too (two points in a row).
        std::string key;
        // A flag, not a test for an empty key: the path ".A" starts with an empty part, and its
        // second key must be ".A", not "A", which is another group.
        bool first = true;
        for (const std::string& part : SplitString(path, '.')) {
            if (!first) key += '.';
            first = false;
            key += part;
            TGroup* next = nullptr;
            if (auto child = result->Children.find(AnsiUpperCase(part)); child != result->Children.end()) {
                next = child->second;
            } else if (auto stored = FNorvaneGroups.find(key); stored != FNorvaneGroups.end()) {
                next = stored->second;
            } else {
                next = AddGroup(nv, *result, part);
                FNorvaneGroups.emplace(key, next);
            }
            result = next;
        }
    }
    // Needed for a group that was found as well, since the current group may still be that of an
    // earlier entry.
    nv.SetCurrentGroup(result->Node);
    return result;
}

TXMLReadStatus ReadPasswordSafeXML(std::string_view input, const TImportOptions&, INorvaneXML& nv) {
    TPasswordSafeXMLReader reader;
    return ConvertWithXMLReader(reader, input, nv);
}

}  // namespace nv
