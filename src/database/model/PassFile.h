// The open database: the entry tree with its recycle bin, the database-wide
// lists, the header values of the file and the access rights a shared
// database grants the current user.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "base/Published.h"
#include "base/StringList.h"
#include "database/model/AccessRights.h"
#include "database/crypto/Cipher.h"
#include "database/model/FileLocation.h"
#include "database/model/GenTemplates.h"
#include "database/model/IconItems.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/crypto/KeyDerivation.h"
#include "database/model/MPHistoryItems.h"
#include "database/model/PswFields.h"

namespace nv {

// The standard auto-complete sequence every database offers.
inline constexpr const char* kDefaultTemplate = "<USER><TAB><PASS><ENTER>";

// Policy bits of a database's AccessRights beside the entry rights (TAccessRight).
enum TDatabaseRight : uint32_t {
    drAutoComplete = 0x20,  // typing into other programs
    drSaveForms = 0x80,     // storing the logins a browser posts
    drPrint = 0x100,
    drExport = 0x200,
    drSave = 0x400,  // saving, backups, local copies of server databases
    drSynchronize = 0x10000,
};

class TPassFile : public TComponent, public IEntryDatabase {
public:
    TPassFile();
    ~TPassFile() override;
    TPassFile(const TPassFile&) = delete;
    TPassFile& operator=(const TPassFile&) = delete;
    // The published properties of the component streams (PassFileStreaming.cpp).
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // Frees the collection views a component stream left behind.
    void ReleaseStreamViews() { FStreamViews.reset(); }

    // Published properties, in the order the older binary formats stream them.
    TInfo2Items Passwords;
    TInfo2Items TrashCan;
    TMPHistoryItems MPHistoryItems;
    TStringList Templates;
    std::string FingerPrint;
    TIconItems IconItems;
    TDateTime LastExpiryCheck = 0;
    TPswFields GlobalFields;
    int32_t BackupInterval = 0;
    TDateTime LastBackup = 0;
    TDateTime LastModified;
    TFileLocation BackupLocation = flLocal;
    std::string BackupPath;
    std::string BackupDisplayName;
    TGenTemplates GenTemplates;
    bool LastShowEditPass = false;
    bool KeepHistory = true;
    int32_t MaxHistory = 7;
    bool PolicyForce = true;
    bool DictionaryCheck = true;
    int32_t PolicyMinLength = 10;
    bool PolicyIncludeAtLeast = true;
    int32_t PolicyMinGroups = 3;
    int32_t PolicySelectedGroups = 15;
    bool AccessPolicy = false;
    uint32_t AccessRights = 0xFFFFFFFFu;
    TDateTime AccessLimitDate = 0;
    TStringList AccessAllow;
    TStringList AccessDeny;
    TStringList AccessInclude;
    TStringList Favorites;
    TStringList SitesToIgnore{true, false};
    TStringList Categories{true, false};
    bool LogAcess = false;
    std::string Comments;
    std::string Hint;
    int32_t DataFormat = 0;
    TDateTime LastSyncTime = 0;
    TAuthenticationType AuthType = atPasswordOnly;
    bool Compressed = false;
    std::string NVServer;
    TDateTime ServerTime = 0;
    int32_t ServerPort = 0;
    std::string ServerUser;
    bool ReasonDelete = false;
    TEncryptionType EncType = etAES_ECB;
    TKDFType KDFType = kdfLMD;
    int32_t KDFIterations = 0;
    int32_t RecycleKeepNumber = 1000;
    uint32_t InfoClasses = 0x7FFFFFFFu;
    std::string OwnerID;
    std::string UserID;
    TPWDAccessUsers AccessPermissions;
    uint8_t IntEncMode = 1;
    std::string IntEncSalt;
    int32_t ImageIndex = -1;
    bool ImageCustom = false;

    // Run-time state.
    bool Modified = false;
    bool CanRead = true;
    bool CanModify = true;
    bool CanDelete = true;
    bool CanInsert = true;
    bool CanShare = false;
    bool CanSeal = false;
    bool NeedConversion = false;
    // Read from a document cut before its root element closed: entries may
    // be missing, and the file is not to be saved over without the user's choice.
    bool Damaged = false;
    std::function<void(TPassFile& sender, TInfo2Item& item, bool& allow)> OnExportItemEvent;
    uint32_t ClientType = 0;

    // The file is the offline copy of a server database (header element "offline").
    bool Offline() const { return FOffline; }
    void SetOffline(bool value) { FOffline = value; }

    // Completes a freshly read database: fingerprint, salt, standard sequence, recycle bin.
    void Loaded() override;

    // The current file format. Reading parses the stream from its position
    // to its end; the object changes only when the whole document was read,
    // so a failed load leaves it as it was. Writing appends the document at
    // the stream's position, withheld entries included; the key is used only
    // for an encrypted document. Neither calls Loaded.
    void LoadFromStream(TStream& stream, const TKey256& key);
    void SaveToStream(TStream& stream, bool encrypt, const TKey256& key);
    // Opens the file for reading with writing denied to others.
    void LoadFromFile(const std::string& fileName, const TKey256& key);
    // Writes a temporary file beside the target, flushes it and renames it
    // over the target; a failure leaves the old file as it was.
    void SaveToFile(const std::string& fileName, bool encrypt, const TKey256& key);

    int PasswordsCount();
    // From the index when there, else by the recursive search of Passwords; never the recycle bin.
    TInfo2Item* FindItem(std::string_view fingerPrint) const;
    void AddToIndex(TInfo2Item* item);
    void DeleteFromIndex(TInfo2Item* item);
    int EntriesCount() const { return static_cast<int>(FIndex.size()); }

    void ApplyRecycleBinSettings();
    void ClearHistory();
    void ClearAttachments();
    void ClearIcons();
    // Rebuilds every custom icon's stored image data and checksum.
    void SaveAsNew();
    void SortFavorites(bool ascending);
    void UpdateTemplates();

    // Access rights of a shared database.
    void UpdateAccessRights();
    void UpdateIncludedFolders();
    void ApplyAccessRights();
    const TPWDAccessRights* GetActiveSeal(const TInfo2Item& item) const override;
    void SetReadOnly();

    // Entries the current user may not use are taken out of the tree but kept
    // here, so that writing the database never drops data that only the
    // user's rights hide. Writers put them back for the time of the write.
    int WithheldCount() const { return static_cast<int>(FWithheld.size()); }
    void RestoreWithheldItems();
    // Puts withheld entries back for the lifetime of the scope, then withholds them again.
    class TFullTreeScope {
    public:
        explicit TFullTreeScope(TPassFile& file);
        ~TFullTreeScope();
        TFullTreeScope(const TFullTreeScope&) = delete;
        TFullTreeScope& operator=(const TFullTreeScope&) = delete;

    private:
        TPassFile& FFile;
        bool FHadWithheld;
    };

    // Removes document entries of a zip container that no Document entry uses; never raises.
    void ValidateDatabase(const std::string& fileName);
    void ValidateDatabaseOnDisk(const std::string& folderName);
    // A structure dump without secret contents.
    void WriteDebug(const std::string& fileName);
    std::string DebugText();

    // IEntryDatabase
    bool GetCanRead() const override { return CanRead; }
    bool GetCanModify() const override { return CanModify; }
    bool GetCanInsert() const override { return CanInsert; }
    bool GetCanDelete() const override { return CanDelete; }
    bool GetCanShare() const override { return CanShare; }
    bool GetCanSeal() const override { return CanSeal; }
    std::string GetOwnerID() const override { return OwnerID; }
    int GetMaxHistory() const override { return MaxHistory; }
    TInfo2Items& GetPasswords() override { return Passwords; }

private:
    // Takes over everything a read fills from a database read into a fresh
    // object; the entry trees change hands without copying.
    void TakeLoaded(TPassFile& source);

    struct TWithheld {
        bool Trash;
        std::string ParentFingerPrint;  // empty: the top of its list
        int Index;
        std::unique_ptr<TInfo2Item> Item;
    };
    void DeriveFlags();
    void WithholdUnusable(TInfo2Items& list);
    void WithholdAll();
    // Calls f for every entry of both trees at every depth, withheld ones included.
    void ForEachStoredEntry(const std::function<void(const TInfo2Item&)>& f) const;

    bool FOffline = false;
    std::unordered_map<std::string, TInfo2Item*> FIndex;
    std::vector<TWithheld> FWithheld;
    // Collection views of the lists while a component stream reads or writes them.
    mutable std::shared_ptr<void> FStreamViews;
};

// True when the two differ by less than one second.
bool SameTimeToSecond(TDateTime a, TDateTime b);

}  // namespace nv
