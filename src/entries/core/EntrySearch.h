// The searches of the maintenance dialogs over the open database: the
// advanced search of one folder, the clean-up filter and the duplicate
// search over the whole tree. Each walks the tree depth first and gives the
// matching entries in walk order; poll runs between items (it may raise
// EAbort to stop, the results found so far staying in the output).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace nv {

class TInfo2Item;
class TInfo2Items;

using TPollFunction = std::function<void()>;

// The advanced search's criteria; empty texts and switched-off bounds are
// not applied.
struct TAdvancedSearchCriteria {
    std::string Description, UserName, URL, Comments, Tags, Category;
    bool ModifiedAfterOn = false, ModifiedBeforeOn = false, ExpiredAfterOn = false, ExpiredBeforeOn = false;
    TDateTime ModifiedAfter = 0, ModifiedBefore = 0, ExpiredAfter = 0, ExpiredBefore = 0;
    int Importance = -1;  // -1 any, else 0 high, 1 medium, 2 low
    bool AllExpired = false;
    bool AttachmentsOn = false;
    int64_t AttachmentsKB = 0;  // larger than this many KB
    bool WithHistory = false;
    bool SubFolders = true;
};

// Folders and entries of the folder (and its sub-folders when asked) that the
// user may use and that meet every applied criterion. Raises EInvalidMask
// before the walk when a text is no valid mask.
void AdvancedSearch(TInfo2Items& folder, const TAdvancedSearchCriteria& criteria, std::vector<TInfo2Item*>& found,
                    const TPollFunction& poll = {});

// The clean-up filter: five criteria joined by AND or OR.
struct TCleanUpFilter {
    bool ExpiredOn = false;
    TDateTime ExpiredBefore = 0;  // expiry on or before this day
    bool NeverUsed = false;
    bool AttachmentsOn = false;
    int64_t AttachmentsKB = 10;  // at least this many KB
    bool NotUsedOn = false;
    TDateTime NotUsedAfter = 0;  // last use on or before this day (never used too)
    bool CustomIcon = false;
    bool And = false;
};
bool CleanUpMatches(const TInfo2Item& item, const TCleanUpFilter& filter);
// Readable entries of the tree below the list (folders entered, never listed).
void RunCleanUpFilter(TInfo2Items& root, const TCleanUpFilter& filter, std::vector<TInfo2Item*>& found,
                      const TPollFunction& poll = {});

// The duplicate search.
struct TDuplicateCriteria {
    bool UserName = false, Password = false, URL = false;
    bool And = true;
    bool Any() const { return UserName || Password || URL; }
};
struct TDuplicateGroup {
    std::string Header;
    std::vector<TInfo2Item*> Items;
};
// The words of the group headers, translated by the caller.
struct TDuplicateHeaderTexts {
    std::string UserName = "Username:";
    std::string Password = "Password #";
    std::string URL = "URL:";
};
// Readable entries of the tree (expired ones left out while hideExpired)
// that share the ticked values with an earlier one, in groups named by those
// values; a password is named by its number, never shown. Values are
// compared as stored, so letter case counts and an entry under a second
// password matches no other. An entry can stand in several groups with OR.
void FindDuplicates(TInfo2Items& root, const TDuplicateCriteria& criteria, bool hideExpired,
                    const TDuplicateHeaderTexts& texts, std::vector<TDuplicateGroup>& groups,
                    const TPollFunction& poll = {});

}  // namespace nv
