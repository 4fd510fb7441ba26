/*
 * Turns the CSV exports of seven vendors into entries of the intermediate document. Each import
 * function pairs a step with its source's header, line break and delimiter settings and hands both
 * to ConvertFromCSV, which sets up a reader and runs it to the end. The step then gets one record
 * at a time, picks its columns by position through Col and adds an entry. Sources with groups or
 * folders select the target group before adding, from a map that lives for one import.
 */
#include "exchange/core/Converters.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "base/StrUtils.h"
#include "exchange/core/DateConverter.h"
#include "exchange/core/DateTexts.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/TextTools.h"

namespace nv {

namespace {

// Where a source is split at kLF, a file with CR LF endings still reads right, because Col drops
// the CR that remains.
constexpr std::string_view kCRLF = "\r\n";
constexpr std::string_view kLF = "\n";
// Month, slash, year of two to four digits: 09/25, 09/2025.
constexpr std::string_view kExpiryPattern = R"((\d\d)/(\d{2,4}))";

// A column of the current record; a CR that a CR LF file leaves on the last
// field of a record split at LF is not part of it.
std::string_view Col(const TCSVParser& csv, int index) {
    // Only the last field can carry the stray CR, so a CR at the end of an earlier field is kept
    // as data.
    std::string_view value = csv.FieldView(index);
    if (index == csv.FieldCount() - 1 && !value.empty() && value.back() == '\r') value.remove_suffix(1);
    return value;
}

// Groups one level below the root, found by name with ASCII case ignored;
// a new name opens a group named as first seen.
class TGroupsByName {
public:
    void Select(INorvaneXML& xml, const TCSVConversionExtraData& data, std::string_view name) {
        // The upper-cased key makes "Work" and "WORK" one group, while AddSubGroup below still
        // gets the spelling of the first record.
        const std::string key = UpperCase(name);
        const auto found = FGroups.find(key);
        if (found != FGroups.end()) {
            xml.SetCurrentGroup(found->second);
            return;
        }
        // Back to the root first: the current group is still that of an earlier record, and the
        // new group would be nested in it.
        xml.SetCurrentGroup(data.RootGroup);
        // No SetCurrentGroup follows, so the record's entry relies on AddSubGroup making the new
        // group the current one.
        FGroups.emplace(key, xml.AddSubGroup(name, "", "", 0));
    }

private:
    std::unordered_map<std::string, TXmlElement> FGroups;
};

// Folders by their path ("/A/B"), nested below the root group.
class TFoldersByPath {
public:
    void Select(INorvaneXML& xml, const TCSVConversionExtraData& data, std::string_view path) {
        // The keys start with a slash, so "/A/B" can be found at once, while "A/B" takes the walk
        // below and reaches the same folder.
        const auto known = FFolders.find(std::string(path));
        if (known != FFolders.end()) {
            xml.SetCurrentGroup(known->second);
            return;
        }
        TXmlElement current = data.RootGroup;
        // Set before the early return, so that an empty path or a lone "/" puts the entry into the
        // root group.
        xml.SetCurrentGroup(current);
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        if (path.empty()) return;
        std::string key;
        for (const std::string& part : SplitString(path, '/')) {
            // The key grows with the walk: "/A/B" gives "/A", then "/A/B", so a parent folder
            // opened on the way is stored too.
            key += '/';
            key += part;
            // The document is asked before the map. "/a/b" after "/A/B" misses the map but finds
            // the same folders here, as the names are compared without case.
            TXmlElement next = ChildGroup(current, part);
            if (!next) {
                // Catches a folder opened earlier whose NAME attribute does not compare equal to
                // the path part; without it the folder would be opened a second time.
                const auto stored = FFolders.find(key);
                if (stored != FFolders.end()) {
                    next = stored->second;
                } else {
                    // AddSubGroup works below the current group, which must therefore be the
                    // parent reached so far.
                    xml.SetCurrentGroup(current);
                    next = xml.AddSubGroup(part, "", "", 0);
                    FFolders.emplace(key, next);
                }
            }
            current = next;
        }
        // The walk may have passed only existing folders, or left the current group at a parent,
        // so the target is set in any case.
        xml.SetCurrentGroup(current);
    }

private:
    static TXmlElement ChildGroup(TXmlElement group, std::string_view name) {
        // Looks at direct children only, so a folder of the same name deeper down is not mistaken
        // for this one. The group must not be null.
        for (size_t i = 0; i < group->ChildNodes.Count(); ++i) {
            TXmlElement child = group->ChildNodes[i];
            if (SameText(child->NodeName.view(), "group") && child->HasAttribute("NAME") &&
                AnsiSameText(child->GetAttribute("NAME"), name))
                return child;
        }
        return nullptr;
    }

    std::unordered_map<std::string, TXmlElement> FFolders;
};

void AnyPasswordLine(INorvaneXML& xml, TCSVParser& csv) {
    xml.AddPassword(Col(csv, 0), Col(csv, 1), Col(csv, 2), Col(csv, 3), Col(csv, 4), Col(csv, 5), Col(csv, 6), "");
}

// Columns 4 and 5 are not taken over.
void DashlaneLine(INorvaneXML& xml, TCSVParser& csv) {
    xml.AddPassword(Col(csv, 0), Col(csv, 2), Col(csv, 3), Col(csv, 1), "", Col(csv, 6), "", "Imported from dashlane");
}

// Columns 0 and 6 are not taken over. The item is kept because the custom fields are attached to
// it afterwards.
void KeeperLine(INorvaneXML& xml, TCSVParser& csv) {
    TXmlElement item = xml.AddPassword(Col(csv, 1), Col(csv, 2), Col(csv, 3), Col(csv, 4), Col(csv, 5),
                                       "Imported from Keeper", 0, 0, 0, 0);
    // Name and value pairs behind the seventh column; a name without value is left out.
    const int pairs = (csv.FieldCount() - 7) / 2;
    // With 11 fields there are (11 - 7) / 2 = 2 pairs, columns 7 and 8, then 9 and 10; a twelfth
    // field is a name alone and drops out. With 7 fields or fewer the count is zero or negative
    // and the loop does not run.
    for (int i = 0; i < pairs; ++i) xml.AddCustomField(item, Col(csv, 7 + 2 * i), Col(csv, 8 + 2 * i), kNoVisible);
}

// The title stands in column 4 and the URL in column 0; the arguments go in the order title, user,
// password, URL, notes.
void LastPassLine(INorvaneXML& xml, TCSVParser& csv) {
    xml.AddPassword(Col(csv, 4), Col(csv, 1), Col(csv, 2), Col(csv, 0), Col(csv, 3), Col(csv, 5), 0, 0, 0, 0);
}

// An unreadable date becomes 0 rather than an error, so the rest of the record is still imported.
TDateTime DateOrZero(std::string_view text, const TImportOptions& options) {
    TDateTime value = 0;
    return TryReadDateText(text, options, value) ? value : 0;
}

// Column 1 holds the record's type, which decides what the columns from 4 on mean. A type that is
// not matched adds no entry, though its group has been selected, and opened if new, by then.
void MSecureLine(INorvaneXML& xml, TCSVParser& csv, const TCSVConversionExtraData& data, TGroupsByName& groups,
                 const TImportOptions& options) {
    // With an empty group column the document's current group is left as it is.
    if (!Col(csv, 0).empty()) groups.Select(xml, data, Col(csv, 0));
    const std::string_view type = Col(csv, 1);
    const auto c = [&](int index) { return Col(csv, index); };
    // The search text is a backslash followed by the letter n, two characters, not a line feed:
    // that is how this source writes a line break inside a field.
    const std::string notes = ReplaceWithLineBreak(Col(csv, 3), "\\n");
    // Takes column numbers, since the types of login record differ only in where user, password
    // and URL stand. A negative url means that there is none.
    const auto login = [&](int user, int pass, int url) {
        xml.AddPassword(c(2), c(user), c(pass), url < 0 ? std::string_view() : c(url), notes, "", 0, 0, 0, 0);
    };
    if (AnsiSameText(type, "Login")) {
        // User in column 5, password in column 6, URL in column 4; the calls below follow the same
        // order.
        login(5, 6, 4);
    } else if (AnsiSameText(type, "Credit Card")) {
        // The expiry text such as "09/25" has no century, so the options' Now goes along to settle
        // it.
        xml.AddCreditCard(c(2), c(7), c(4), "", notes, "", c(6), c(8), c(10), 0,
                          TDateConverter::ExpiryTextToDate(c(5), kExpiryPattern, options.Now()));
    } else if (AnsiSameText(type, "Software License")) {
        xml.AddSoftwareLicense(c(2), "", "", c(5), c(6), c(4), "", c(8), "", "", 0, 0, 0, DateOrZero(c(12), options), 0,
                               c(13), "", "");
    } else if (AnsiSameText(type, "Secure Note")) {
        xml.AddInformation(c(2), "", c(3), 0, 0);
    } else if (AnsiSameText(type, "Identity")) {
        // Column 16 stands between the phone numbers: the fax.
        xml.AddIdentity(c(2), "", "", "", c(3), "", 0, DateOrZero(c(7), options), 0, c(19), c(4), c(5), c(8), c(10),
                        c(11), c(12), c(13), c(15), c(14), c(17), c(18), c(16), "");
    } else if (AnsiSameText(type, "Email Account")) {
        login(4, 5, 6);
    } else if (AnsiSameText(type, "Frequent Flyer")) {
        login(6, 7, 5);
    } else if (AnsiSameText(type, "Reward Program")) {
        login(7, 8, 6);
    } else if (AnsiSameText(type, "Router Settings")) {
        // The password stands before the user here, and -1 leaves the URL empty.
        login(6, 4, -1);
    }
}

// The type in column 0 also serves as the group name, so entries are grouped by type. A type
// without a branch below adds no entry, but its group is still opened.
void SplashIDLine(INorvaneXML& xml, TCSVParser& csv, const TCSVConversionExtraData& data, TGroupsByName& groups,
                  const TDateConverter& dates, const TImportOptions& options) {
    const std::string_view type = Col(csv, 0);
    if (!type.empty()) groups.Select(xml, data, type);
    const auto c = [&](int index) { return Col(csv, index); };
    // Column 10 is the modification date for each type, written out as in "March 7, 2021"; a text
    // that does not read gives 0.
    const TDateTime lastModified = dates.TextToDate(c(10));
    if (AnsiSameText(type, "Web Logins") || AnsiSameText(type, "Email Accounts")) {
        xml.AddPassword(c(1), c(2), c(3), c(4), c(11), c(12), lastModified, 0, 0, 0);
    } else if (AnsiSameText(type, "Credit Cards")) {
        xml.AddCreditCard(c(1), c(4), c(2), "", c(11), c(12), "", c(5), "", lastModified,
                          TDateConverter::ExpiryTextToDate(c(3), kExpiryPattern, options.Now()));
    } else if (AnsiSameText(type, "Serial Numbers")) {
        // The expiry date in column 3 has the same month and year form as that of a card.
        xml.AddSoftwareLicense(c(1), "", "", "", "", c(2), "", c(4), "", "", lastModified, 0, 0,
                               TDateConverter::ExpiryTextToDate(c(3), kExpiryPattern, options.Now()), 0, "", c(12),
                               c(11));
    } else if (AnsiSameText(type, "Frequent Flyer") || AnsiSameText(type, "Combinations")) {
        // Same call as for the web logins, but with the user in column 3, the password in column 2
        // and no URL.
        xml.AddPassword(c(1), c(3), c(2), "", c(11), c(12), lastModified, 0, 0, 0);
    }
}

}  // namespace

TImportResult ConvertFromCSV(std::string_view bytes, const TImportOptions& options, std::string importSource,
                             TCSVConverterExtendedSubProc processLine, bool hasHeader, std::string_view lineBreak,
                             bool strictDelimiter) {
    // The reader is local and holds the step, so whatever the step refers to is needed only until
    // this function returns.
    TCommonCSVReader reader(bytes, options);
    reader.SetLineBreak(lineBreak);
    reader.SetHasHeader(hasHeader);
    reader.SetStrictDelimiter(strictDelimiter);
    reader.SetImportSource(std::move(importSource));
    reader.SetProcessLine(std::move(processLine));
    // Everything has to be set before this call, which runs the whole conversion.
    return ImportWithCSVReader(reader);
}

TImportResult ConvertFromCSV(std::string_view bytes, const TImportOptions& options, std::string importSource,
                             TCSVConverterSubProc processLine, bool hasHeader, std::string_view lineBreak,
                             bool strictDelimiter) {
    // The step must not be empty here: the wrapping lambda counts as set, so the reader would call
    // it and std::function would throw.
    return ConvertFromCSV(bytes, options, std::move(importSource),
                          TCSVConverterExtendedSubProc(
                              [line = std::move(processLine)](INorvaneXML& xml, TCSVParser& csv,
                                                              const TCSVConversionExtraData&) { line(xml, csv); }),
                          hasHeader, lineBreak, strictDelimiter);
}

// Unquoted blanks never split a value (the reader's splitting); the sources
// that are read without the strict switch only lose blanks around values.
TImportResult ImportAnyPassword(std::string_view bytes, const TImportOptions& options) {
    return ConvertFromCSV(bytes, options, "AnyPassword", TCSVConverterSubProc(AnyPasswordLine), false, kCRLF, false);
}

TImportResult ImportDashlane(std::string_view bytes, const TImportOptions& options) {
    return ConvertFromCSV(bytes, options, "dashlane", TCSVConverterSubProc(DashlaneLine), false, kLF, false);
}

TImportResult ImportKeeper(std::string_view bytes, const TImportOptions& options) {
    return ConvertFromCSV(bytes, options, "Keeper", TCSVConverterSubProc(KeeperLine), false, kLF, false);
}

TImportResult ImportLastPass(std::string_view bytes, const TImportOptions& options) {
    return ConvertFromCSV(bytes, options, "Lastpass", TCSVConverterSubProc(LastPassLine), true, kLF, false);
}

TImportResult ImportMSecure(std::string_view bytes, const TImportOptions& options) {
    // A new map for each import, because the stored elements belong to the document of that
    // import. The lambda can hold it by reference, as ConvertFromCSV is done with the step when it
    // returns.
    TGroupsByName groups;
    return ConvertFromCSV(
        bytes, options, "mSecure",
        TCSVConverterExtendedSubProc([&](INorvaneXML& xml, TCSVParser& csv, const TCSVConversionExtraData& data) {
            MSecureLine(xml, csv, data, groups, options);
        }),
        false, kCRLF, true);
}

TImportResult ImportRoboForm(std::string_view bytes, const TImportOptions& options) {
    TFoldersByPath folders;
    return ConvertFromCSV(
        bytes, options, "RoboForm",
        TCSVConverterExtendedSubProc([&](INorvaneXML& xml, TCSVParser& csv, const TCSVConversionExtraData& data) {
            // The folder must be selected before AddPassword, which takes no group of its own.
            folders.Select(xml, data, Col(csv, 6));
            xml.AddPassword(Col(csv, 0), Col(csv, 3), Col(csv, 4), Col(csv, 1), Col(csv, 5), "", 0, 0, 0, 0);
        }),
        true, kLF, true);
}

TImportResult ImportSplashID(std::string_view bytes, const TImportOptions& options) {
    TGroupsByName groups;
    // Fixed to English month names, whatever the locale of the process. Built once here rather
    // than for each record.
    const TDateConverter dates("en-us");
    return ConvertFromCSV(
        bytes, options, "SplashId",
        TCSVConverterExtendedSubProc([&](INorvaneXML& xml, TCSVParser& csv, const TCSVConversionExtraData& data) {
            SplashIDLine(xml, csv, data, groups, dates, options);
        }),
        true, kCRLF, true);
}

}  // namespace nv
