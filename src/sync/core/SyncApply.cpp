/*
 * Works through the ticked rows one at a time, turning each into an add, a copy or a deletion.
 * ApplySyncActions hands a row to TSyncRun, whose methods check the target first, then change it
 * through its session and raise ESyncRowFailed on a refusal. The loop turns exceptions into listed
 * failures, so one refused row does not keep the next from being tried; only EAbort ends the work.
 * Document content travels beside the entry, through Server where the side has one, otherwise
 * through the session's current file. A row's pointers and the counts change only after the step
 * they record has succeeded.
 */
#include "sync/core/SyncApply.h"

#include <memory>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/EntryCompare.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "session/Session.h"

namespace nv {

namespace {

constexpr const char* kTextNoRight = "The database does not allow this change.";
constexpr const char* kTextReadOnly = "The database is open read-only.";
constexpr const char* kTextNoInsert = "No entries may be added to this folder.";
constexpr const char* kTextNoDocuments = "This database cannot hold documents.";
constexpr const char* kTextServerRefused = "The server did not accept the change.";
constexpr const char* kTextInRecycleBin =
    "The Recycle Bin of this database holds the entry: restore it or empty the Recycle Bin first.";
constexpr const char* kTextStopped = "Not carried out: the synchronisation stopped.";

// A refusal of the row with its reason.
class ESyncRowFailed : public Exception {
public:
    using Exception::Exception;
};

// The server's last response goes on a line of its own below the fallback. A side with no Server,
// or an empty response, yields the fallback alone.
std::string ServerReason(TSyncSide& side, const char* fallback) {
    std::string text = side.Server ? side.Server->LastServerResponse() : std::string();
    return text.empty() ? fallback : std::string(fallback) + "\n" + text;
}

// Ends the current step of a row. Unless a method on the way handles it, the exception reaches the
// loop in ApplySyncActions, which lists its text as the row's reason.
[[noreturn]] void Fail(const std::string& reason) {
    throw ESyncRowFailed(reason);
}

bool ChangesAllowed(TSyncSide& side, TInfo2Item& item, uint32_t rights) {
    return side.Session.Allowed(item, rights, 0, true);
}

// The folder by name, case and surrounding spaces ignored.
TInfo2Item* FindFolder(TInfo2Items& list, const std::string& name) {
    // Only the folder's ID is trimmed here, so name must come in trimmed, as SyncFolderPath
    // delivers it. Of several folders with the same name the first in list order is taken.
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].IsGroup() && SameText(Trim(list[i].ID), name)) return &list[i];
    return nullptr;
}

// The deepest folder of the path that exists already.
TInfo2Items& ExistingPart(TInfo2Items& root, const std::vector<std::string>& path) {
    // For the path Work, Mail, Old with only Work and Mail present, the walk stops at Old and
    // returns the SubItems of Mail. With an empty path, or no match for the first name, it returns
    // root.
    TInfo2Items* list = &root;
    for (const std::string& name : path) {
        TInfo2Item* folder = FindFolder(*list, name);
        if (!folder) break;
        list = &folder->SubItems;
    }
    return *list;
}

// The side's payload of a document entry, rewound.
void LoadPayload(TSyncSide& side, const TInfo2Item& item, TMemoryStream& stream) {
    if (side.Server) {
        if (!side.Server->LoadDocument(item, stream)) Fail(ServerReason(side, "Could not load the document."));
    } else {
        // Asked before loading, so that missing content ends the row with a reason of its own.
        if (!side.Session.CurrentFile().IsDocumentInDB(item)) Fail("The document's content is missing.");
        side.Session.CurrentFile().LoadDocumentFromDB(item, stream);
    }
    stream.SetPosition(0);
}

void SavePayload(TSyncSide& side, const TInfo2Item& item, TMemoryStream& stream) {
    // Rewound here so that the caller may pass the stream at any position.
    stream.SetPosition(0);
    if (side.Server) {
        if (!side.Server->CreateDocument(item, stream))
            Fail(ServerReason(side, "Could not create document on server."));
    } else {
        side.Session.CurrentFile().SaveDocumentToDB(item, stream);
    }
}

bool HoldsDocuments(TSyncSide& side) {
    return side.Server || side.Session.CurrentFile().FileType == ftPSWE;
}

// The target takes over the source: every property (its fingerprint
// included), the history, the attachments and the icon. A database on the
// server takes no custom icon this way (its icons are the server's): the
// entry shows the image of its type there.
void CopyEntry(const TInfo2Item& source, const TPassFile& sourceDb, TInfo2Item& target, TSyncSide& to) {
    // Has to come before the icon handling: it copies every property, so run later it would
    // overwrite the reset of ImageCustom and ImageIndex below.
    source.CopyPropsTo(target);
    target.EditHistoryItems().Assign(source.HistoryItems());
    target.EditAttachments().Assign(source.Attachments());
    if (source.ImageCustom && to.Session.CurrentFile().Location == flPWDServer) {
        target.ImageCustom = false;
        target.ImageIndex = -1;
        return;
    }
    CopyItemIcon(sourceDb, *to.Session.WorkingFile(), source, target);
}

// The entries leave the side: the session's deletion (the server's request
// on a server side), and on a server side the entry leaves memory at once.
void DeleteFromSide(TSyncSide& side, TInfo2Item& item, bool complete, const std::string& reason) {
    // The outcome is checked before DropDeleted, so a refused deletion leaves the entry in memory.
    // After a successful return on a server side, item must not be used again.
    const TChangeResult result = side.Session.DeleteEntries({&item}, complete, reason, true);
    if (result == TChangeResult::Refused) Fail(kTextNoRight);
    if (result == TChangeResult::ServerRefused) Fail(ServerReason(side, kTextServerRefused));
    if (side.Server) side.Session.DropDeleted({&item});
}

// Takes back what a failed row made; never raises.
void TakeBack(TSyncSide& side, const std::vector<TInfo2Item*>& made) {
    // Walks backwards because made holds the new folders from the top down and then the entry, so
    // contents go before the folder around them. For Work, Mail, entry the order is entry, Mail,
    // Work.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        // Each item has its own try: one that cannot be removed does not keep the others in place,
        // and its error does not replace the one Add is about to rethrow.
        try {
            if (side.Server)
                DeleteFromSide(side, **it, true, kSyncDeleteReason);
            else
                side.Session.DeleteForGood(**it);
        } catch (const std::exception&) {
            LogCurrentException(lcDatabase, "synchronisation: a new entry not taken back");
        }
    }
}

std::string RowName(const TSyncRow& row) {
    // The open database's entry is preferred, then the other one's; a row with neither gives an
    // empty name.
    const TInfo2Item* item = row.CurrentItem ? row.CurrentItem : row.RemoteItem;
    return item ? item->GetLocation() + item->ID : std::string();
}

class TSyncRun {
public:
    TSyncRun(TSyncSide& current, TSyncSide& remote, const std::string& reason)
        : FCurrent(current), FRemote(remote), FReason(reason) {}

    // True when the row changed something (counted in result).
    void Row(TSyncRow& row, TSyncResult& result) {
        switch (row.Action) {
            case saAddToOther:
            case saAddToCurrent:
                // The direction follows from which pointer is null, not from which of the two add
                // codes the row carries. A row with both entries or with none does nothing and is
                // not counted.
                if (row.RemoteItem && !row.CurrentItem) {
                    // If Add raises, neither the pointer nor the count is touched, and the row
                    // still shows this side as lacking the entry.
                    row.CurrentItem = &Add(*row.RemoteItem, FRemote, FCurrent);
                    ++result.CountCurrent;
                } else if (row.CurrentItem && !row.RemoteItem) {
                    row.RemoteItem = &Add(*row.CurrentItem, FCurrent, FRemote);
                    ++result.CountRemote;
                }
                break;
            case saDelete:
                Delete(row, result);
                break;
            case saCopyToOther:
                if (row.CurrentItem && row.RemoteItem) {
                    Copy(*row.CurrentItem, FCurrent, *row.RemoteItem, FRemote);
                    ++result.CountRemote;
                }
                break;
            case saCopyToCurrent:
                if (row.CurrentItem && row.RemoteItem) {
                    Copy(*row.RemoteItem, FRemote, *row.CurrentItem, FCurrent);
                    ++result.CountCurrent;
                }
                break;
            default:
                // Covers saSkip and any code not handled above: no change, no count and no
                // failure.
                break;
        }
    }

private:
    static void CheckWritable(TSyncSide& side) {
        if (side.ReadOnly()) Fail(kTextReadOnly);
    }

    static void CheckDocuments(const TInfo2Item& source, TSyncSide& target) {
        if (source.InfoClass() == icDocument && !HoldsDocuments(target)) Fail(kTextNoDocuments);
    }

    TInfo2Item& Add(const TInfo2Item& source, TSyncSide& from, TSyncSide& to) {
        // These checks and the loading of the payload come before the first change to the target,
        // so a refusal among them leaves nothing to take back.
        CheckWritable(to);
        CheckDocuments(source, to);
        TPassFile& targetDb = *to.Session.WorkingFile();
        // One fingerprint, one entry: a deleted copy waits in the Recycle Bin.
        if (targetDb.TrashCan.FindByFinger(source.FingerPrint(), true)) Fail(kTextInRecycleBin);
        // The insert right of the folder that takes the entry or its first new folder.
        if (!to.Session.MayInsertInto(ExistingPart(targetDb.Passwords, SyncFolderPath(source)), true))
            Fail(kTextNoInsert);
        TMemoryStream payload;
        const bool document = source.InfoClass() == icDocument;
        if (document) LoadPayload(from, source, payload);
        // The copy is completed on a free item before the target sees it. Once it is moved into
        // AddEntry, scratch is empty and the entry is reached through added.
        auto scratch = std::make_unique<TInfo2Item>();
        CopyEntry(source, *from.Session.WorkingFile(), *scratch, to);
        std::vector<TInfo2Item*> made;
        bool stored = false;
        try {
            TInfo2Items& list = ForceTargetFolder(to, targetDb.Passwords, source, made);
            // A local container takes the content before the entry that names it.
            if (document && !to.Server) {
                SavePayload(to, *scratch, payload);
                // Set only after SavePayload has returned. It tells the handler below that content
                // lies in the local container while no added entry stands for it yet.
                stored = true;
            }
            TInfo2Item* added = nullptr;
            const TChangeResult result = to.Session.AddEntry(list, std::move(scratch), &added);
            if (result == TChangeResult::ServerRefused) Fail(ServerReason(to, "Could not create entry on server."));
            // Done without a pointer is treated as a refusal too, because the steps below need the
            // entry itself.
            if (result != TChangeResult::Done || !added) Fail(kTextNoInsert);
            made.push_back(added);
            // From here the entry is listed in made and TakeBack deals with it, so the handler's
            // separate removal of the document is switched off.
            stored = false;
            // The server gets the content after the entry. If it refuses, the handler deletes the
            // new entry and the folders made for it.
            if (document && to.Server) SavePayload(to, *added, payload);
            return *added;
        } catch (...) {
            if (stored) {
                try {
                    // A bare item with the source's fingerprint stands for the document, because
                    // scratch may already have been moved away.
                    TInfo2Item probe;
                    probe.SetFingerPrint(source.FingerPrint());
                    to.Session.CurrentFile().DeleteDocumentFromDB(probe);
                } catch (const std::exception&) {
                    LogCurrentException(lcDatabase, "synchronisation: a copied document not taken back");
                }
            }
            TakeBack(to, made);
            // Passes on the original error, so an EAbort still stops the whole run once the row
            // has been taken back.
            throw;
        }
    }

    void Copy(const TInfo2Item& source, TSyncSide& from, TInfo2Item& target, TSyncSide& to) {
        CheckWritable(to);
        CheckDocuments(source, to);
        // Asked before any content is loaded or written, so a refusal leaves the target as it was.
        if (!ChangesAllowed(to, target, arRead | arModify)) Fail(kTextNoRight);
        TMemoryStream payload, previous;
        const bool document = source.InfoClass() == icDocument;
        bool hadPrevious = false;
        if (document) {
            LoadPayload(from, source, payload);
            if (target.InfoClass() == icDocument) {
                // The old content is read before SavePayload replaces it: the payload goes in
                // ahead of the properties, and ModifyEntry may still refuse.
                try {
                    LoadPayload(to, target, previous);
                    hadPrevious = true;
                } catch (const std::exception&) {
                    // nothing stored yet: nothing to put back
                }
            }
            SavePayload(to, target, payload);
        }
        const TChangeResult result = to.Session.ModifyEntry(target, [&](TInfo2Item& t) {
            CopyEntry(source, *from.Session.WorkingFile(), t, to);
            return true;
        });
        if (result == TChangeResult::Done) return;
        // Reached when ModifyEntry reported anything but Done. An error while restoring is only
        // logged, so that the row reports the refusal itself.
        if (hadPrevious) {
            try {
                SavePayload(to, target, previous);
            } catch (const std::exception&) {
                LogCurrentException(lcDatabase, "synchronisation: a document not put back");
            }
        }
        if (result == TChangeResult::ServerRefused) Fail(ServerReason(to, "Could not update entry on server."));
        Fail(kTextNoRight);
    }

    // The two halves are independent: each side's deletion counts on its own.
    void Delete(TSyncRow& row, TSyncResult& result) {
        // A refusal on the remote side is kept and the current side is still tried. If the remote
        // deletion succeeds and the current one is refused, CountRemote rises by one, RemoteItem
        // is null and the row is listed as failed as well. An exception other than ESyncRowFailed
        // leaves at once, and a remote deletion already counted stays counted.
        std::string reasons;
        if (row.RemoteItem) {
            try {
                DeleteOn(FRemote, *row.RemoteItem);
                row.RemoteItem = nullptr;
                ++result.CountRemote;
            } catch (const ESyncRowFailed& e) {
                reasons = e.what();
            }
        }
        if (row.CurrentItem) {
            try {
                DeleteOn(FCurrent, *row.CurrentItem);
                row.CurrentItem = nullptr;
                ++result.CountCurrent;
            } catch (const ESyncRowFailed& e) {
                if (!reasons.empty()) reasons += "\n";
                reasons += e.what();
            }
        }
        if (!reasons.empty()) Fail(reasons);
    }

    void DeleteOn(TSyncSide& side, TInfo2Item& item) {
        CheckWritable(side);
        if (!ChangesAllowed(side, item, arRead | arDelete)) Fail(kTextNoRight);
        DeleteFromSide(side, item, false, FReason);
    }

    // The sides and the reason are held by reference and must outlive the run; ApplySyncActions
    // keeps the run local for that.
    TSyncSide& FCurrent;
    TSyncSide& FRemote;
    const std::string& FReason;
};

}  // namespace

bool TSyncSide::ReadOnly() const {
    return Session.CurrentFile().IsReadOnly;
}

std::vector<std::string> SyncFolderPath(const TInfo2Item& item) {
    std::vector<std::string> path;
    // Climbs from the entry to the top and puts each name in front of those found so far. A folder
    // with a blank name adds no element: an entry under Work, a blank folder and Mail gives Work,
    // Mail.
    for (const TInfo2Item* folder = item.ParentItem(); folder; folder = folder->ParentItem()) {
        std::string name = Trim(folder->ID);
        if (!name.empty()) path.insert(path.begin(), std::move(name));
    }
    return path;
}

TInfo2Items& ForceTargetFolder(TSyncSide& side, TInfo2Items& root, const TInfo2Item& source,
                               std::vector<TInfo2Item*>& created) {
    TInfo2Items* list = &root;
    for (const std::string& name : SyncFolderPath(source)) {
        if (TInfo2Item* folder = FindFolder(*list, name)) {
            list = &folder->SubItems;
            continue;
        }
        auto folder = std::make_unique<TInfo2Item>();
        folder->SetIsGroup(true);
        folder->ID = name;
        // The new folder gets a fingerprint of its own, not that of the source's folder; folders
        // are matched by name here.
        folder->SetFingerPrint(NewFingerPrint());
        TInfo2Item* added = nullptr;
        const TChangeResult result = side.Session.AddEntry(*list, std::move(folder), &added);
        if (result == TChangeResult::ServerRefused)
            Fail(ServerReason(side, "Could not create object on server.") + "\n" + name);
        if (result != TChangeResult::Done || !added) Fail(std::string(kTextNoInsert) + "\n" + name);
        // Recorded before going deeper, so that if a later name fails the caller still knows which
        // folders to take back.
        created.push_back(added);
        list = &added->SubItems;
    }
    return *list;
}

TSyncResult ApplySyncActions(std::vector<TSyncRow>& rows, TSyncSide& current, TSyncSide& remote,
                             const std::string& deleteReason) {
    TSyncResult result;
    // TSyncRun relies on both working files being there. Without one of them the result is empty:
    // zero counts and no failures.
    if (!current.Session.WorkingFile() || !remote.Session.WorkingFile()) return result;
    TSyncRun run(current, remote, deleteReason);
    bool stopped = false;
    for (TSyncRow& row : rows) {
        if (!row.Checked) continue;
        // Taken before the row runs, because a deletion clears the row's pointers and the name
        // could no longer be built.
        const std::string name = RowName(row);
        if (stopped) {
            // Of five ticked rows with the stop at the third, the fourth and fifth are listed with
            // this text. Unticked rows are not listed.
            result.Failures.push_back({row, name, kTextStopped});
            continue;
        }
        try {
            run.Row(row, result);
        } catch (const ESyncRowFailed& e) {
            result.Failures.push_back({row, name, e.what()});
        } catch (const EAbort& e) {
            // The connection went and the user did not bring it back: nothing more is tried.
            result.Failures.push_back({row, name, e.what()});
            stopped = true;
        } catch (const std::exception& e) {
            // Any other error fails this row alone and the next is still tried. The failure keeps
            // a copy of the row as it stands now, including a half that was already deleted.
            result.Failures.push_back({row, name, e.what()});
        }
    }
    return result;
}

}  // namespace nv
