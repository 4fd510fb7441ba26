/*
 * Changes the open database's tree for its callers: an operation checks the rights, makes the
 * server's request where one applies, and reports a local change through SetModified, which dates
 * the database and calls ModifiedChanged. Adding and modifying touch the local entry before the
 * server answers and put things back on a refusal, unless the caller asked to keep the new entry;
 * moving and deleting ask first. An installed policy answers in place of the bare rights. The
 * search index is cleared before the database goes, and an indexed entry leaves it before being
 * freed.
 */
#include "session/Session.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/format/OfflineJournal.h"
#include "database/model/EntryCompare.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "database/model/SearchIndex.h"
#include "session/EntryPolicy.h"
#include "session/EntryServer.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

// The first right of the entry that is missing; 0 when it has them all.
uint32_t MissingRight(const TInfo2Item& item, uint32_t rights, bool checkSeal) {
    // The order of the tests picks the answer when several rights are missing: an entry without
    // arRead and arDelete gives arRead. checkSeal matters to the read test only.
    if ((rights & arRead) && !item.CanRead(checkSeal)) return arRead;
    if ((rights & arModify) && !item.CanModify()) return arModify;
    if ((rights & arInsert) && !item.CanInsert()) return arInsert;
    if ((rights & arDelete) && !item.CanDelete()) return arDelete;
    if ((rights & arShare) && !item.CanShare()) return arShare;
    if ((rights & arSeal) && !item.CanSeal()) return arSeal;
    return 0;
}

// A single entry without the rights, at any depth, fails the whole folder; an empty folder passes.
// The seal check is on here, while RightsAllowed turns it off for the entry it starts from.
bool SubItemsAllowed(const TInfo2Items& items, uint32_t rights) {
    for (const TInfo2Item& child : items) {
        if (MissingRight(child, rights, true)) return false;
        if (child.IsGroup() && !SubItemsAllowed(child.SubItems, rights)) return false;
    }
    return true;
}

// The entry lies below one of the others (not just is one of them).
bool InsideOneOf(const TInfo2Item* item, const std::vector<TInfo2Item*>& folders) {
    // Climbs from the list holding the entry to the folder owning that list, and so on up. A list
    // without an owner is a top level and ends the climb.
    for (const TInfo2Items* list = item->Collection(); list;) {
        const TInfo2Item* owner = list->GetOwner();
        if (!owner) return false;
        if (std::find(folders.begin(), folders.end(), owner) != folders.end()) return true;
        list = owner->Collection();
    }
    return false;
}

}  // namespace

// The index exists as long as the session does, so the methods use FSearchIndex without a null
// test.
TSession::TSession() : FSearchIndex(std::make_unique<TSearchIndex>()) {}

// Defined here because the unique_ptr members point to classes the header only declares;
// destroying them needs the full types.
TSession::~TSession() = default;

void TSession::Open(std::unique_ptr<TPassFile> file) {
    // Cleared while the former database still exists, since the assignment to FFile frees it.
    FSearchIndex->Clear();
    FFile = std::move(file);
    // Set directly and not through SetModified, so ModifiedChanged is not called for an open.
    FModified = false;
}

void TSession::Close() {
    FSearchIndex->Clear();
    FFile.reset();
    FModified = false;
}

std::unique_ptr<TPassFile> TSession::Release() {
    FSearchIndex->Clear();
    std::unique_ptr<TPassFile> file = std::move(FFile);
    FModified = false;
    return file;
}

void TSession::SetLocked(bool value) {
    if (value) FSearchIndex->Clear();
    FLocked = value;
}

const TSearchIndex& TSession::PrepareSearchIndex() const {
    if (FFile)
        FSearchIndex->Sync(*FFile);
    else
        FSearchIndex->Clear();
    return *FSearchIndex;
}

// Goes through the subtree, so it has to run while the entries still exist.
void TSession::ForgetInIndex(const TInfo2Item& item) {
    if (item.IsGroup())
        for (const TInfo2Item& sub : item.SubItems) ForgetInIndex(sub);
    FSearchIndex->Remove(item);
}

bool TSession::IsServer() const {
    // The location alone would not do: the record outlives Close, so a database must be open as
    // well.
    return FFile && FCurrentFile.Location == flPWDServer;
}

IEntryServer* TSession::Server() const {
    // Also null when the database lives on the server but no client is installed; the operations
    // then skip their requests.
    return IsServer() ? FServer : nullptr;
}

void TSession::SetOfflineJournal(std::unique_ptr<TOfflineRecorder> journal) {
    FJournal = std::move(journal);
}

void TSession::SetModified(bool value, bool saveAtOnce) {
    if (!FFile) {
        FModified = false;
        return;
    }
    // A database the user may not change takes no change (and asks for no
    // save), unless it is open offline, where the journal keeps what changed.
    if (value && !FFile->CanModify && !FCurrentFile.Offline) return;
    // Only a repeated false is dropped. A repeated true goes on to the callback with its own
    // saveAtOnce.
    if (!value && !FModified) return;
    // Every change dates the database; the save writes the date with it.
    if (value) FFile->LastModified = Now();
    // Stored before the callback, so a handler that saves and calls SetModified(false) has the
    // last word.
    FModified = value;
    if (ModifiedChanged) ModifiedChanged(value, saveAtOnce);
}

bool TSession::Allowed(TInfo2Item& item, uint32_t rights, uint32_t subRights, bool silent) const {
    if (!FFile) return false;
    // The policy's answer is final; the bare rights are not checked on top of it. silent has no
    // use without a policy, as RightsAllowed shows no message.
    if (FPolicy) return FPolicy->AllowItem(item, rights, subRights, silent);
    return RightsAllowed(*FFile, item, rights, subRights);
}

bool TSession::RightsAllowed(const TPassFile& db, const TInfo2Item& item, uint32_t rights, uint32_t subRights) {
    if (!db.AccessPolicy) return true;
    if (MissingRight(item, rights, false)) return false;
    // subRights of 0 skips the walk below the folder, and a plain entry ignores them.
    return !(item.IsGroup() && subRights != 0 && !SubItemsAllowed(item.SubItems, subRights));
}

bool TSession::MayInsertInto(TInfo2Items& list, bool silent) const {
    if (!FFile) return false;
    // A folder's own right decides alone. At the top level the policy or the database's rights
    // word must agree, and CanInsert must hold in either case.
    if (TInfo2Item* folder = list.GetOwner()) return Allowed(*folder, arInsert, 0, silent);
    if (FPolicy && !FPolicy->AllowDatabase(arInsert, silent)) return false;
    if (!FPolicy && FFile->AccessPolicy && !(FFile->AccessRights & arInsert)) return false;
    return FFile->CanInsert;
}

TChangeResult TSession::AddEntry(TInfo2Items& list, std::unique_ptr<TInfo2Item> item, TInfo2Item** added,
                                 bool keepOnServerRefusal) {
    if (added) *added = nullptr;
    if (!item || !MayInsertInto(list)) return TChangeResult::Refused;
    // Runs before CreateItem, so the request is made with the entry's image already updated.
    item->UpdateImage(FFile->IconItems);
    TInfo2Item& entry = list.Adopt(std::move(item));
    if (IEntryServer* server = Server()) {
        bool created = false;
        try {
            created = server->CreateItem(list.GetOwner(), entry);
        } catch (...) {
            // An exception, such as a lost connection, takes the entry out even with
            // keepOnServerRefusal, and added stays null.
            list.Delete(entry.Index());
            throw;
        }
        if (!created) {
            if (keepOnServerRefusal) {
                // The caller gets ServerRefused together with a non-null added; the entry is
                // indexed because it stays in the tree.
                if (added) *added = &entry;
                FSearchIndex->Refresh(entry);
            } else {
                list.Delete(entry.Index());
            }
            return TChangeResult::ServerRefused;
        }
    }
    if (added) *added = &entry;
    FSearchIndex->Refresh(entry);
    SetModified(true);
    return TChangeResult::Done;
}

TChangeResult TSession::AddEditedEntry(TInfo2Items& list, std::unique_ptr<TInfo2Item> item,
                                       const std::function<bool(TInfo2Item&)>& edit, TInfo2Item** added) {
    if (added) *added = nullptr;
    if (!item || !MayInsertInto(list)) return TChangeResult::Refused;
    TInfo2Item& entry = list.Adopt(std::move(item));
    bool edited = false;
    try {
        edited = edit(entry);
    } catch (...) {
        // The index is asked for only now, so it holds even if the entry's position shifted while
        // edit ran.
        list.Delete(entry.Index());
        throw;
    }
    if (!edited) {
        list.Delete(entry.Index());
        return TChangeResult::Refused;
    }
    // After edit, not before it as in AddEntry, because edit may still change the icon. A refused
    // entry never reaches the search index.
    entry.UpdateImage(FFile->IconItems);
    if (added) *added = &entry;
    FSearchIndex->Refresh(entry);
    SetModified(true);
    return TChangeResult::Done;
}

TChangeResult TSession::ImportEntries(TInfo2Items& target, TInfo2Items& imported) {
    if (!FFile) return TChangeResult::Refused;
    TInfo2Item* folder = target.GetOwner();
    // A folder must grant both bits at once; the top level has no entry to ask, so MayInsertInto
    // decides there.
    if (folder ? !Allowed(*folder, arModify | arInsert, 0, true) : !MayInsertInto(target, true))
        return TChangeResult::Refused;
    if (IEntryServer* server = Server()) {
        return server->ImportItems(imported, folder) ? TChangeResult::Done : TChangeResult::ServerRefused;
    }
    // The pointers are collected first, because merging extracts entries from imported and would
    // upset a loop running over it.
    std::vector<TInfo2Item*> items;
    for (TInfo2Item& item : imported) items.push_back(&item);
    for (TInfo2Item* item : items) MergeImportedItem(imported, *item, target);
    // Merged folders took entries in: the whole tree is looked at again.
    if (FSearchIndex->Built()) FSearchIndex->Sync(*FFile);
    SetModified(true);
    return TChangeResult::Done;
}

void TSession::MergeImportedItem(TInfo2Items& from, TInfo2Item& item, TInfo2Items& target) {
    if (item.IsGroup()) {
        // Only folders are matched, and the first match wins. With Mail{a} in the target and
        // mail{b} imported, the target ends with Mail{a, b} and an emptied mail stays behind in
        // from.
        TInfo2Item* same = nullptr;
        for (TInfo2Item& candidate : target)
            if (candidate.IsGroup() && AnsiSameText(candidate.ID, item.ID)) {
                same = &candidate;
                break;
            }
        if (same) {
            // Collected first for the same reason as in ImportEntries: the calls take entries out
            // of item.SubItems.
            std::vector<TInfo2Item*> items;
            for (TInfo2Item& sub : item.SubItems) items.push_back(&sub);
            for (TInfo2Item* sub : items) MergeImportedItem(item.SubItems, *sub, same->SubItems);
            return;
        }
    }
    if (std::unique_ptr<TInfo2Item> owned = from.Extract(item)) target.Adopt(std::move(owned));
}

TChangeResult TSession::MoveEntry(TInfo2Item& item, TInfo2Items& target, bool silent) {
    if (!FFile || !CanMoveItemTo(item, target)) return TChangeResult::Refused;
    // The bin is recognised by the address of its list; it needs no insert right and no new name.
    const bool toBin = &target == &FFile->TrashCan;
    if (!toBin && !MayInsertInto(target, silent)) return TChangeResult::Refused;
    if (IEntryServer* server = Server()) {
        // Asked before anything local changes, so a refusal or an exception leaves the entry where
        // it was.
        if (!server->MoveItem(item, target)) return TChangeResult::ServerRefused;
    } else if (!toBin) {
        // Done before the entry joins the target, so its name is not compared with itself.
        item.ID = MakeUniqueName(target, item.ID);
    }
    item.SetCollection(&target);
    SetModified(true);
    return TChangeResult::Done;
}

TChangeResult TSession::ModifyEntry(TInfo2Item& item, const std::function<bool(TInfo2Item&)>& change) {
    if (!FFile || !Allowed(item, arRead | arModify)) return TChangeResult::Refused;
    IEntryServer* server = Server();
    // The guard lives to the end of the method, so the lock covers change, the update and the
    // copying back, and is released on every way out.
    TServerLocks locks(server);
    if (!locks.Lock(item)) return TChangeResult::ServerRefused;
    // The whole entry as it was, for a refusal of the server.
    TInfo2Items before;
    // Copied only with a server, since nothing else can refuse after change has run.
    if (server) item.AssignTo(before.Add());
    // A change that answers false may still have touched the entry.
    const bool changed = change(item);
    FSearchIndex->Refresh(item);
    // A false from change means there is nothing to send or save, not a failure, hence Done.
    if (!changed) return TChangeResult::Done;
    if (server && !server->UpdateItem(item)) {
        // Copied back into the same object, so pointers to the entry stay valid; the index is then
        // refreshed again to drop the refused texts.
        before[0].AssignTo(item);
        FSearchIndex->Refresh(item);
        return TChangeResult::ServerRefused;
    }
    SetModified(true);
    return TChangeResult::Done;
}

bool TSession::InRecycleBin(const TInfo2Item& item) const {
    if (!FFile) return false;
    // Climbs list by list through the owning folders until it meets the bin or a list without an
    // owner.
    for (const TInfo2Items* list = item.Collection(); list;) {
        if (list == &FFile->TrashCan) return true;
        const TInfo2Item* owner = list->GetOwner();
        list = owner ? owner->Collection() : nullptr;
    }
    return false;
}

TChangeResult TSession::DeleteEntries(const std::vector<TInfo2Item*>& items, bool complete, const std::string& reason,
                                      bool silent) {
    if (!FFile) return TChangeResult::Refused;
    // An entry inside a folder of the list goes with its folder; one listed twice goes once.
    std::vector<TInfo2Item*> top;
    // Null pointers are passed over. For a folder F, an entry a inside it and an entry b, the list
    // {F, a, b, b} leaves {F, b}.
    for (TInfo2Item* item : items)
        if (item && !InsideOneOf(item, items) && std::find(top.begin(), top.end(), item) == top.end())
            top.push_back(item);
    // Nothing to delete counts as success, without a rights check or a server request.
    if (top.empty()) return TChangeResult::Done;
    // Every entry is checked before the first one goes, so a refusal leaves all of them in place.
    for (TInfo2Item* item : top)
        if (!Allowed(*item, arRead | arDelete, arRead | arDelete, silent)) return TChangeResult::Refused;
    if (IEntryServer* server = Server()) {
        std::vector<std::string> fingerPrints;
        for (TInfo2Item* item : top) fingerPrints.push_back(item->FingerPrint());
        if (!server->DeleteItems(fingerPrints, reason)) return TChangeResult::ServerRefused;
        // Online, the entries go when the server's notices arrive.
        if (!FCurrentFile.Offline) return TChangeResult::Done;
    }
    if (EntriesLeaving)
        EntriesLeaving(std::any_of(top.begin(), top.end(), [](const TInfo2Item* item) { return item->IsGroup(); }));
    // With a RecycleKeepNumber of 20, an entry outside the bin moves into it and one already there
    // is freed; with complete set, or a number of 0, both are freed.
    const bool keep = !complete && FFile->RecycleKeepNumber != 0;
    for (TInfo2Item* item : top) {
        if (keep && !InRecycleBin(*item))
            item->SetCollection(&FFile->TrashCan);
        else
            DeleteForGood(*item);
    }
    // This may free entries moved a moment ago, so callers must not use the pointers in items
    // after the call.
    TrimRecycleBin();
    SetModified(true);
    return TChangeResult::Done;
}

void TSession::DropDeleted(const std::vector<TInfo2Item*>& items) {
    std::vector<TInfo2Item*> present;
    // An entry that is in no list is skipped, as there is nothing to delete it from.
    for (TInfo2Item* item : items)
        if (item && item->Collection() && !InsideOneOf(item, items)) present.push_back(item);
    if (present.empty()) return;
    if (EntriesLeaving)
        EntriesLeaving(std::any_of(present.begin(), present.end(), [](const TInfo2Item* i) { return i->IsGroup(); }));
    for (TInfo2Item* item : present) {
        // The whole subtree leaves the index first, because deleting a folder takes its contents
        // along. Unlike DeleteForGood, this leaves stored documents alone.
        ForgetInIndex(*item);
        item->Collection()->Delete(item->Index());
    }
}

void TSession::DeleteForGood(TInfo2Item& item) {
    // Runs backwards because each call removes its entry from the list. The entries below go one
    // by one, so that their documents and index rows go too.
    if (item.IsGroup())
        for (int i = item.SubItems.Count() - 1; i >= 0; --i) DeleteForGood(item.SubItems[i]);
    if (item.InfoClass() == icDocument) {
        // A document that cannot be removed is logged, and the entry is deleted all the same.
        try {
            FCurrentFile.DeleteDocumentFromDB(item);
        } catch (const std::exception&) {
            LogCurrentException(lcDatabase, "document not removed from the database");
        }
    }
    // The index needs the entry alive, so this comes before Delete, which frees it; item must not
    // be used afterwards.
    FSearchIndex->Remove(item);
    item.Collection()->Delete(item.Index());
}

void TSession::TrimRecycleBin() {
    if (!FFile) return;
    TInfo2Items& bin = FFile->TrashCan;
    // A negative number counts as 0. The views are told once, and only if something will go: with
    // 2 kept and 5 in the bin, the loop below frees bin[0] three times.
    if (bin.Count() > std::max(0, FFile->RecycleKeepNumber) && EntriesLeaving) EntriesLeaving(false);
    // The oldest go first, as the database's own trimming takes them.
    while (bin.Count() > std::max(0, FFile->RecycleKeepNumber)) DeleteForGood(bin[0]);
    FFile->ApplyRecycleBinSettings();
}

void TSession::EmptyRecycleBin() {
    // An empty bin is no change: no callback and no modified flag.
    if (!FFile || FFile->TrashCan.Count() == 0) return;
    TInfo2Items& bin = FFile->TrashCan;
    if (EntriesLeaving) EntriesLeaving(false);
    // Backwards, since DeleteForGood shortens the bin with each call.
    for (int i = bin.Count() - 1; i >= 0; --i) DeleteForGood(bin[i]);
    SetModified(true);
}

int TSession::Restore(const std::vector<TInfo2Item*>& items) {
    if (!FFile) return 0;
    int restored = 0;
    for (TInfo2Item* item : items) {
        if (!item) continue;
        // An entry without an original list stays where it is and is not counted, so the result
        // can be lower than the number passed in.
        if (TInfo2Items* home = item->GetOriginalCollection()) {
            item->SetCollection(home);
            ++restored;
        }
    }
    // The entries are back in their folders: that change is saved.
    if (restored > 0) SetModified(true);
    return restored;
}

int TSession::RestoreAll() {
    if (!FFile) return 0;
    // Collected first, because Restore takes entries out of the bin. The order is then turned
    // round: a bin of a, b, c is restored as c, b, a.
    std::vector<TInfo2Item*> items;
    for (TInfo2Item& item : FFile->TrashCan) items.push_back(&item);
    std::reverse(items.begin(), items.end());
    return Restore(items);
}

bool TSession::WalkEntries(TInfo2Items& items, const std::function<bool(TInfo2Item&)>& visit) {
    // The count is read again on each turn, so visit may append to the list. If it removes the
    // current entry and answers false, the next one slides into its place and is skipped.
    for (int i = 0; i < items.Count(); ++i) {
        TInfo2Item& item = items[i];
        if (item.IsGroup()) {
            // A true from below is passed up through every level, which ends the whole walk.
            if (WalkEntries(item.SubItems, visit)) return true;
        } else if (visit(item)) {
            return true;
        }
    }
    return false;
}

bool TSession::WalkEntries(const std::function<bool(TInfo2Item&)>& visit) const {
    // False can mean that no database is open as well as that no visit answered true.
    return FFile && WalkEntries(FFile->Passwords, visit);
}

}  // namespace nv
