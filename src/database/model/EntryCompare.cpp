/*
 * Counts the respects in which two entries differ, zero meaning no difference in what is compared,
 * and helps to copy and move entries. CountEntryDifferences adds up the plain values, the icon and
 * the nested lists, whose items are paired by position. The remaining functions work on the tree
 * and the icon lists: IsNotAncestorOf climbs from a list through its owners, RenewFingerPrints
 * descends through sub-items, and CopyItemIcon reuses or adds an icon in the target database.
 */
#include "database/model/EntryCompare.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

namespace {
inline int Diff(bool differs) {
    return differs ? 1 : 0;
}
inline bool WithinSecond(TDateTime a, TDateTime b) {
    // TDateTime counts days, so 1/86400 is one second; rounding from storing a time does not show
    // up as a change.
    return std::abs(a - b) < 1.0 / 86400.0;
}

// Count difference plus the item differences at each common index.
template <class List, class CountItem>
int ListDifferences(const List& a, const List& b, CountItem countItem) {
    const int common = std::min(a.Count(), b.Count());
    // Lists of 3 and 5 items whose third items differ in two properties give 2 + 2 = 4. An item
    // inserted at the front shifts all later pairs, so the result can exceed the number of edits.
    int n = std::abs(a.Count() - b.Count());
    for (int i = 0; i < common; ++i) n += countItem(a[i], b[i]);
    return n;
}
}  // namespace

int CountFieldDifferences(const TPswField& a, const TPswField& b) {
    return Diff(a.name != b.name) + Diff(a.Value() != b.Value()) + Diff(a.Visible != b.Visible) +
           Diff(a.InputId != b.InputId);
}

int CountFieldListDifferences(const TInfo2Item& a, const TInfo2Item& b) {
    return ListDifferences(a.Fields, b.Fields, CountFieldDifferences);
}

int CountAttachmentDifferences(const TAttachment& a, const TAttachment& b) {
    return Diff(a.FileName != b.FileName) + Diff(a.OriginalPath != b.OriginalPath) +
           Diff(!WithinSecond(a.LastModified, b.LastModified));
}

int CountAttachmentListDifferences(const TInfo2Item& a, const TInfo2Item& b) {
    return ListDifferences(a.Attachments(), b.Attachments(), CountAttachmentDifferences);
}

int CountTANDifferences(const TTANItem& a, const TTANItem& b) {
    return Diff(a.sNumber != b.sNumber) + Diff(a.Value() != b.Value()) + Diff(!WithinSecond(a.Used, b.Used)) +
           Diff(a.Amount != b.Amount) + Diff(a.Comment != b.Comment) + Diff(a.CCode != b.CCode);
}

int CountTANListDifferences(const TInfo2Item& a, const TInfo2Item& b) {
    return ListDifferences(a.TANs(), b.TANs(), CountTANDifferences);
}

int CountURLDifferences(const TInfo2Item& a, const TInfo2Item& b) {
    const int common = std::min(a.URLs().Count(), b.URLs().Count());
    int n = std::abs(a.URLs().Count() - b.URLs().Count());
    // Case is ignored here, while CountEntryDifferences compares the main address exactly.
    for (int i = 0; i < common; ++i) n += Diff(!SameText(a.URLs()[i], b.URLs()[i]));
    return n;
}

int CountIconDifference(const TInfo2Item& a, const TInfo2Item& b) {
    if (a.ImageCustom != b.ImageCustom) return 1;
    // Custom icons compare by checksum because their index is only a position in one database's
    // IconItems, and the same picture may sit elsewhere in another.
    if (a.ImageCustom) return Diff(a.ImageCRC != b.ImageCRC);
    return Diff(a.ImageIndex != b.ImageIndex);
}

int CountEntryDifferences(const TInfo2Item& a, const TInfo2Item& b) {
    // EDate is cut to whole days: 45000.25 and 45000.75 count as equal.
    int n = Diff(a.ID != b.ID) + Diff(a.IsGroup() != b.IsGroup()) + Diff(a.Pass() != b.Pass()) +
            Diff(std::trunc(a.EDate) != std::trunc(b.EDate)) + Diff(a.Login() != b.Login()) + Diff(a.URL() != b.URL()) +
            Diff(a.Comment() != b.Comment()) + Diff(a.Importance != b.Importance) +
            Diff(!SameText(a.Template, b.Template)) + Diff(a.ACM != b.ACM) + Diff(a.MarkAsSafe != b.MarkAsSafe) +
            Diff(a.SafeMode != b.SafeMode);
    n += CountIconDifference(a, b);
    n += Diff(a.ParamStr() != b.ParamStr()) + Diff(a.Category != b.Category) + Diff(a.CustomBrowser() != b.CustomBrowser()) +
         Diff(a.KeepHistory() != b.KeepHistory()) + Diff(a.LoginId() != b.LoginId()) + Diff(a.PassId() != b.PassId()) +
         Diff(a.Tags() != b.Tags()) + Diff(a.OwnerID() != b.OwnerID()) + Diff(a.WarnMsg() != b.WarnMsg()) +
         Diff(a.WarnLvl != b.WarnLvl) + Diff(a.WarnVerify() != b.WarnVerify()) + Diff(a.ServerRqrd != b.ServerRqrd) +
         Diff(a.Secret() != b.Secret());
    n += CountFieldListDifferences(a, b) + CountAttachmentListDifferences(a, b) + CountTANListDifferences(a, b) +
         CountURLDifferences(a, b);
    // Only the number of sub-items counts; a change inside a child does not make its group differ.
    n += std::abs(a.SubItems.Count() - b.SubItems.Count());
    return n;
}

void CopyItemIcon(const TPassFile& source, TPassFile& target, const TInfo2Item& sourceItem, TInfo2Item& targetItem) {
    if (!sourceItem.ImageCustom) {
        targetItem.ImageIndex = sourceItem.ImageIndex;
        targetItem.ImageCustom = false;
        return;
    }
    const int index = sourceItem.ImageIndex;
    // An index outside the source's icon list leaves the target entry's icon as it was.
    if (index < 0 || index >= source.IconItems.Count()) return;
    TIconItem& icon = source.IconItems[index];
    try {
        // Must come before the search, which matches on this checksum.
        icon.UpdateCRC();
    } catch (...) {
        LogCurrentException(lcDatabase, "icon checksum not recomputed");
        // damaged image data: the stored checksum stands
    }
    int found = target.IconItems.FindIcon(icon.CRC);
    if (found < 0) {
        icon.AssignTo(target.IconItems.Add());
        // The added icon is the last one, hence Count() - 1.
        found = target.IconItems.Count() - 1;
    }
    targetItem.ImageIndex = found;
    targetItem.ImageCustom = true;
}

bool IsNotAncestorOf(const TInfo2Item& item, const TInfo2Items& list) {
    // Steps from a list to its owning item and on to the collection holding that item, ending at a
    // list without owner or an item without collection.
    for (const TInfo2Items* l = &list; l; l = l->GetOwner() ? l->GetOwner()->Collection() : nullptr)
        if (l->GetOwner() == &item) return false;
    return true;
}

bool CanMoveItemTo(const TInfo2Item& item, const TInfo2Items& list) {
    return item.Collection() != &list && IsNotAncestorOf(item, list);
}

void RenewFingerPrints(TInfo2Item& item) {
    // A work list replaces recursion, so deep nesting does not use up the call stack.
    std::vector<TInfo2Item*> pending{&item};
    while (!pending.empty()) {
        TInfo2Item* e = pending.back();
        pending.pop_back();
        e->SetFingerPrint(NewFingerPrint());
        if (!e->HistoryItems().Empty()) e->EditHistoryItems().Clear();
        if (e->IsGroup())
            for (TInfo2Item& child : e->SubItems) pending.push_back(&child);
    }
}

}  // namespace nv
