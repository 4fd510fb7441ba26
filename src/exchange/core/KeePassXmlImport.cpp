/*
 * Reads a password-manager XML export as a stream of parser events and builds groups and entries
 * directly in the target list. An item is appended when its element opens, so document order and
 * nesting carry over, but its values wait in text buffers and are applied when the element closes.
 * A stack of states tells what an open element means, a counter swallows unknown subtrees, and a
 * capture pointer leads text into the wanted buffer. Start and end events must therefore arrive
 * balanced. An entry's type is settled from its address before its other values are set, because
 * an address may be a connection command line.
 */
#include "exchange/core/KeePassXmlImport.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "exchange/core/ForeignXmlImport.h"
#include "exchange/core/ForeignXmlStream.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/ImportValues.h"

namespace nv {

namespace {

constexpr int kConnectionImage = 100;

// The export writes universal time; entries keep local time.
TDateTime UtcToLocal(TDateTime utc) {
    // 0 stands for no date and has to stay 0: shifted by a time zone it would look like a real
    // date.
    if (utc == 0) return 0;
    const std::time_t t = static_cast<std::time_t>(DateTimeToUnix(utc));
    std::tm tm{};
    TDateTime local = 0;
    // tm_year counts from 1900 and tm_mon from 0. If the time cannot be converted or the date not
    // encoded, the universal time is kept, so the date is not lost.
    if (!localtime_r(&t, &tm) || !TryEncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, local)) return utc;
    // The time of day is a fraction of a day: 18:00:00 is 64800 seconds and adds 0.75.
    return local + (tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec) / kSecondsPerDay;
}

// The text after the first marker up to the next blank, trimmed.
std::string WordAfter(std::string_view value, size_t markerEnd, bool includeBlank) {
    // markerEnd is the offset just behind the marker. Without a blank after it the word runs to
    // the end of the text.
    size_t end = value.find(' ', markerEnd);
    if (end != std::string_view::npos && includeBlank) ++end;
    return Trim(value.substr(markerEnd, end == std::string_view::npos ? std::string_view::npos : end - markerEnd));
}

// FinishEntry asks this to choose the entry type and ApplyURL to choose how the text is taken
// apart, so both decide alike. A text naming both programs counts as icRDP, which is tested first.
TInfoClass TypeOfURL(std::string_view value) {
    if (ContainsText(value, "mstsc.exe")) return icRDP;
    if (ContainsText(value, "TeamViewer.exe")) return icTeamViewer;
    return icPassword;
}

// Takes a command line apart, or stores a plain address as it is. A marker that is not found
// leaves its value unset: "mstsc.exe /v:host1 /f" gives the address host1, while "mstsc.exe /f"
// sets none.
void ApplyURL(TInfo2Item& entry, const std::string& value) {
    switch (TypeOfURL(value)) {
        case icRDP: {
            const size_t at = value.find("v:");
            if (at != std::string::npos) entry.SetURL(WordAfter(value, at + 2, true));
            break;
        }
        case icTeamViewer: {
            // The options are searched in a lower-case copy but cut from the original, so the
            // password keeps its case. The offsets serve both texts, which must therefore have the
            // same length. The added 4 and 10 are the lengths of the two markers.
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

// The pairs are applied in order, and the braces must go first because the later patterns are
// written with angle brackets. "{USERNAME}{TAB}{DELAY 500}" ends as "<USER><TAB><DELAY=500>".
std::string ConvertSequence(std::string sequence) {
    static const char* const kReplacements[][2] = {
        {"{", "<"}, {"}", ">"}, {"<USERNAME>", "<USER>"}, {"<PASSWORD>", "<PASS>"}, {"<DELAY ", "<DELAY="}};
    for (const auto& r : kReplacements) sequence = StringReplace(sequence, r[0], r[1], rfReplaceAll | rfIgnoreCase);
    return sequence;
}

// The element children of Times that are read; a later one of a name wins.
enum TKeePassTime : uint8_t { ktModified, ktCreated, ktAccessed, ktExpires, ktExpiry, ktUsage, ktNone };

// Switching on the length leaves at most two names to compare. A name added here must stand under
// its exact length, or it is never found; ktNone makes the caller skip the element.
TKeePassTime KeePassTimeOf(std::string_view name) {
    switch (name.size()) {
        case 7: return SameText(name, "Expires") ? ktExpires : ktNone;
        case 10:
            if (SameText(name, "ExpiryTime")) return ktExpiry;
            return SameText(name, "UsageCount") ? ktUsage : ktNone;
        case 12: return SameText(name, "CreationTime") ? ktCreated : ktNone;
        case 14: return SameText(name, "LastAccessTime") ? ktAccessed : ktNone;
        case 20: return SameText(name, "LastModificationTime") ? ktModified : ktNone;
        default: return ktNone;
    }
}

// What an open element is to the reader.
enum TKeePassState : uint8_t { ksTop, ksRoot, ksGroup, ksEntry, ksTimes, ksString, ksAutoType };

// A String of an entry (its Key and Value) or an AutoType (its DefaultSequence in Value).
struct TKeePassString {
    bool AutoType = false;
    std::string Key, Value;
};

// A group or entry being read. Its texts are kept for the next item at the
// same depth, so their buffers are reused (in deques: never moved, so every
// copy of a secret is wiped at the end).
struct TKeePassItem {
    // Points into the target list. While the item is open only its own SubItems grow, not the list
    // that holds it.
    TInfo2Item* Item = nullptr;
    // One bit for each TKeePassTime whose element was met, so ktExpires, with value 3, sets bit 8.
    uint8_t TimesSeen = 0;
    std::array<std::string, ktNone> Times;
    std::string Name, Notes;
    // How many of Strings belong to the current item; those behind are left from earlier items and
    // kept for their buffers.
    size_t StringCount = 0;
    std::deque<TKeePassString> Strings;
};

// Growing to the full capacity first brings the bytes behind the current end into reach, where a
// longer earlier text may have left its tail.
void WipeString(std::string& text) {
    text.resize(text.capacity());
    SecureZero(text);
    text.clear();
}

class TKeePassXmlReader final : public TForeignXmlStream {
public:
    explicit TKeePassXmlReader(TInfo2Items& list) : FList(list) { FStates.reserve(32); }

    // Walks the whole of FItems and Strings, not just the parts in use, since finished items leave
    // their texts behind. It also runs when parsing ended with an exception.
    ~TKeePassXmlReader() override {
        for (TKeePassItem& item : FItems) {
            for (std::string& text : item.Times) WipeString(text);
            WipeString(item.Name);
            WipeString(item.Notes);
            for (TKeePassString& s : item.Strings) {
                WipeString(s.Key);
                WipeString(s.Value);
            }
        }
    }

protected:
    void StartElement(std::string_view name, std::span<const TAttribute>) override {
        // Inside an unknown element only the nesting is counted. One with a single child takes
        // FSkip through 1, 2, 1, 0, and reading resumes behind its end tag.
        if (FSkip) {
            ++FSkip;
            return;
        }
        // A child inside a captured element is counted, so that its end tag does not stop the
        // capture; its text joins the captured text.
        if (FCapture) {
            ++FCaptureDepth;
            return;
        }
        // The document element is accepted whatever its name; only Root below it is required.
        if (FStates.empty()) {
            FStates.push_back(ksTop);
            return;
        }
        switch (FStates.back()) {
            case ksTop:
                // The first Root below the document element, its name exact.
                if (!FSawRoot && name == "Root") {
                    FSawRoot = true;
                    FStates.push_back(ksRoot);
                    return;
                }
                break;
            case ksRoot:
                if (StartItem(name, FList)) return;
                break;
            case ksGroup: {
                // The reference outlives a StartItem that adds to FItems, because a deque does not
                // move its elements when it grows at the end.
                TKeePassItem& group = Current();
                if (StartItem(name, group.Item->SubItems)) return;
                if (StartTimes(name)) return;
                // A repeated element: the later value wins, as for every value below.
                if (SameText(name, "Name")) {
                    Capture(group.Name);
                    return;
                }
                if (SameText(name, "Notes")) {
                    Capture(group.Notes);
                    return;
                }
                break;
            }
            case ksEntry: {
                // Entry is not taken as a child here, so the older versions under an entry's
                // History are skipped and not imported as entries of their own.
                TKeePassItem& entry = Current();
                if (StartTimes(name)) return;
                const bool string = SameText(name, "String");
                if (string || SameText(name, "AutoType")) {
                    if (entry.StringCount == entry.Strings.size()) entry.Strings.emplace_back();
                    TKeePassString& s = entry.Strings[entry.StringCount++];
                    // The slot may hold the texts of an earlier entry, which would show through if
                    // this element lacks a Key or Value.
                    s.AutoType = !string;
                    s.Key.clear();
                    s.Value.clear();
                    FStates.push_back(string ? ksString : ksAutoType);
                    return;
                }
                break;
            }
            case ksTimes: {
                TKeePassItem& item = Current();
                const TKeePassTime time = KeePassTimeOf(name);
                if (time != ktNone) {
                    item.TimesSeen |= static_cast<uint8_t>(1u << time);
                    Capture(item.Times[time]);
                    return;
                }
                break;
            }
            case ksString: {
                TKeePassString& s = CurrentString();
                if (SameText(name, "Key")) {
                    Capture(s.Key);
                    return;
                }
                if (SameText(name, "Value")) {
                    Capture(s.Value);
                    return;
                }
                break;
            }
            case ksAutoType: {
                TKeePassString& s = CurrentString();
                if (SameText(name, "DefaultSequence")) {
                    Capture(s.Value);
                    return;
                }
                break;
            }
        }
        // Reached when no case above took the element: it is skipped with its whole content.
        FSkip = 1;
    }

    // Tests skip, capture and state in the same order as StartElement, so that an end tag undoes
    // exactly what its start tag did.
    void EndElement(std::string_view) override {
        if (FSkip) {
            --FSkip;
            return;
        }
        if (FCapture) {
            if (FCaptureDepth == 0) FCapture = nullptr;
            else --FCaptureDepth;
            return;
        }
        const TKeePassState state = FStates.back();
        FStates.pop_back();
        // The item is finished before FDepth drops, because Current() finds it through FDepth. Its
        // children are finished by then.
        if (state == ksGroup) FinishGroup(Current());
        else if (state == ksEntry) FinishEntry(Current());
        if (state == ksGroup || state == ksEntry) --FDepth;
    }

    void Characters(std::string_view text) override {
        // Appended, as the text of one element may come in several pieces. Text outside a capture,
        // such as indentation, is dropped.
        if (FCapture) FCapture->append(text);
    }

    void EndDocument() override {
        if (!FSawRoot) throw WithDetail(EInvalidFileFormat(kInvalidDataText), "no element Root");
    }

private:
    // Needs an open item. The states that use it are entered only below a group or entry, so
    // FDepth is at least 1 there.
    TKeePassItem& Current() { return FItems[FDepth - 1]; }
    TKeePassString& CurrentString() { return Current().Strings[Current().StringCount - 1]; }

    // Clearing here is what lets a repeated element replace the earlier value. The target must
    // stay where it is until the end tag.
    void Capture(std::string& target) {
        target.clear();
        FCapture = &target;
        FCaptureDepth = 0;
    }

    // Returns false without a change for other names, so that the caller can go on testing.
    // Otherwise the item is in the list at once, and its buffer slot is emptied of what the last
    // item at this depth left.
    bool StartItem(std::string_view name, TInfo2Items& list) {
        const bool group = SameText(name, "Group");
        if (!group && !SameText(name, "Entry")) return false;
        if (FDepth == FItems.size()) FItems.emplace_back();
        TKeePassItem& item = FItems[FDepth++];
        item.Item = &list.Add();
        item.Item->SetIsGroup(group);
        item.TimesSeen = 0;
        for (std::string& text : item.Times) text.clear();
        item.Name.clear();
        item.Notes.clear();
        item.StringCount = 0;
        // A folder's change time is raised by those of its items; its own
        // counts once they are all read.
        if (group) item.Item->SetCDate(std::numeric_limits<TDateTime>::lowest());
        FStates.push_back(group ? ksGroup : ksEntry);
        return true;
    }

    bool StartTimes(std::string_view name) {
        if (!SameText(name, "Times")) return false;
        FStates.push_back(ksTimes);
        return true;
    }

    static TDateTime TimeOf(const TKeePassItem& item, TKeePassTime time) {
        return UtcToLocal(ParseImportISODateTime(Trim(item.Times[time])));
    }

    // Missing values read as 0, also for a missing Times element.
    static void ApplyTimes(TInfo2Item& target, const TKeePassItem& item, TDateTime changed) {
        target.SetCDate(changed);
        target.Created = TimeOf(item, ktCreated);
        target.LastAccessed = TimeOf(item, ktAccessed);
        // The expiry time counts only beside an Expires of "true"; otherwise EDate keeps the value
        // the new item came with.
        if ((item.TimesSeen & (1u << ktExpires)) && SameText(Trim(item.Times[ktExpires]), "true"))
            target.EDate = TimeOf(item, ktExpiry);
        target.UsageCount = StrToIntDef(Trim(item.Times[ktUsage]), 0);
    }

    // Runs after the children, whose newest change time is then in CDate. Own time 10 January and
    // an entry of 12 January give 12 January; an empty group without a time gets 0, not the lowest
    // value.
    static void FinishGroup(const TKeePassItem& item) {
        TInfo2Item& group = *item.Item;
        ApplyTimes(group, item, std::max(TimeOf(item, ktModified), group.CDate()));
        group.ID = item.Name;
        group.SetComment(item.Notes);
    }

    static void FinishEntry(const TKeePassItem& item) {
        TInfo2Item& entry = *item.Item;
        ApplyTimes(entry, item, TimeOf(item, ktModified));
        entry.Template = kLoginSequence;
        // The type comes first: taking it lays out the type's fields, which
        // would otherwise replace the custom fields read before the address.
        TInfoClass type = icPassword;
        // The last address that is a command line decides the type; a plain one behind it does not
        // turn the entry back into a password.
        for (size_t i = 0; i < item.StringCount; ++i) {
            const TKeePassString& s = item.Strings[i];
            if (s.AutoType || !SameText(s.Key, "URL")) continue;
            const TInfoClass t = TypeOfURL(s.Value);
            if (t != icPassword) type = t;
        }
        if (type != icPassword) {
            entry.SetInfoClass(type);
            entry.ImageIndex = kConnectionImage;
        }
        for (size_t i = 0; i < item.StringCount; ++i) {
            const TKeePassString& s = item.Strings[i];
            if (s.AutoType) {
                // An empty sequence leaves the default template in place.
                if (!s.Value.empty()) entry.Template = ConvertSequence(s.Value);
                continue;
            }
            const std::string& key = s.Key;
            if (SameText(key, "Title")) entry.ID = s.Value;
            else if (SameText(key, "UserName")) entry.SetLogin(s.Value);
            else if (SameText(key, "Password")) entry.SetPass(s.Value);
            else if (SameText(key, "Notes")) entry.SetComment(s.Value);
            else if (SameText(key, "URL")) ApplyURL(entry, s.Value);
            else {
                // Unknown names become custom fields, one for each String, even when a name
                // repeats.
                TPswField& field = entry.Fields.Add();
                field.name = key;
                field.SetValue(s.Value);
            }
        }
    }

    TInfo2Items& FList;
    // One state for each open element being read; skipped and captured ones are not on it.
    std::vector<TKeePassState> FStates;
    // Indexed by nesting depth and never shortened; FDepth tells how many are open.
    std::deque<TKeePassItem> FItems;
    size_t FDepth = 0;
    int FSkip = 0;
    std::string* FCapture = nullptr;
    int FCaptureDepth = 0;
    bool FSawRoot = false;
};

}  // namespace

std::unique_ptr<TForeignXmlStream> MakeKeePassXmlReader(TInfo2Items& list) {
    return std::make_unique<TKeePassXmlReader>(list);
}

TImportResult ImportKeePassXml(std::string_view bytes, const TImportOptions&) {
    return ImportForeignXmlStream(bytes, [](TInfo2Items& list) { return MakeKeePassXmlReader(list); });
}

}  // namespace nv
