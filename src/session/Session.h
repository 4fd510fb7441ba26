// The open database and everything that belongs to it while it is open: the
// record of where it lives, the modified state, the lock that keeps it for
// unlocking, the offline journal of a server copy, and the operations that
// change its tree with the rules every caller keeps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "database/format/CurFile.h"

namespace nv {

class IEntryPolicy;
class IEntryServer;
class TInfo2Item;
class TInfo2Items;
class TOfflineRecorder;
class TPassFile;
class TSearchIndex;

// The entry whose address or file the program opened last (by fingerprint,
// so that a deleted entry leaves nothing dangling; empty for none) and when
// (milliseconds of a monotonic clock): browser filling and the file tools
// prefer it for a while.
struct TLaunchContext {
    std::string Item;
    int64_t Tick = 0;
    void Launched(const std::string& fingerPrint, int64_t tick) {
        Item = fingerPrint;
        Tick = tick;
    }
};

// How an operation on the tree ended.
enum class TChangeResult {
    Done,
    Refused,        // no database, no right, or the policy said no; nothing changed
    ServerRefused,  // the server did not take the change; see the operation
};

class TSession {
public:
    TSession();
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // ---- the open database
    // Null while none is open.
    TPassFile* WorkingFile() const { return FFile.get(); }
    bool IsOpen() const { return FFile != nullptr; }
    // Where the open database lives; all fields empty while none is open.
    TCurFile& CurrentFile() { return FCurrentFile; }
    const TCurFile& CurrentFile() const { return FCurrentFile; }
    // The database becomes the open one (the one before goes); unmodified.
    void Open(std::unique_ptr<TPassFile> file);
    // The database goes; the record stays until the caller clears it.
    void Close();
    // The open database is handed over (the session has none afterwards).
    std::unique_ptr<TPassFile> Release();
    // The open database lives on the enterprise server.
    bool IsServer() const;

    // ---- modified state and saving
    bool Modified() const { return FModified; }
    // A change dates the database (LastModified) and makes a save due; a
    // database the user may not change takes none unless it is open offline,
    // where the journal keeps the change. saveAtOnce: the save must not wait
    // for the auto-save setting.
    void SetModified(bool value, bool saveAtOnce = false);
    // Called after every change of the modified state that SetModified took
    // (true again on each further change): the window saves, shows, starts its timer.
    std::function<void(bool modified, bool saveAtOnce)> ModifiedChanged;

    // ---- locked state
    // True while the program is locked with a database kept for unlocking.
    bool Locked() const { return FLocked; }
    // Locking wipes the search index.
    void SetLocked(bool value);
    // The record of the database kept while locked.
    TCurFile& KeptRecord() { return FKeptRecord; }
    const TCurFile& KeptRecord() const { return FKeptRecord; }

    // ---- the quick search's index of the searched texts
    // Brought up to date with the open database first (built at the first
    // call after an open or an unlock). The operations below keep it up to
    // date; an open, close, release or lock wipes it.
    const TSearchIndex& PrepareSearchIndex() const;
    // As the operations left it.
    const TSearchIndex& SearchIndex() const { return *FSearchIndex; }

    // ---- the offline journal of an enterprise-server database's copy
    TOfflineRecorder* OfflineJournal() const { return FJournal.get(); }
    void SetOfflineJournal(std::unique_ptr<TOfflineRecorder> journal);

    // ---- where the user was
    // The fingerprint of the open database, and of the entry last shown in it.
    std::string DatabaseFingerPrint;
    std::string ItemFingerPrint;
    // Section "Databases" of the settings: database fingerprint=entry fingerprint, most recent first.
    TStringList DatabaseMemory;
    // The last launch from the program (the storage module's, the entry editor's, the browser's).
    TLaunchContext LastLaunch;

    // ---- installed services (not owned)
    void SetPolicy(IEntryPolicy* policy) { FPolicy = policy; }
    IEntryPolicy* Policy() const { return FPolicy; }
    // The server client's requests; used while the open database lives on the server.
    void SetServer(IEntryServer* server) { FServer = server; }
    // The requests when the open database lives on the server, else null.
    IEntryServer* Server() const;

    // ---- rights
    // The entry may do the actions (TAccessRight bits; subRights for everything below a folder).
    bool Allowed(TInfo2Item& item, uint32_t rights, uint32_t subRights = 0, bool silent = false) const;
    // The bare rights of the entry in a database with an access policy, asking no one.
    static bool RightsAllowed(const TPassFile& db, const TInfo2Item& item, uint32_t rights, uint32_t subRights);
    // An entry may be added to the list (a folder's insert right, else the database's).
    bool MayInsertInto(TInfo2Items& list, bool silent = false) const;

    // ---- operations on the tree
    // Adds the entry at the end of the list: the insert right, the custom
    // icon's checksum, the server's create request, the modified flag. A
    // server refusal takes the entry out again unless keepOnServerRefusal
    // (then it stays in the local list only, unmodified).
    // added: the entry in its list (null unless it is in the list afterwards).
    TChangeResult AddEntry(TInfo2Items& list, std::unique_ptr<TInfo2Item> item, TInfo2Item** added = nullptr,
                           bool keepOnServerRefusal = false);
    // Imported folders and entries go into the target list: the modify and
    // insert rights on its folder (the insert right of the database at the
    // top), checked silently; for a server database the server's one import
    // request (imported stays as it is; the entries come back from the
    // server); else each top-level item in order: a folder whose name matches
    // a folder of the target (ASCII case ignored) merges its items into that
    // one the same way, any other item moves to the end of the target.
    // Whatever was merged away stays in imported.
    TChangeResult ImportEntries(TInfo2Items& target, TInfo2Items& imported);
    // Adds a new entry that edit completes in the list (an editor, which makes
    // the server's create request itself before it confirms): the insert right
    // before edit runs, then the custom icon's checksum and the modified flag.
    // Refused also when edit answers false; the entry is then out of the list
    // again, as it is when edit raises.
    TChangeResult AddEditedEntry(TInfo2Items& list, std::unique_ptr<TInfo2Item> item,
                                 const std::function<bool(TInfo2Item&)>& edit, TInfo2Item** added = nullptr);
    // The entry goes into the target list: the insert right there (the
    // Recycle Bin takes what leaves without one), no move into its own list or
    // below itself, the server's move request, a name unique in the target
    // (the Recycle Bin keeps names as they were), the modified flag.
    TChangeResult MoveEntry(TInfo2Item& item, TInfo2Items& target, bool silent = false);
    // The entry was changed in place: the server's update (with its lock), the
    // modified flag. change runs between lock and update; it answers false for no change.
    TChangeResult ModifyEntry(TInfo2Item& item, const std::function<bool(TInfo2Item&)>& change);

    // The entries leave the tree: every one is checked for read and delete
    // rights before the first goes; a server database asks the server first
    // (online, the entries go when its notices arrive). Locally they move to
    // the Recycle Bin, or go for good when it keeps nothing, when they are in
    // it already or when complete; the bin is then trimmed to its size.
    // Entries inside a folder of the list go with their folder.
    TChangeResult DeleteEntries(const std::vector<TInfo2Item*>& items, bool complete = false,
                                const std::string& reason = std::string(), bool silent = false);
    // Called before entries leave their lists or are freed (after the checks
    // and the server's answer): views that point into them let go. folders:
    // folders are among them.
    std::function<void(bool folders)> EntriesLeaving;
    // Entries the server has deleted leave memory at once (for a database
    // whose notices do not come, or before they do); no request, no flag.
    void DropDeleted(const std::vector<TInfo2Item*>& items);
    // The entry and everything below it go for good, stored documents included.
    void DeleteForGood(TInfo2Item& item);
    // The Recycle Bin keeps at most its size; the oldest go for good first.
    void TrimRecycleBin();
    // Everything in the Recycle Bin goes for good.
    void EmptyRecycleBin();
    // Entries of the Recycle Bin go back to the folders they came from; the
    // number of those restored.
    int Restore(const std::vector<TInfo2Item*>& items);
    int RestoreAll();
    // The entry lies in the Recycle Bin, at any depth.
    bool InRecycleBin(const TInfo2Item& item) const;

    // Depth first in list order; folders are entered and never visited
    // themselves. Stops when visit answers true (and then answers true).
    static bool WalkEntries(TInfo2Items& items, const std::function<bool(TInfo2Item&)>& visit);
    // The same over the open database's tree (never the Recycle Bin).
    bool WalkEntries(const std::function<bool(TInfo2Item&)>& visit) const;

private:
    static void MergeImportedItem(TInfo2Items& from, TInfo2Item& item, TInfo2Items& target);
    // The rows of the entry and everything below it go from the search index.
    void ForgetInIndex(const TInfo2Item& item);
    std::unique_ptr<TPassFile> FFile;
    std::unique_ptr<TSearchIndex> FSearchIndex;
    TCurFile FCurrentFile;
    bool FModified = false;
    bool FLocked = false;
    TCurFile FKeptRecord;
    std::unique_ptr<TOfflineRecorder> FJournal;
    IEntryPolicy* FPolicy = nullptr;
    IEntryServer* FServer = nullptr;
};

}  // namespace nv
