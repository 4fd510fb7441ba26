/*
 * Walks both folder trees and pairs entries by fingerprint, giving a row to an entry without a
 * partner and to a pair that differs. One TSyncRowBuilder serves both walks, since the set of
 * pairs it has seen keeps the second walk from repeating the first. RecommendSyncActions can later
 * set action and tick anew from the change dates.
 */
#include "sync/core/SyncRows.h"

#include <algorithm>
#include <set>
#include <utility>

#include "database/crypto/Cipher.h"
#include "database/model/EntryCompare.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"

namespace nv {

namespace {

class TSyncRowBuilder {
public:
    explicit TSyncRowBuilder(std::vector<TSyncRow>& rows) : FRows(rows) {}

    // remotePass: the source is the other database.
    void Compare(TInfo2Items& source, TPassFile& target, bool remotePass) {
        for (int i = 0; i < source.Count(); ++i) {
            TInfo2Item& item = source[i];
            if (!SyncParticipates(item)) continue;
            if (item.IsGroup()) {
                Compare(item.SubItems, target, remotePass);
                continue;
            }
            // The whole tree of the target is searched, so an entry that sits in another folder
            // there still counts as present.
            TInfo2Item* partner = target.Passwords.FindByFinger(item.FingerPrint(), true);
            TInfo2Item* remote = remotePass ? &item : partner;
            TInfo2Item* current = remotePass ? partner : &item;
            if (!partner) {
                Add({remote, current, TSyncGroup::Missing, remotePass ? saAddToCurrent : saAddToOther, true});
            } else if (SyncParticipates(*partner) && CountEntryDifferences(item, *partner) > 0) {
                // Equal dates fall to saCopyToOther, as only a strictly later remote date copies
                // to the current side.
                const int action = remote->CDate() > current->CDate() ? saCopyToCurrent : saCopyToOther;
                Add({remote, current, TSyncGroup::Different, action, false});
            }
        }
    }

private:
    void Add(const TSyncRow& row) {
        // A differing pair is met in both walks with the same two pointers; insert reports the
        // second as known and it is dropped.
        if (!FPairs.insert({row.RemoteItem, row.CurrentItem}).second) return;
        FRows.push_back(row);
    }

    std::vector<TSyncRow>& FRows;
    std::set<std::pair<const TInfo2Item*, const TInfo2Item*>> FPairs;
};

}  // namespace

bool SyncParticipates(const TInfo2Item& item) {
    return item.CanRead(true) && item.CanModify() && item.CanDelete();
}

std::vector<TSyncRow> BuildSyncRows(TPassFile& remote, TPassFile& current) {
    std::vector<TSyncRow> rows;
    TSyncRowBuilder builder(rows);
    builder.Compare(remote.Passwords, current, true);
    builder.Compare(current.Passwords, remote, false);
    // The missing group is listed first, each group in walk order.
    std::stable_partition(rows.begin(), rows.end(), [](const TSyncRow& r) { return r.Group == TSyncGroup::Missing; });
    return rows;
}

void RecommendSyncActions(std::vector<TSyncRow>& rows) {
    for (TSyncRow& row : rows) {
        if (row.RemoteItem && row.CurrentItem) {
            // A remote entry changed at 10:00 against a current one at 9:00 gives a positive
            // order: saCopyToCurrent, ticked. Rows with neither entry stay untouched.
            const int order = CompareDateTimes(row.RemoteItem->CDate(), row.CurrentItem->CDate());
            row.Action = order < 0 ? saCopyToOther : order > 0 ? saCopyToCurrent : saSkip;
            row.Checked = order != 0;
        } else if (row.RemoteItem) {
            row.Action = saAddToCurrent;
            row.Checked = true;
        } else if (row.CurrentItem) {
            row.Action = saAddToOther;
            row.Checked = true;
        }
    }
}

bool SynchronizationForbidden(const TPassFile& db) {
    // Without an access policy the rights are not consulted and synchronisation is allowed.
    return db.AccessPolicy && !(db.AccessRights & drSynchronize);
}

}  // namespace nv
