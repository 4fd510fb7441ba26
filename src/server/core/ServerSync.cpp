/*
 * Carries the changes recorded in an offline copy's journal to the server. Analyse compares the
 * journal with the local and the server tree, settles the rows that leave nothing to send, and
 * returns at most one row per entry, some of them preselected. Post then sends the checked rows
 * through PostRow and writes each outcome back into the journal. Both address journal rows by
 * index, so the journal must keep its order between the two calls.
 */
#include "server/core/ServerSync.h"

#include <algorithm>
#include <filesystem>

#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "server/core/ServerClient.h"
#include "server/core/ServerDatabases.h"

namespace nv {

namespace {

// Empty stands for the top level, so two entries without a parent compare as being in the same
// place.
std::string ParentFingerPrint(const TInfo2Item& item) {
    const TInfo2Item* parent = item.ParentItem();
    return parent ? parent->FingerPrint() : std::string();
}

void Describe(TServerSyncRow& row, const TInfo2Item& item) {
    row.Description = item.ID;
    row.IsFolder = item.IsGroup();
    row.InfoClass = item.InfoClass();
    row.UserName = item.GetLogin();
    row.URL = item.GetURL();
    // Only a built-in index from 0 to 122 is passed on: 122 stays, while 123 or a custom image
    // gives -1.
    row.ImageIndex = !item.ImageCustom && item.ImageIndex >= 0 && item.ImageIndex <= 122 ? item.ImageIndex : -1;
}

// A row before index records the entry's creation and is not settled.
bool CreatedEarlier(const TOfflineItems& items, int index, const std::string& fingerPrint) {
    // Only rows before index count, and posted ones are passed over because the server has already
    // taken them.
    for (int i = 0; i < index; ++i) {
        const TOfflineItem& row = items.GetItems(i);
        if (row.Action == oaCreate && row.Status != oiPosted && SameText(row.GUID, fingerPrint)) return true;
    }
    return false;
}

}  // namespace

TServerSync::TServerSync(TPassFile& server, TPassFile& local, TOfflineRecorder& journal, TCurFile copy)
    : FServerFile(server), FLocalFile(local), FOfflineFile(journal), FFileInfo(std::move(copy)) {}

std::vector<TServerSyncRow> TServerSync::Analyse() {
    std::vector<TServerSyncRow> rows;
    TOfflineItems& items = FOfflineFile.OfflineItems;
    // Newest first, so the row met first for a fingerprint is its latest change. With a creation
    // at 0 and an update at 3 of the same entry, row 3 is listed and row 0 is skipped as listed.
    for (int i = items.Count() - 1; i >= 0; --i) {
        TOfflineItem& entry = items.GetItems(i);
        if (entry.Status == oiPosted) continue;
        const bool listed = std::any_of(rows.begin(), rows.end(),
                                        [&](const TServerSyncRow& r) { return SameText(r.FingerPrint, entry.GUID); });
        if (listed) continue;
        TInfo2Item* local = FLocalFile.FindItem(entry.GUID);
        TInfo2Item* server = FServerFile.FindItem(entry.GUID);
        TServerSyncRow row;
        row.JournalIndex = i;
        row.Action = entry.Action;
        row.FingerPrint = entry.GUID;
        // Made offline and changed since: the server has not seen it yet, so it is still an addition.
        if (row.Action == oaUpdate && local && !server && CreatedEarlier(items, i, entry.GUID)) row.Action = oaCreate;
        switch (row.Action) {
            case oaCreate:
                // Without a local entry there is nothing to send. If the server has the entry
                // already, the creation is done and the row counts as posted.
                if (!local) {
                    entry.Status = oiFailed;
                    continue;
                }
                if (server) {
                    entry.Status = oiPosted;
                    continue;
                }
                Describe(row, *local);
                row.LocalTime = local->CDate();
                row.Checked = true;
                break;
            case oaUpdate:
                if (!local || !server) {
                    entry.Status = oiFailed;
                    continue;
                }
                Describe(row, *local);
                row.LocalTime = local->CDate();
                // These times decide the preselection below: the local change must be newer (or a
                // pure move), and the server's entry must not have changed after
                // FFileInfo.ServerTime. With local 12:00 and ServerTime 11:00, a server time of
                // 10:00 is checked, but 11:30 is listed unchecked.
                row.ServerTime = server->CDate();
                row.HasServerTime = true;
                // A move alone leaves the change time: it still counts as a change.
                row.Checked = (local->CDate() > server->CDate() ||
                               (local->CDate() == server->CDate() && ParentFingerPrint(*local) != ParentFingerPrint(*server))) &&
                              server->CDate() <= FFileInfo.ServerTime;
                break;
            case oaDelete:
                // An entry that is still in the local tree contradicts its deletion. One that is
                // missing on the server too needs no request.
                if (local) {
                    entry.Status = oiFailed;
                    continue;
                }
                if (!server) {
                    entry.Status = oiPosted;
                    continue;
                }
                Describe(row, *server);
                // The entry is gone locally, so the journal's time stands in for its change time.
                row.LocalTime = entry.Time;
                row.ServerTime = server->CDate();
                row.HasServerTime = true;
                row.Checked = true;
                break;
        }
        row.Status = entry.Status;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Returns true also when there is nothing to upload: no document, another file type, or no stored
// content in the copy. False comes only from a refused request.
bool TServerSync::UploadDocument(TInfo2Item& item, IServerSyncRequests& requests, const std::string& fileName) {
    if (item.InfoClass() != icDocument || FFileInfo.FileType != ftPSWE) return true;
    if (!FileExists(FFileInfo.LocalFileName) || !FFileInfo.IsDocumentInDB(item)) return true;
    TMemoryStream content;
    FFileInfo.LoadDocumentFromDB(item, content);
    // Rewound so that the upload starts at the first byte, wherever loading left the position.
    content.Seek(0, TSeekOrigin::soBeginning);
    return requests.CreateDocument(item, content, fileName);
}

bool TServerSync::PostRow(TServerSyncRow& row, IServerSyncRequests& requests) {
    // The name the server knows, not the copy's file name (which may carry a digest).
    const std::string fileName = ServerDatabaseName(FFileInfo);
    bool ok = true;
    // Handled before the local lookup, which would find nothing for a deleted entry and report
    // failure.
    if (row.Action == oaDelete) return requests.DeleteItems({row.FingerPrint}, DeleteReason, fileName);
    TInfo2Item* local = FLocalFile.FindItem(row.FingerPrint);
    if (!local) return false;
    TInfo2Item* parent = local->ParentItem();
    if (row.Action == oaCreate) {
        if (local->IsGroup()) {
            // The entries made inside it have rows of their own: the folder goes alone.
            TInfo2Item folder;
            local->CopyPropsTo(folder);
            // The server's folder must carry the local fingerprint, since both trees are matched
            // by it.
            folder.SetFingerPrint(local->FingerPrint());
            ok = requests.CreateFolder(parent, folder, fileName);
        } else {
            ok = requests.CreateItem(parent, *local, fileName);
        }
    } else {
        // A move made offline: the server's entry goes to the local folder first.
        // Not by the index: the answers to earlier rows may have changed the tree.
        const TInfo2Item* server = FServerFile.Passwords.FindByFinger(row.FingerPrint, true);
        const std::string target = ParentFingerPrint(*local);
        if (server && ParentFingerPrint(*server) != target) ok = requests.MoveItem(*local, target, fileName);
        // The request stands before "&& ok", so it is sent even after a failed move, yet the row
        // succeeds only if every step did. The document upload below follows the same pattern.
        if (local->IsGroup())
            ok = requests.UpdateFolder(*local, fileName) && ok;
        else
            ok = requests.UpdateItem(*local, fileName) && ok;
    }
    if (!local->IsGroup()) ok = UploadDocument(*local, requests, fileName) && ok;
    return ok;
}

bool TServerSync::Post(std::vector<TServerSyncRow>& rows, IServerSyncRequests& requests) {
    std::vector<TServerSyncRow*> order;
    for (TServerSyncRow& row : rows)
        if (row.Checked) order.push_back(&row);
    // Analyse returns newest first, so rows 7, 4, 2 are sent as 2, 4, 7. The pointers lead into
    // the caller's rows, which therefore receive the new status.
    std::sort(order.begin(), order.end(),
              [](const TServerSyncRow* a, const TServerSyncRow* b) { return a->JournalIndex < b->JournalIndex; });
    bool all = true;
    requests.SetSendingOffline(true);
    // Its destructor ends the sending mode and marks the journal modified on every way out,
    // including an exception.
    struct TLeave {
        IServerSyncRequests& Requests;
        TOfflineRecorder& Journal;
        ~TLeave() {
            Requests.SetSendingOffline(false);
            Journal.SetModified(true);
        }
    } leave{requests, FOfflineFile};
    for (TServerSyncRow* row : order) {
        if (row->JournalIndex < 0 || row->JournalIndex >= FOfflineFile.OfflineItems.Count()) continue;
        TOfflineItem& entry = FOfflineFile.OfflineItems.GetItems(row->JournalIndex);
        if (entry.Status == oiPosted) continue;
        bool ok = false;
        // An exception fails this row only; the remaining rows are still sent.
        try {
            ok = PostRow(*row, requests);
        } catch (const std::exception& e) {
            nvWarning(lcServer) << "offline change not posted: " << e.what();
        }
        entry.Status = ok ? oiPosted : oiFailed;
        row->Status = entry.Status;
        // The newest row carries the entry as it is: its older rows are settled with it.
        if (ok)
            for (int i = 0; i < row->JournalIndex; ++i) {
                TOfflineItem& older = FOfflineFile.OfflineItems.GetItems(i);
                if (SameText(older.GUID, entry.GUID)) older.Status = oiPosted;
            }
        // Cleared after a failure too, so a second Post with the same rows repeats nothing unless
        // the row is checked again. Skipped rows do not affect the result, and with nothing
        // checked it is true.
        row->Checked = false;
        all = all && ok;
    }
    return all;
}

// Reads from a duplicate with the extension .bckd, replacing an earlier one, so the copy itself is
// not opened for loading. A failed duplication or an unsupported format throws.
std::unique_ptr<TPassFile> ReadOfflineCopyForSync(const TCurFile& copy) {
    const std::string backup = ChangeFileExt(copy.LocalFileName, ".bckd");
    std::filesystem::copy_file(copy.LocalFileName, backup, std::filesystem::copy_options::overwrite_existing);
    switch (DetectFileType(backup)) {
        case ftPSWE: return LoadPassFileFromZipFile(backup, copy.Key);
        case ftPSWD: return LoadPassFileFromFile(backup, copy.Key);
        default: throw Exception("Format not supported");
    }
}

}  // namespace nv
