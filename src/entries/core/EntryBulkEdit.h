// Bulk changes of the maintenance dialogs: search and replace in chosen
// fields, and the conversion of an entry to another type. Both work on one
// entry at a time; the dialogs add the server requests around them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "entries/core/EntrySearch.h"

namespace nv {

class TInfo2Item;
class TInfo2Items;

// The fields of search and replace, in the order of the option list.
enum TReplaceField : int {
    rfDescription = 0,
    rfUserName,
    rfPassword,
    rfCustomFields,
    rfURL,
    rfComments,
    rfWebForm,
    rfCount
};

struct TReplaceOptions {
    bool Fields[rfCount] = {true, true, true, true, false, false, true};
    bool MatchCase = true;
    bool SubFolders = true;
};

// Whether the text stands in one of the entry's ticked fields. Custom fields
// count when ticked and for every type but password entries; web-form data
// is searched in its input values only.
bool ContainsSearchText(const TInfo2Item& item, std::string_view text, const TReplaceOptions& options);
// Every occurrence of text replaced, letter case ignored unless matchCase
// (characters compared one by one, upper-cased by the locale).
std::string ReplaceText(std::string_view value, std::string_view text, std::string_view replacement, bool matchCase);
// The readable entries of the folder that contain the (trimmed) text; with
// sub-folders the folders are walked into, else tested by their names.
void FindForReplace(TInfo2Items& folder, std::string_view text, const TReplaceOptions& options, bool hideExpired,
                    std::vector<TInfo2Item*>& found, const TPollFunction& poll = {});
// Replaces in every ticked field: a history copy first when the entry (or,
// with its setting 2, the database) keeps history, then the texts, then the
// change time. Web-form data changes only inside input values, its markup
// stays. True when any text changed.
bool ReplaceInEntry(TInfo2Item& item, std::string_view text, std::string_view replacement,
                    const TReplaceOptions& options, bool databaseKeepsHistory);

// Type change.
struct TFieldAssociation {
    std::string From;  // a field of the entry, ASCII case ignored
    std::string To;    // a field of the new type (added for password entries)
};
// Names for the fields of typed entries ("IDS_CardNumber" -> "Card number").
using TFieldNameText = std::function<std::string(const std::string& storedName)>;

// The entry's custom fields that do not carry over into the new type by the
// fixed moves or the associations (for typed targets every field not
// associated; for password entries none). They stay in the history copy.
std::vector<std::string> FieldsLeftBehind(const TInfo2Item& item, int newType,
                                          const std::vector<TFieldAssociation>& associations);
// Builds in copy the entry converted to the type: the fixed moves of the
// user name, password, address and comment into the type's fields, the
// custom fields of the old entry as custom fields of a password entry
// (hidden ones stay hidden), the associations, a fresh change time, the
// type's default image (setImage) and the author. The copy keeps the
// entry's history with the old state added, its TANs and attachments.
void BuildConvertedEntry(const TInfo2Item& item, int newType, const std::vector<TFieldAssociation>& associations,
                         const TFieldNameText& nameText, const std::string& author,
                         const std::function<void(TInfo2Item&)>& setImage, TInfo2Item& copy);

}  // namespace nv
