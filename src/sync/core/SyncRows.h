// The comparison of two databases for their synchronisation: entries paired
// by fingerprint alone, the rows of entries found on one side only or
// differing between the sides, and the action proposed for each. No widget
// here; the dialog TfrmSyncFiles shows the rows.
#pragma once

#include <string>
#include <vector>

namespace nv {

class TInfo2Item;
class TPassFile;

// What a row does; each code is also the index of its icon among the
// program's small images.
enum TSyncAction : int {
    saAddToOther = 3,    // the open database's entry goes into the other database
    saAddToCurrent = 5,  // the other database's entry goes into the open database
    saDelete = 8,        // the entry goes on the side or sides where it is
    saSkip = 15,
    saCopyToOther = 93,    // the open database's entry overwrites the other's
    saCopyToCurrent = 94,  // the other database's entry overwrites the open one's
};

// The two groups of the list, by their ids.
enum class TSyncGroup : int { Missing = -1, Different = -2 };

struct TSyncRow {
    TInfo2Item* RemoteItem = nullptr;   // the other database's entry, or none
    TInfo2Item* CurrentItem = nullptr;  // the open database's entry, or none
    TSyncGroup Group = TSyncGroup::Missing;
    int Action = saSkip;
    bool Checked = false;
};

// An entry takes part as a source, or as the partner of one: it may be read
// (seal included), changed and deleted.
bool SyncParticipates(const TInfo2Item& item);

// The rows of the two databases: first the other database walked against the
// open one, then the open one against the other; a pair is listed once.
// Missing rows start ticked with an add towards the side that lacks the
// entry; differing rows start unticked with a copy from the side changed
// strictly later (towards the other database when the times are equal).
std::vector<TSyncRow> BuildSyncRows(TPassFile& remote, TPassFile& current);

// The recommended actions: a copy from the newer side (ticked), skip when
// both changed within the same second (unticked), an add towards the side
// that lacks the entry (ticked).
void RecommendSyncActions(std::vector<TSyncRow>& rows);

// The database forbids its synchronisation by its access policy.
bool SynchronizationForbidden(const TPassFile& db);

}  // namespace nv
