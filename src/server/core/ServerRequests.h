// The requests a server database's changes go out by, and the dispatcher
// that applies the answers and the server's notices to the open database.
// Every routine returns whether the server accepted (or no server was
// needed) and never raises; LastServerResponse then holds the reason. One
// request is in flight at a time: a routine called while another waits for
// its answer (from a timer or the message loop of that wait) refuses at once
// with kTextServerBusy instead of nesting.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Stream.h"
#include "server/core/DataPacket.h"
#include "server/core/ServerData.h"

namespace nv {

class TServerClient;
class TPassFile;
class TInfo2Item;
class TInfo2Items;
class TIconItem;
class TPWDAccessRights;
class TOfflineRecorder;

// Request types of the open database's traffic.
enum TServerItemRequest : uint32_t {
    rtFileDeletedByAdmin = 90133,
    rtCloseFile = 90164,
    rtAddPermission = 90166,
    rtDeletePermission = 90168,
    rtRevokePermission = 90169,
    rtUpdateItem = 90369,
    rtCreateItem = 90370,
    rtLockItem = 90371,
    rtUnlockItem = 90372,
    rtItemDeleted = 90373,
    rtFolderDeleted = 90374,
    rtCreateFolder = 90375,
    rtRenameFolder = 90376,
    rtMoveItem = 90377,
    rtAddImage = 90378,
    rtDeleteImage = 90379,
    rtUpdateFolder = 90380,
    rtImport = 90381,
    rtDeleteItems = 90389,
    rtAddCategory = 90624,
    rtDeleteCategory = 90625,
    rtAccessItem = 90880,
    rtRequestApproval = 90881,
    rtBreakSeal = 90882,
    rtStartPrinting = 90896,
    rtStartExport = 90897,
    rtCreateDocument = 91136,
    rtLoadDocument = 91137,
};

inline constexpr const char* kTextServerBusy = "The server is still answering another request. Please try again.";
inline constexpr const char* kTextOfflineRefused = "This change cannot be made while the database is offline.";
inline constexpr const char* kTextNoDatabase = "No server database is open.";

// What the dispatcher tells the program about the open database. Entries
// are named by fingerprint; none of these may free an entry.
class IServerDatabaseView {
public:
    virtual ~IServerDatabaseView() = default;
    // While above 0 a dialog holds entries: removals wait until it is 0 again.
    virtual int ModalDialogCount() const { return 0; }
    // The entry or folder with that fingerprint changed (0x1651).
    virtual void EntryChanged(const std::string& /*fingerPrint*/) {}
    // The list of that folder (empty: the top level) gained entries (0x1652).
    virtual void EntriesAdded(const std::string& /*folderFingerPrint*/) {}
    // Before entries leave the tree: the views let go of them.
    virtual void RemovingEntries(const std::vector<std::string>& /*fingerPrints*/) {}
    // After they are gone.
    virtual void EntriesRemoved() {}
    virtual void IconsChanged() {}
    // The administrator deleted the open database (90133); the client has disconnected.
    virtual void DatabaseDeleted(const std::string& /*name*/) {}
    // The server closes this client's connection (90197).
    virtual void ForceClose() {}
    // A new policy (91393), the settings-container stream.
    virtual void PolicyReceived(const std::string& /*data*/) {}
    // The browser channel's port from the server data or metadata.
    virtual void AddonPort(int /*port*/) {}
    // New server data (91396, 91397).
    virtual void ServerDataChanged() {}
    // The list of the databases this user may open (90114) arrived, or the
    // server refused it with that text.
    virtual void AllowedFilesChanged() {}
    virtual void AllowedFilesRefused(const std::string& /*text*/) {}
    // Offline: the entries are deleted locally (the journal has recorded them).
    virtual void DeleteLocally(const std::vector<std::string>& /*fingerPrints*/) {}
};

// The server database the requests concern.
struct TServerDatabase {
    TPassFile* File = nullptr;
    // The database's name on the server: the text part of its requests and
    // of the notices about it.
    std::string Name;
    bool Offline = false;
    // The offline journal of an offline copy (none: offline changes are refused).
    TOfflineRecorder* Journal = nullptr;
};

class TServerRequests {
public:
    // Takes over the client's OnPacket.
    TServerRequests(TServerClient& client, IServerDatabaseView* view = nullptr);
    ~TServerRequests();
    TServerRequests(const TServerRequests&) = delete;
    TServerRequests& operator=(const TServerRequests&) = delete;

    TServerClient& Client() { return FClient; }
    void SetView(IServerDatabaseView* view) { FView = view; }
    // The open server database; an empty one (the default) when none is.
    // Another database drops the waiting changes and the own-change marks.
    void SetDatabase(const TServerDatabase& database);
    void ClearDatabase() { SetDatabase({}); }
    const TServerDatabase& Database() const { return FDatabase; }

    // Entries. folder / parent: the folder the entry goes into, nullptr at
    // the top level. fileName: another database than the open one (post-back).
    [[nodiscard]] bool CreateItem(const TInfo2Item* parent, const TInfo2Item& item, const std::string& fileName = {});
    [[nodiscard]] bool UpdateItem(TInfo2Item& item, const std::string& fileName = {});
    [[nodiscard]] bool LockItem(const TInfo2Item& item);
    [[nodiscard]] bool UnlockItem(const TInfo2Item& item);
    [[nodiscard]] bool MoveItem(const TInfo2Item& item, const TInfo2Item* target, const std::string& fileName = {});
    [[nodiscard]] bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason,
                     const std::string& fileName = {});
    [[nodiscard]] bool AccessItem(const TInfo2Item& item);
    // Folders.
    [[nodiscard]] bool CreateFolder(const TInfo2Item* parent, const TInfo2Item& folder, const std::string& fileName = {});
    [[nodiscard]] bool UpdateFolder(TInfo2Item& folder, const std::string& fileName = {});
    [[nodiscard]] bool RenameFolder(const TInfo2Item& folder, const std::string& newName);
    // Documents: the content goes from the stream's start; a loaded one
    // replaces the stream's content and leaves it rewound.
    [[nodiscard]] bool CreateDocument(const TInfo2Item& item, TStream& data, const std::string& fileName = {});
    [[nodiscard]] bool LoadDocument(const TInfo2Item& item, TStream& data, const std::string& fileName = {});
    // Custom icons and categories.
    [[nodiscard]] bool AddImage(const TIconItem& icon);
    [[nodiscard]] bool DeleteImage(const TIconItem& icon);
    [[nodiscard]] bool AddCategory(const std::string& category);
    [[nodiscard]] bool DeleteCategory(const std::string& category);
    // Permissions and seals.
    [[nodiscard]] bool AddPermission(const TInfo2Item& entry, const TPWDAccessRights& permission);
    [[nodiscard]] bool AddPermission(const TPWDAccessRights& permission);
    [[nodiscard]] bool DeletePermission(const TPWDAccessRights& permission);
    [[nodiscard]] bool RevokePermission(const std::vector<std::string>& fingerPrints);
    [[nodiscard]] bool RequestApproval(const TInfo2Item& item, const std::string& reason);
    [[nodiscard]] bool BreakSeal(const TInfo2Item& item);
    // Notices that need no answer.
    [[nodiscard]] bool StartPrinting(const std::string& reason);
    [[nodiscard]] bool StartExport(const std::string& reason);
    // The root entries of collection, imported into parent (nullptr: the top level).
    [[nodiscard]] bool MakeImport(const TInfo2Items& collection, const TInfo2Item* parent);
    // The database.
    [[nodiscard]] bool CloseFile();
    // Downloads the database the server calls name: its stored stream and the
    // metadata that came with it.
    [[nodiscard]] bool GetFile(const std::string& name, TMemoryStream& database, TServerMetadata* metadata = nullptr);

    // The text of the last answer by its result code (ResultText).
    std::string LastServerResponse() const;
    uint32_t LastServerError() const;
    // A request waits for its answer, or a sign-in runs.
    bool Busy() const;

    // The server data of the last 91396 or 91397.
    const TNVServerData& ServerData() const { return FServerData; }
    // The lines "name=rights" of the last 90114.
    const std::vector<std::string>& AllowedFiles() const { return FAllowedFiles; }
    const TServerMetadata& LastMetadata() const { return FMetadata; }

    // Applies the removals and value changes that waited for the dialogs to
    // close or the request to end; the main thread's poll calls it. Nothing
    // while a dialog is open or a request is in flight.
    void ApplyPending();
    int PendingCount() const { return static_cast<int>(FPending.size()); }

    // The text for a result code: the answer's own text for 0 (empty without
    // one) and for 9 (else "Internal server error."), the fixed texts of
    // the codes 1 to 18, empty for any other.
    static std::string ResultText(uint32_t result, const std::string& text);

    // The dispatcher (installed as the client's OnPacket).
    void ProcessPacket(const TCSDataPacket& packet);

    // Tries one sign-in again when a request finds the connection down
    // (none: the request fails with "Not connected to server.").
    std::function<bool()> Reconnect;
    // Runs before each packet is handled and before waiting changes apply:
    // the owner brings the open database up to date here (SetDatabase), so
    // that nothing touches a database that was closed meanwhile.
    std::function<void()> BeforePacket;

private:
    class TInFlight;
    // entry: the fingerprint the answer's data part carries (creations and imports).
    [[nodiscard]] bool Send(TCSDataPacket& packet, bool wait, bool silent = false, const std::string& entry = {});
    [[nodiscard]] bool CheckConnection(bool silent);
    bool Refuse(const char* text);
    std::string NameFor(const std::string& fileName) const;
    bool IsOfflineCopy() const;
    TPWDAccessRights* ActiveSeal(const TInfo2Item& item) const;
    bool SealRequest(uint32_t type, const TInfo2Item& item, const std::string& data2, uint32_t sealStatus);
    // A notice about the open database: it is open, the notice reports
    // success and names it.
    bool Guard(const TCSDataPacket& packet) const;
    // Whether the packet answers the request in flight rather than being
    // another client's change of the same type: a refusal, or the same
    // database and subject.
    bool AnswersInFlight(const TCSDataPacket& packet) const;
    TInfo2Item* Find(const std::string& fingerPrint) const;
    // Forgets the own-change mark of that entry: no echo of ours is to come.
    void ReleaseMarker(const std::string& fingerPrint);
    void ApplyMetadata(const std::string& json);
    void WriteDocument(const TCSDataPacket& packet);
    void ApplyUpdate(const TCSDataPacket& packet);
    bool UpdateFrom(const TInfo2Item& received);
    void ApplyFolderProps(const TCSDataPacket& packet);
    // Changes that free or replace parts of entries wait: a dialog is open,
    // a request is in flight, or earlier ones wait already.
    bool MustWait() const;
    void ApplyCreate(const TCSDataPacket& packet, bool folder);
    void ApplyMove(const TCSDataPacket& packet);
    void ApplyImport(const TCSDataPacket& packet);
    void ApplyIcon(const TCSDataPacket& packet, bool added);
    // Whether the item or anything below it has a fingerprint the tree has.
    bool Collides(const TInfo2Item& item) const;
    // A copy of the received item (and of what it holds) joins target when the rights allow it.
    bool AddCopy(const TInfo2Item& received, TInfo2Items& target);
    // Folders of the same name merge, anything else is added.
    void Merge(const TInfo2Item& received, TInfo2Items& target);
    void Remove(const std::vector<std::string>& fingerPrints);
    void RemoveNow(const std::vector<std::string>& fingerPrints);
    void Fail(const std::string& text = {});

    TServerClient& FClient;
    IServerDatabaseView* FView;
    TServerDatabase FDatabase;
    TNVServerData FServerData;
    std::vector<std::string> FAllowedFiles;
    TServerMetadata FMetadata;
    std::string FLockedObject, FLockedIcon;
    TStream* FBufferStream = nullptr;
    TMemoryStream* FServerStream = nullptr;
    bool FInFlight = false;
    uint32_t FInFlightType = 0;
    std::string FInFlightText, FInFlightKey, FInFlightEntry;
    // The packet being handled is the answer of the request in flight; it has arrived.
    bool FHandlingAnswer = false, FAnswerSeen = false;
    // Set by the dispatcher when it refuses the packet the current request waits for.
    bool FPacketFailed = false;
    std::string FFailText;
    // A failure of this side (refusal, lost connection, timeout) with its text.
    bool FLocalError = false;
    std::string FLocalText;
    // Removals and value changes waiting for the dialogs, in arrival order.
    std::deque<std::function<void()>> FPending;
};

}  // namespace nv
