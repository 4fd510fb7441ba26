// The post-back of an offline journal: which of its rows still mean a change
// to the server (by comparing the offline copy with the database as the
// server has it now), and posting the ticked ones with the server requests.
// The dialog TfrmServerSync shows the rows; this part holds no widget.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "database/format/CurFile.h"
#include "database/format/OfflineJournal.h"
#include "database/model/Info2Item.h"

namespace nv {

class TPassFile;
class TStream;

// The requests the post-back sends, each under the database name fileName.
class IServerSyncRequests {
public:
    virtual ~IServerSyncRequests() = default;
    [[nodiscard]] virtual bool CreateItem(TInfo2Item* parent, TInfo2Item& item, const std::string& fileName) = 0;
    [[nodiscard]] virtual bool CreateFolder(TInfo2Item* parent, TInfo2Item& folder, const std::string& fileName) = 0;
    [[nodiscard]] virtual bool UpdateItem(TInfo2Item& item, const std::string& fileName) = 0;
    [[nodiscard]] virtual bool UpdateFolder(TInfo2Item& folder, const std::string& fileName) = 0;
    // Into the folder with that fingerprint (empty: the top level).
    [[nodiscard]] virtual bool MoveItem(TInfo2Item& item, const std::string& targetFingerPrint, const std::string& fileName) = 0;
    [[nodiscard]] virtual bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                             const std::string& fileName) = 0;
    [[nodiscard]] virtual bool CreateDocument(TInfo2Item& item, TStream& content, const std::string& fileName) = 0;
    // Requests carry the journal mark while set.
    virtual void SetSendingOffline(bool sending) = 0;
};

struct TServerSyncRow {
    int JournalIndex = -1;
    TOfflineAction Action = oaCreate;
    std::string FingerPrint;
    std::string Description, UserName, URL;
    bool IsFolder = false;
    TInfoClass InfoClass = icPassword;
    int ImageIndex = -1;  // built-in icon, -1 none
    TDateTime LocalTime = 0;
    TDateTime ServerTime = 0;
    bool HasServerTime = false;
    bool Checked = false;
    TOfflineItemStatus Status = oiPending;
};

class TServerSync {
public:
    // server: the database as the server has it now; local: the offline copy
    // as read (from its backup copy); copy: the offline copy's record (its
    // file holds the documents, its ServerTime is when it was taken).
    TServerSync(TPassFile& server, TPassFile& local, TOfflineRecorder& journal, TCurFile copy);

    // The rows still to post, newest journal row first, one per entry; rows
    // that are settled already are marked posted or failed in the journal.
    std::vector<TServerSyncRow> Analyse();
    // Posts the checked rows in the order they were recorded (a folder made
    // offline before the entries in it); a row is posted only when every one
    // of its requests succeeded. The journal is marked modified. False when
    // any row failed.
    [[nodiscard]] bool Post(std::vector<TServerSyncRow>& rows, IServerSyncRequests& requests);

    // The reason the deletions carry.
    std::string DeleteReason = "Synchronization with offline database";

private:
    [[nodiscard]] bool PostRow(TServerSyncRow& row, IServerSyncRequests& requests);
    [[nodiscard]] bool UploadDocument(TInfo2Item& item, IServerSyncRequests& requests, const std::string& fileName);

    TPassFile& FServerFile;
    TPassFile& FLocalFile;
    TOfflineRecorder& FOfflineFile;
    TCurFile FFileInfo;
};

// Reads the offline copy for the post-back: copies it over the same name with
// ".bckd" and reads that copy with the record's key (container or plain
// database; other types raise "Format not supported").
std::unique_ptr<TPassFile> ReadOfflineCopyForSync(const TCurFile& copy);

}  // namespace nv
