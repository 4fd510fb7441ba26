// One node of the database tree: an entry of one of eleven types, or a folder
// (IsGroup) whose SubItems hold the next level. Its secret texts stay in the
// protected form the database file holds; only the getters and setters turn
// them into plain text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/SlabPool.h"
#include "base/StringList.h"
#include "base/TextArena.h"
#include "database/model/Attachments.h"
#include "database/crypto/Cipher.h"
#include "database/model/Globals.h"
#include "database/model/IconItems.h"
#include "database/model/Info2Items.h"
#include "database/model/Picture.h"
#include "database/model/PswFields.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/TANItems.h"

namespace nv {

enum TInfoClass : int {
    icPassword = 0,
    icCreditCard = 1,
    icLicense = 2,
    icIdentity = 3,
    icInformation = 4,
    icECCard = 5,
    icEncryptedFile = 6,
    icDocument = 7,
    icRDP = 8,
    icPuTTy = 9,
    icTeamViewer = 10,
};

enum TAutoCompleteMethod : int {
    acDefault = 0,  // the program's default
    acCP1 = 1,      // clipboard, Shift+Ins
    acCP2 = 2,      // clipboard, Ctrl+V
    acKbd = 3,      // simulated keystrokes
    acObf = 4,      // multi-channel obfuscation
    acWM1 = 5,      // window messages
};

// Access-right bits of entries, grants and the database's rights word.
enum TAccessRight : uint32_t {
    arRead = 0x1,
    arModify = 0x2,
    arInsert = 0x4,  // add entries inside a folder
    arDelete = 0x8,
    arUse = 0x2000,  // the entry exists for this user at all
    arShare = 0x20000,
    arSeal = 0x40000,
};

// The program-wide default auto-complete method (setting DefaultACM of
// section Options); installed by the settings store. Without one it is 0.
void SetDefaultACMProvider(std::function<int()> provider);

class TInfo2Item : public IPlaceholderSource {
public:
    // An entry in no list (an editor's working copy, a caller's free entry).
    TInfo2Item();
    ~TInfo2Item() override;
    TInfo2Item(const TInfo2Item&) = delete;
    TInfo2Item& operator=(const TInfo2Item&) = delete;
    NV_SLAB_ALLOCATED(TInfo2Item)

    // Published properties, in declaration order (the order of copying).
    std::string ID;  // the description, the entry's name in the tree
    bool IsGroup() const { return FIsGroup; }
    void SetIsGroup(bool value) { FIsGroup = value; }
    std::string_view Pass() const { return FPass.view(); }  // stored form
    void SetStoredPass(std::string_view stored, TTextArena* arena = nullptr) { FPass.Assign(stored, arena); }
    TDateTime CDate() const { return FCDate; }
    // Also raises the change time of the folders above when it is later.
    void SetCDate(TDateTime value);
    TDateTime EDate = kNeverExpires;
    std::string_view Login() const { return FLogin.view(); }
    void SetStoredLogin(std::string_view stored, TTextArena* arena = nullptr) { FLogin.Assign(stored, arena); }
    std::string_view URL() const { return FURL.view(); }
    void SetStoredURL(std::string_view stored, TTextArena* arena = nullptr) { FURL.Assign(stored, arena); }
    std::string_view Comment() const { return FComment.view(); }
    void SetStoredComment(std::string_view stored, TTextArena* arena = nullptr) { FComment.Assign(stored, arena); }
    // The stored user name, address and comment as held (a copy shares the bytes).
    const TArenaText& StoredLoginText() const { return FLogin; }
    const TArenaText& StoredURLText() const { return FURL; }
    const TArenaText& StoredCommentText() const { return FComment; }
    int Importance = 1;    // 0 high, 1 medium, 2 low
    std::string Template;  // the auto-complete sequence
    TPswFields Fields;
    TInfo2Items SubItems;
    // Lists that most entries leave empty share one block made on first use
    // by an Edit accessor; without it the readers give an empty list.
    const TTANItems& TANs() const;
    TTANItems& EditTANs();
    // Display values: not stored, no behaviour here. CustomImageData is not copied.
    int Group = 0;
    bool UseCustomImage = false;
    bool UseCustomImageFile = false;
    int CustomImageIndex = 0;
    std::unique_ptr<IPicture> CustomImageData;
    const std::string& URLMask() const { return RareText(&TRareTexts::URLMask); }
    void SetURLMask(std::string value) { SetRareText(&TRareTexts::URLMask, std::move(value)); }
    TAutoCompleteMethod ACM = acDefault;
    int ImageIndex = -1;
    bool ImageCustom = false;  // ImageIndex refers to the database's custom icons
    uint32_t ImageCRC = 0;     // not stored
    const std::string& ParamStr() const { return RareText(&TRareTexts::ParamStr); }
    void SetParamStr(std::string value) { SetRareText(&TRareTexts::ParamStr, std::move(value)); }
    std::string Category;
    const std::string& CustomBrowser() const { return RareText(&TRareTexts::CustomBrowser); }
    void SetCustomBrowser(std::string value) { SetRareText(&TRareTexts::CustomBrowser, std::move(value)); }
    const TAttachments& Attachments() const;
    TAttachments& EditAttachments();
    const TInfo2Items& HistoryItems() const;
    TInfo2Items& EditHistoryItems();
    int KeepHistory() const { return FKeepHistory; }  // 0 no, 1 yes, 2 the database's setting
    void SetKeepHistory(int value) { FKeepHistory = value; }
    const std::string& WebFormData() const { return RareText(&TRareTexts::WebFormData); }
    void SetStoredWebFormData(std::string stored) { SetRareText(&TRareTexts::WebFormData, std::move(stored)); }
    TDateTime Created;
    TDateTime LastAccessed = 0;
    int UsageCount = 0;
    const std::string& FingerPrint() const { return FFingerPrint; }
    void SetFingerPrint(std::string value);
    TInfoClass InfoClass() const { return FInfoClass; }
    // A different type first gets its field layout (ApplyTypeFields).
    void SetInfoClass(TInfoClass value);
    bool DoNotAddon = false;
    bool MarkAsSafe = false;
    int RndType = 1;
    const std::string& RndCustom() const { return RareText(&TRareTexts::RndCustom); }
    void SetRndCustom(std::string value) { SetRareText(&TRareTexts::RndCustom, std::move(value)); }
    const std::string& SourceID() const { return RareText(&TRareTexts::SourceID); }
    void SetSourceID(std::string value) { SetRareText(&TRareTexts::SourceID, std::move(value)); }
    // Sorted, duplicates ignored, ASCII case ignored.
    const TStringList& URLs() const;
    TStringList& EditURLs();
    uint32_t AccessAllowFlag = 0;
    uint32_t AccessDenyFlag = 0;
    bool SafeMode = false;
    bool SecondEye = false;
    const std::string& LoginId() const { return RareText(&TRareTexts::LoginId); }
    void SetLoginId(std::string value) { SetRareText(&TRareTexts::LoginId, std::move(value)); }
    const std::string& PassId() const { return RareText(&TRareTexts::PassId); }
    void SetPassId(std::string value) { SetRareText(&TRareTexts::PassId, std::move(value)); }
    const std::string& Tags() const { return RareText(&TRareTexts::Tags); }
    void SetTags(std::string value) { SetRareText(&TRareTexts::Tags, std::move(value)); }
    std::string Author;
    const std::string& DeletedBy() const { return RareText(&TRareTexts::DeletedBy); }
    void SetDeletedBy(std::string value) { SetRareText(&TRareTexts::DeletedBy, std::move(value)); }
    const std::string& OwnerID() const { return RareText(&TRareTexts::OwnerID); }
    void SetOwnerID(std::string value) { SetRareText(&TRareTexts::OwnerID, std::move(value)); }
    uint8_t IntEncMode = 0;
    const std::string& WarnMsg() const { return RareText(&TRareTexts::WarnMsg); }
    void SetWarnMsg(std::string value) { SetRareText(&TRareTexts::WarnMsg, std::move(value)); }
    uint8_t WarnLvl = 0;
    const std::string& WarnVerify() const { return RareText(&TRareTexts::WarnVerify); }
    void SetWarnVerify(std::string value) { SetRareText(&TRareTexts::WarnVerify, std::move(value)); }
    bool ServerRqrd = false;
    const std::string& Secret() const { return RareText(&TRareTexts::Secret); }
    void SetSecret(std::string value) { SetRareText(&TRareTexts::Secret, std::move(value)); }

    // Run-time values, never stored and no behaviour here.
    const std::string& LockedBy() const { return RareText(&TRareTexts::LockedBy); }
    void SetLockedBy(std::string value) { SetRareText(&TRareTexts::LockedBy, std::move(value)); }
    uint32_t LockedAt = 0;
    const std::string& LockedIP() const { return RareText(&TRareTexts::LockedIP); }
    void SetLockedIP(std::string value) { SetRareText(&TRareTexts::LockedIP, std::move(value)); }
    void* LockedClient = nullptr;
    int Tag = 0;
    bool Allow = false;

    // The entry's own 16-byte key, present while a second password is known.
    const TKey128* SecondKey() const { return FSecondKey.get(); }
    // Keeps a copy of the key; nullptr releases it.
    void SetSecondKey(const TKey128* key);

    // Plain texts. The password uses SecondKey while SecondEye is set, the
    // others the built-in key. Never raise: unreadable texts read as empty.
    std::string GetPass() const;
    void SetPass(std::string_view value);
    std::string GetLogin() const;
    void SetLogin(std::string_view value);
    std::string GetURL() const;
    void SetURL(std::string_view value);
    std::string GetComment() const;
    void SetComment(std::string_view value);
    std::string GetWebForm() const;
    void SetWebForm(std::string_view value);

    // Gives the type's standard fields their names, order and flags; values
    // stay. Types without a layout leave the fields alone.
    void ApplyTypeFields(TInfoClass infoClass);

    // Today is later than EDate.
    bool GetExpired() const;
    // ACM, or the program default for acDefault (acKbd when that is 0).
    TAutoCompleteMethod GetACM() const;
    // 1 (rare) to 5 (frequent).
    int UsageFrequency() const;
    // ImageCRC from the custom icon in use, 0 when there is none.
    void UpdateImage(const TIconItems& icons);
    // Non-folder entries, respectively folders, anywhere below.
    int GetPasswordsCount() const;
    int GetGroupsCount() const;
    // The fingerprint in lower case without "-".
    std::string GetDocumentNameInDB() const;
    // The first OwnerID of the entry and its folders, else the database's.
    std::string GetOwnerID() const;
    TInfo2Item* ParentItem() const;

    // Rights: a deny flag wins, then an allow flag, then the folder's
    // answer, then the database's; true in no list or without a database.
    // CanRead with checkSeal refuses a sealed entry; a folder above is always
    // asked with the seal test.
    bool CanRead(bool checkSeal = true) const;
    bool CanModify() const;
    bool CanInsert() const;
    bool CanDelete() const;
    bool CanShare() const;
    bool CanSeal() const;
    // Stricter: false in no list, and at the top the database's read right
    // (false without a database).
    bool CanUse() const;
    // The seal state of the database's active seal for the entry: 0 none,
    // 1 to 3 sealed.
    uint16_t GetSealStatus() const;
    // Template set, a type that types it, the user name and password it
    // names stored, and the entry readable.
    bool CanAutoComplete() const;

    // Second password. Whether the text opens the entry; on success the
    // entry keeps the derived key. True without SecondEye or without any
    // protected text to test against (the key then stays as it was).
    [[nodiscard]] bool CheckSecondKey(std::string_view currentPassword);
    // Re-encrypts the password and every custom-field value under the key of
    // the new password (the built-in key for an empty one) and keeps that
    // key. False, with the entry unchanged, when a text cannot be read under
    // the current key. The caller sets SecondEye afterwards.
    [[nodiscard]] bool ModifySecondKey(std::string_view newPassword);

    // Web-form descriptions: fills one with the entry's values (in place),
    // records one into the entry (user name, password, further inputs as
    // custom fields, and the auto-complete sequence), and refreshes the
    // stored one with the current values. UpdateWebForm never raises.
    void CompleteWebForm(std::string& xml) const;
    void LoadFromWebForm(std::string_view xml);
    void UpdateWebForm();

    // Appends a copy of the entry's own values to a history list, first
    // dropping the oldest versions down to the database's MaxHistory - 1.
    void AddToHistory(TInfo2Items& items) const;
    // The main address by SameURL, else an additional address as a mask.
    bool IsURLMatches(std::string_view url) const;

    // Folder names and ID joined by "\" ("A\B\C").
    std::string FullPath() const;
    // The folders above with leading and trailing "\" ("\A\B\"; "\" at the top).
    std::string GetLocation() const;
    // For an entry in a recycle bin: the list it was deleted from (the
    // folder named by SourceID, else the top level); nullptr otherwise.
    TInfo2Items* GetOriginalCollection() const;
    // For an entry in a recycle bin: the path of the folder it came from,
    // cached; empty for one from the top level.
    std::string GetOriginalLoocation() const;

    // Copies every published property (lists deep, protected texts in stored
    // form) and the key.
    void AssignTo(TInfo2Item& dest) const;
    // The same without sub-entries, attachments, history and key.
    void CopyPropsTo(TInfo2Item& dest) const;

    TInfo2Items* Collection() const { return FCollection; }
    int Index() const;
    // Moves the entry to the end of another list. Into a recycle bin,
    // SourceID becomes the folder it came from (empty from the top level);
    // into any other list it becomes empty. Raises Exception for a move into
    // the entry's own sub-tree and for an entry in no list (TInfo2Items::Adopt).
    void SetCollection(TInfo2Items* value);

    // IPlaceholderSource: <USER>, <PASS>, the address and the custom fields.
    std::string PlaceholderUserName() const override { return GetLogin(); }
    std::string PlaceholderPassword() const override { return GetPass(); }
    std::string PlaceholderURL() const override { return GetURL(); }
    int PlaceholderFieldCount() const override { return Fields.Count(); }
    std::string PlaceholderFieldName(int index) const override { return Fields[index].name; }
    std::string PlaceholderFieldValue(int index) const override { return Fields[index].GetValue(); }

private:
    friend class TInfo2Items;
    explicit TInfo2Item(TInfo2Items* collection);
    void CopyTo(TInfo2Item& dest, bool full) const;
    bool HasRight(uint32_t bit, bool (IEntryDatabase::*databaseRight)() const, bool checkSeal) const;

    struct TKeyDeleter {
        void operator()(TKey128* key) const;
    };

    // Texts that nearly every entry leaves empty, in one block made when the
    // first of them gets a value; without it each reads as empty.
    struct TRareTexts {
        std::string ParamStr, CustomBrowser, URLMask, RndCustom, SourceID, LoginId, PassId, Tags, DeletedBy,
            OwnerID, WarnMsg, WarnVerify, Secret, LockedBy, LockedIP, WebFormData;
        std::string OriginalLocation;  // cached by GetOriginalLoocation
    };
    const std::string& RareText(std::string TRareTexts::*text) const;
    void SetRareText(std::string TRareTexts::*text, std::string value);
    struct TLists;
    TLists& Lists();

    TInfo2Items* FCollection;
    mutable int FIndexHint = 0;
    bool FIsGroup = false;
    TArenaText FPass;
    TDateTime FCDate = 0;
    TArenaText FLogin;
    TArenaText FURL;
    TArenaText FComment;
    int FKeepHistory = 2;
    std::string FFingerPrint;
    TInfoClass FInfoClass = icPassword;
    std::unique_ptr<TKey128, TKeyDeleter> FSecondKey;
    mutable std::unique_ptr<TRareTexts> FRare;  // mutable for the cache in it
    std::unique_ptr<TLists> FLists;
};

struct TInfo2Item::TLists {
    TTANItems TANs;
    TAttachments Attachments;
    TInfo2Items HistoryItems{nullptr};
    TStringList URLs{true, false};
};

}  // namespace nv
