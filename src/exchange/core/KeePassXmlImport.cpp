#include "exchange/core/KeePassXmlImport.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/ForeignXmlImport.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/ImportValues.h"

namespace nv {

namespace {

using X = TForeignXmlDocument;

constexpr int kConnectionImage = 100;

// The export writes universal time; entries keep local time.
TDateTime UtcToLocal(TDateTime utc) {
    if (utc == 0) return 0;
    const std::time_t t = static_cast<std::time_t>(DateTimeToUnix(utc));
    std::tm tm{};
    TDateTime local = 0;
    if (!localtime_r(&t, &tm) || !TryEncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, local)) return utc;
    return local + (tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec) / kSecondsPerDay;
}

TDateTime TimeOf(const xmlNode* times, const char* name) {
    const xmlNode* node = times ? X::FirstChild(times, name, true) : nullptr;
    return node ? UtcToLocal(ParseISODateTime(Trim(X::Text(node)))) : 0;
}

void ReadTimes(TInfo2Item& item, const xmlNode* owner) {
    // Missing values read as 0, also for a missing Times element.
    const xmlNode* times = X::FirstChild(owner, "Times", true);
    item.SetCDate(TimeOf(times, "LastModificationTime"));
    item.Created = TimeOf(times, "CreationTime");
    item.LastAccessed = TimeOf(times, "LastAccessTime");
    const xmlNode* expires = times ? X::FirstChild(times, "Expires", true) : nullptr;
    if (expires && SameText(Trim(X::Text(expires)), "true")) item.EDate = TimeOf(times, "ExpiryTime");
    const xmlNode* usage = times ? X::FirstChild(times, "UsageCount", true) : nullptr;
    item.UsageCount = usage ? StrToIntDef(Trim(X::Text(usage)), 0) : 0;
}

std::string ChildText(const xmlNode* owner, const char* name) {
    return X::ChildText(owner, name, true);
}

// The text after the first marker up to the next blank, trimmed.
std::string WordAfter(std::string_view value, size_t markerEnd, bool includeBlank) {
    size_t end = value.find(' ', markerEnd);
    if (end != std::string_view::npos && includeBlank) ++end;
    return Trim(value.substr(markerEnd, end == std::string_view::npos ? std::string_view::npos : end - markerEnd));
}

TInfoClass TypeOfURL(std::string_view value) {
    if (ContainsText(value, "mstsc.exe")) return icRDP;
    if (ContainsText(value, "TeamViewer.exe")) return icTeamViewer;
    return icPassword;
}

void ApplyURL(TInfo2Item& entry, const std::string& value) {
    switch (TypeOfURL(value)) {
        case icRDP: {
            const size_t at = value.find("v:");
            if (at != std::string::npos) entry.SetURL(WordAfter(value, at + 2, true));
            break;
        }
        case icTeamViewer: {
            const std::string lower = LowerCase(value);
            const size_t id = lower.find("-id ");
            if (id != std::string::npos) entry.SetURL(WordAfter(value, id + 4, false));
            const size_t pass = lower.find("-password ");
            if (pass != std::string::npos) entry.SetPass(WordAfter(value, pass + 10, false));
            break;
        }
        default: entry.SetURL(value); break;
    }
}

std::string ConvertSequence(std::string sequence) {
    static const char* const kReplacements[][2] = {
        {"{", "<"}, {"}", ">"}, {"<USERNAME>", "<USER>"}, {"<PASSWORD>", "<PASS>"}, {"<DELAY ", "<DELAY="}};
    for (const auto& r : kReplacements) sequence = StringReplace(sequence, r[0], r[1], rfReplaceAll | rfIgnoreCase);
    return sequence;
}

void ReadEntry(TInfo2Item& entry, const xmlNode* element) {
    entry.Template = kLoginSequence;
    // The type comes first: taking it lays out the type's fields, which
    // would otherwise replace the custom fields read before the address.
    TInfoClass type = icPassword;
    const std::vector<xmlNodePtr> children = X::Children(element);
    for (const xmlNode* child : children) {
        if (!SameText(X::Name(child), "String") || !SameText(ChildText(child, "Key"), "URL")) continue;
        const TInfoClass t = TypeOfURL(ChildText(child, "Value"));
        if (t != icPassword) type = t;
    }
    if (type != icPassword) {
        entry.SetInfoClass(type);
        entry.ImageIndex = kConnectionImage;
    }
    for (const xmlNode* child : children) {
        if (SameText(X::Name(child), "String")) {
            const std::string key = ChildText(child, "Key");
            const std::string value = ChildText(child, "Value");
            if (SameText(key, "Title")) entry.ID = value;
            else if (SameText(key, "UserName")) entry.SetLogin(value);
            else if (SameText(key, "Password")) entry.SetPass(value);
            else if (SameText(key, "Notes")) entry.SetComment(value);
            else if (SameText(key, "URL")) ApplyURL(entry, value);
            else {
                TPswField& field = entry.Fields.Add();
                field.name = key;
                field.SetValue(value);
            }
        } else if (SameText(X::Name(child), "AutoType")) {
            const std::string sequence = ChildText(child, "DefaultSequence");
            if (!sequence.empty()) entry.Template = ConvertSequence(sequence);
        }
    }
}

void ReadKeePassNodes(TInfo2Items& list, const xmlNode* parent) {
    for (const xmlNode* child : X::Children(parent)) {
        const bool group = SameText(X::Name(child), "Group");
        if (!group && !SameText(X::Name(child), "Entry")) continue;
        TInfo2Item& item = list.Add();
        item.SetIsGroup(group);
        ReadTimes(item, child);
        if (group) {
            item.ID = ChildText(child, "Name");
            item.SetComment(ChildText(child, "Notes"));
            ReadKeePassNodes(item.SubItems, child);
        } else {
            ReadEntry(item, child);
        }
    }
}

}  // namespace

void ReadKeePassDocument(const xmlDoc& doc, TInfo2Items& list) {
    const xmlNode* top = xmlDocGetRootElement(const_cast<xmlDoc*>(&doc));
    const xmlNode* root = top ? X::FirstChild(top, "Root") : nullptr;
    if (!root) throw WithDetail(EInvalidFileFormat(kInvalidDataText), "no element Root");
    ReadKeePassNodes(list, root);
}

TImportResult ImportKeePassXml(std::string_view bytes, const TImportOptions&) {
    return ImportForeignXml(bytes, [](const TForeignXmlDocument& doc, TInfo2Items& list) {
        ReadKeePassDocument(*doc.Doc(), list);
    });
}

}  // namespace nv
