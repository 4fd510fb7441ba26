// The XML export of Password Safe: entries with dotted group paths, and the
// paths of empty groups; the groups are built below one import group.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "exchange/core/NorvaneXML.h"
#include "exchange/core/XMLReader.h"

namespace nv {

class TPasswordSafeXMLReader : public TXMLReader {
public:
    struct TEntry {
        std::string Group;  // dotted path, such as Work.Mail
        std::string Title;
        std::string Username;
        std::string Password;
        std::string URL;
        std::string Notes;
        TDateTime CTimeX = 0;
        TDateTime XTimex = 0;

        static TEntry Create(const xmlNode* node);
        void Write(TPasswordSafeXMLReader& reader, INorvaneXML& nv) const;
    };

    void SaveToNorvane(INorvaneXML& nv) override;

protected:
    void ReadDocument(const xmlNode* root) override;

private:
    // A group this reader made, with its sub-groups by upper-cased name
    // (the first of a name counts), as the document holds them.
    struct TGroup {
        TXmlElement Node = nullptr;
        std::unordered_map<std::string, TGroup*> Children;
    };

    TGroup* FindOrCreateGroup(INorvaneXML& nv, const std::string& path);
    TGroup* AddGroup(INorvaneXML& nv, TGroup& parent, const std::string& name);

    // Upper-cased path -> the path as first written; a repeat is passed over.
    std::map<std::string, std::string> FEmptyGroups;
    std::vector<TEntry> FEntries;
    TGroup* FNorvaneRoot = nullptr;
    std::unordered_map<std::string, TGroup*> FNorvaneGroups;
    std::deque<TGroup> FGroupStore;
};

// The export converted into nv (see ConvertWithXMLReader).
[[nodiscard]] TXMLReadStatus ReadPasswordSafeXML(std::string_view input, const TImportOptions& options, INorvaneXML& nv);

}  // namespace nv
