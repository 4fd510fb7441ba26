// Published properties of the database object in the component streams, in
// declaration order with their stream defaults.
#include "database/model/PassFile.h"
#include "database/format/StreamViews.h"

namespace nv {

namespace {
// Builds the property table through which the component streams read and write a TPassFile. Plain
// members are bound directly by member pointer, while the lists that are no collections themselves
// pass through the views held here. The table is made once and shared by every database object;
// the views belong to one object and are made when a stream first asks it for such a list. Each
// getter call rebuilds its view over the list's present items, so entries added or removed since
// the last save are seen.
struct TPassFileViews {
    // The views keep references to the lists inside f, so this struct serves that one object and
    // must not be used after it is gone. Nothing is copied here: a view stays empty until its
    // first Bind.
    explicit TPassFileViews(TPassFile& f)
        : Passwords(f.Passwords),
          TrashCan(f.TrashCan),
          MPHistoryItems(f.MPHistoryItems),
          IconItems(f.IconItems),
          GlobalFields(f.GlobalFields),
          AccessPermissions(f.AccessPermissions) {}
    // With three entries, Bind makes three proxies whose targets are items 0, 1 and 2 of the list.
    // An item created outside Bind while the view is empty clears the list first, so entries read
    // from a stream replace the old ones instead of joining them.
    TInfo2ItemsView Passwords;
    TInfo2ItemsView TrashCan;
    TMPHistoryItemsView MPHistoryItems;
    TIconItemsView IconItems;
    TPswFieldsView GlobalFields;
    TPWDAccessUsersView AccessPermissions;
};
}  // namespace

// The first call builds the table, and later calls return the same one. Nothing in it may
// therefore depend on a particular database: the getters receive the object as an argument.
const TClassInfo& TPassFile::StaticClassInfo() {
    using F = TPassFile;
    // The views live with the object; a stream binds one when it reaches its list.
    static const auto views = [](const F& f) -> TPassFileViews& {
        // The getters receive a const object, yet the views need writable lists because a reader
        // fills them, hence the cast. No lock guards this test or the rebuilding in Bind, so one
        // database is streamed by one thread at a time.
        if (!f.FStreamViews) f.FStreamViews = std::make_shared<TPassFileViews>(const_cast<F&>(f));
        // The cast is unchecked and relies on FStreamViews holding nothing but a TPassFileViews.
        return *static_cast<TPassFileViews*>(f.FStreamViews.get());
    };
    // The order matters: counting from zero, flLocal stands for value 0 and flDropbox for 4. The
    // name lists are static and defined before info, so they outlive the table built from them.
    static const std::vector<std::string> locations = {"flLocal",     "flUSB",     "flInternet",
                                                       "flPWDServer", "flDropbox", "flGoogleDrive",
                                                       "flOneDrive",  "flBoxNet",  "flHiDrive"};
    static const std::vector<std::string> authTypes = {"atPasswordOnly", "atPasswordAndExtKey", "atExtKeyOnly",
                                                       "atIntegrated", "atAzure"};
    static const std::vector<std::string> encTypes = {"etAES_ECB", "etAES_CBC"};
    static const std::vector<std::string> kdfTypes = {"kdfLMD", "kdfPBKDF2"};
    // The chain's order is the property order in the stream, and each Default belongs to the
    // property just before it: 7 is that of MaxHistory. A default must agree with the value a new
    // object starts with, since a stream may omit a property that equals it. The quoted names,
    // LogAcess included, are what existing streams are matched by, so renaming a member must leave
    // them alone.
    static const TClassInfo info(
        TClassBuilder<F>("TPassFile", &TComponent::StaticClassInfo())
            .Collection(
                "Passwords", [](const F& f) { return &views(f).Passwords.Bind(); }, "TInfo2Items")
            .Collection(
                "TrashCan", [](const F& f) { return &views(f).TrashCan.Bind(); }, "TInfo2Items")
            .Collection(
                "MPHistoryItems", [](const F& f) { return &views(f).MPHistoryItems.Bind(); }, "TMPHistoryItems")
            .Strings("Templates", &F::Templates)
            .String("FingerPrint", &F::FingerPrint)
            .Collection(
                "IconItems", [](const F& f) { return &views(f).IconItems.Bind(); }, "TIconItems")
            .DateTime("LastExpiryCheck", &F::LastExpiryCheck)
            .Collection(
                "GlobalFields", [](const F& f) { return &views(f).GlobalFields.Bind(); }, "TPswFields")
            .Integer("BackupInterval", &F::BackupInterval)
            .DateTime("LastBackup", &F::LastBackup)
            .DateTime("LastModified", &F::LastModified)
            .Enumeration("BackupLocation", &F::BackupLocation, locations, "TFileLocation")
            .String("BackupPath", &F::BackupPath)
            .String("BackupDisplayName", &F::BackupDisplayName)
            .Collection("GenTemplates", &F::GenTemplates, "TGenTemplates")
            .Boolean("LastShowEditPass", &F::LastShowEditPass)
            .Default(0)
            .Boolean("KeepHistory", &F::KeepHistory)
            .Default(1)
            .Integer("MaxHistory", &F::MaxHistory)
            .Default(7)
            .Boolean("PolicyForce", &F::PolicyForce)
            .Default(1)
            .Boolean("DictionaryCheck", &F::DictionaryCheck)
            .Default(1)
            .Integer("PolicyMinLength", &F::PolicyMinLength)
            .Default(10)
            .Boolean("PolicyIncludeAtLeast", &F::PolicyIncludeAtLeast)
            .Default(1)
            .Integer("PolicyMinGroups", &F::PolicyMinGroups)
            .Default(3)
            .Integer("PolicySelectedGroups", &F::PolicySelectedGroups)
            .Default(15)
            .Boolean("AccessPolicy", &F::AccessPolicy)
            .Default(0)
            .Integer("AccessRights", &F::AccessRights, "Cardinal")
            .DateTime("AccessLimitDate", &F::AccessLimitDate)
            .Strings("AccessAllow", &F::AccessAllow)
            .Strings("AccessDeny", &F::AccessDeny)
            .Strings("AccessInclude", &F::AccessInclude)
            .Strings("Favorites", &F::Favorites)
            .Strings("SitesToIgnore", &F::SitesToIgnore)
            .Strings("Categories", &F::Categories)
            .Boolean("LogAcess", &F::LogAcess)
            .Default(0)
            .String("Comments", &F::Comments)
            .String("Hint", &F::Hint)
            .Integer("DataFormat", &F::DataFormat)
            .DateTime("LastSyncTime", &F::LastSyncTime)
            .Enumeration("AuthType", &F::AuthType, authTypes, "TAuthenticationType")
            .Default(atPasswordOnly)
            .Boolean("Compressed", &F::Compressed)
            .String("NVServer", &F::NVServer)
            .DateTime("ServerTime", &F::ServerTime)
            .Integer("ServerPort", &F::ServerPort)
            .String("ServerUser", &F::ServerUser)
            .Boolean("ReasonDelete", &F::ReasonDelete)
            .Default(0)
            .Enumeration("EncType", &F::EncType, encTypes, "TEncryptionType")
            .Default(etAES_ECB)
            .Enumeration("KDFType", &F::KDFType, kdfTypes, "TKDFType")
            .Default(kdfLMD)
            .Integer("KDFIterations", &F::KDFIterations)
            .Integer("RecycleKeepNumber", &F::RecycleKeepNumber)
            .Default(1000)
            .Integer("InfoClasses", &F::InfoClasses, "Cardinal")
            .String("OwnerID", &F::OwnerID)
            .String("UserID", &F::UserID)
            .Collection(
                "AccessPermissions", [](const F& f) { return &views(f).AccessPermissions.Bind(); }, "TPWDAccessUsers")
            .Integer("IntEncMode", &F::IntEncMode, "Byte")
            .String("IntEncSalt", &F::IntEncSalt)
            .Integer("ImageIndex", &F::ImageIndex)
            .Default(-1)
            .Boolean("ImageCustom", &F::ImageCustom)
            .Default(0));
    return info;
}

}  // namespace nv
