#include "exchange/core/ImportPostPass.h"

#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"

namespace nv {

void PrepareImportedItems(TInfo2Items& items, const TPassFile* database, bool skipDuplicates) {
    for (int i = items.Count() - 1; i >= 0; --i) {
        TInfo2Item& item = items[i];
        if (!item.FingerPrint().empty() && database && database->FindItem(item.FingerPrint())) {
            if (skipDuplicates) {
                items.Delete(i);
                continue;
            }
            item.SetFingerPrint(NewFingerPrint());
        } else if (item.FingerPrint().empty()) {
            item.SetFingerPrint(NewFingerPrint());
        }
        if (item.IsGroup()) {
            PrepareImportedItems(item.SubItems, database, skipDuplicates);
        } else if (item.Template.empty() && !item.Login().empty() && !item.Pass().empty() &&
                   !item.GetLogin().empty() && !item.GetPass().empty()) {
            item.Template = "<USER><TAB><PASS><ENTER>";
        }
    }
}

}  // namespace nv
