/*
 * Readies freshly read entries for a database: drops duplicates on request, settles fingerprints
 * and fills in a default template. It changes the imported list in place, folder by folder, and
 * only reads the database and the target list.
 */
#include "exchange/core/ImportPostPass.h"

#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"

namespace nv {

namespace {

// The folder of target a folder named name merges into, as the import merges.
const TInfo2Items* MergedFolder(const TInfo2Items* target, const std::string& name) {
    if (!target) return nullptr;
    // The first folder whose name matches without regard to case wins, so "mail" goes with "Mail".
    for (const TInfo2Item& candidate : *target)
        if (candidate.IsGroup() && AnsiSameText(candidate.ID, name)) return &candidate.SubItems;
    return nullptr;
}

// Values compared exactly: entries that differ in a blank are not the same.
bool HoldsSameEntry(const TInfo2Items* target, const TInfo2Item& item) {
    if (!target) return false;
    const std::string login = item.GetLogin(), url = item.GetURL();
    std::string pass = item.GetPass();
    bool found = false;
    for (const TInfo2Item& other : *target) {
        // Comparing names first means passwords are fetched just for namesakes; the search goes on
        // past a namesake whose values differ.
        if (other.IsGroup() || other.ID != item.ID) continue;
        std::string otherPass = other.GetPass();
        found = other.GetLogin() == login && other.GetURL() == url && otherPass == pass;
        WipeString(otherPass);
        if (found) break;
    }
    WipeString(pass);
    return found;
}

}  // namespace

void PrepareImportedItems(TInfo2Items& items, const TPassFile* database, bool skipDuplicates,
                          const TInfo2Items* target) {
    // Backwards, because a deletion shifts the items behind it, which are already done.
    for (int i = items.Count() - 1; i >= 0; --i) {
        TInfo2Item& item = items[i];
        // A folder with a known fingerprint is dropped too, along with its content.
        if (!item.FingerPrint().empty() && database && database->FindItem(item.FingerPrint())) {
            if (skipDuplicates) {
                items.Delete(i);
                continue;
            }
            item.SetFingerPrint(NewFingerPrint());
        } else if (skipDuplicates && !item.IsGroup() && HoldsSameEntry(target, item)) {
            items.Delete(i);
            continue;
        } else if (item.FingerPrint().empty()) {
            item.SetFingerPrint(NewFingerPrint());
        }
        if (item.IsGroup()) {
            // Without a matching target folder the null passed down turns off the comparison by
            // content below; fingerprints are still checked.
            PrepareImportedItems(item.SubItems, database, skipDuplicates, MergedFolder(target, item.ID));
        } else if (item.Template.empty() && !item.Login().empty() && !item.Pass().empty() &&
                   !item.GetLogin().empty() && !item.GetPass().empty()) {
            item.Template = "<USER><TAB><PASS><ENTER>";
        }
    }
}

}  // namespace nv
