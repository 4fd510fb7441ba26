// Carrying out the ticked rows of a synchronisation on both databases. Each
// side changes through its session's operations (rights, the server's
// requests, the modified flag); a row is prepared on a free copy and goes
// into the target only when every step of it was accepted, otherwise it is
// taken back and listed with its reason.
#pragma once

#include <string>
#include <vector>

#include "sync/core/SyncRows.h"

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TSession;
class TStream;

// What a database open on the enterprise server needs beside its session's
// requests: its documents, and the text of the server's last answer. The
// requests name that database. False when the server refused.
class ISyncServer {
public:
    virtual ~ISyncServer() = default;
    // The payload replaces the stream's content, rewound.
    virtual bool LoadDocument(const TInfo2Item& item, TStream& stream) = 0;
    // The payload from the stream's start.
    virtual bool CreateDocument(const TInfo2Item& item, TStream& stream) = 0;
    virtual std::string LastServerResponse() const = 0;
};

// One of the two databases.
struct TSyncSide {
    TSession& Session;
    // The database is open on the server (online): its documents live there
    // and a deletion the server accepted takes the entry out of memory at
    // once. Null: a local file or an offline copy, with its own container.
    ISyncServer* Server = nullptr;
    // The record says read-only: the side takes no change.
    bool ReadOnly() const;
};

// A row the run could not carry out, with the reason.
struct TSyncFailure {
    TSyncRow Row;
    std::string Name;  // the entry's folders and name, as it was when the row failed
    std::string Reason;
};

struct TSyncResult {
    int CountCurrent = 0;  // changes made to the open database
    int CountRemote = 0;   // changes made to the other database
    std::vector<TSyncFailure> Failures;
};

// The reason the deletions carry to the server.
inline constexpr const char* kSyncDeleteReason = "Synchronizing with another database";

// Carries out the ticked rows in list order. Rows whose target side takes no
// change of that kind (read-only, no right) are passed over; rows that fail
// change nothing and are listed. The row's entries are updated as it goes
// (an added entry becomes the row's partner, a deleted one is cleared).
// An error outside a row's work stops the walk; what was done stays counted
// and the error is the last failure.
TSyncResult ApplySyncActions(std::vector<TSyncRow>& rows, TSyncSide& current, TSyncSide& remote,
                             const std::string& deleteReason = kSyncDeleteReason);

// The path of folders from the top down to the entry's folder, one name each.
std::vector<std::string> SyncFolderPath(const TInfo2Item& item);

// The list of the target side where a copy of source goes: the folders of
// source's path, found by name (case and surrounding spaces ignored) or made
// through the side's session. Made folders are appended to created. Raises
// Exception with the reason when a folder cannot be made.
TInfo2Items& ForceTargetFolder(TSyncSide& side, TInfo2Items& root, const TInfo2Item& source,
                               std::vector<TInfo2Item*>& created);

}  // namespace nv
