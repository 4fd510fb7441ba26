// A database that uses every element of the file format, and helpers to
// look at written documents.
#pragma once

#include <string>
#include <vector>

#include "base/Stream.h"
#include "database/model/PassFile.h"
#include "base/XmlParser.h"

namespace nv::test {

// Default key of both SaveText and LoadText, so a round trip that names no key uses the same one
// on each side.
inline const TKey256 kSampleKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// Returns a reference to the item inside the list, so the caller can go on filling it in place.
// The type is set here, before FillEntry runs, because FillEntry looks at the fields the type may
// have brought along.
inline TInfo2Item& AddNamed(TInfo2Items& list, const std::string& name, TInfoClass type = icPassword) {
    TInfo2Item& e = list.Add();
    e.ID = name;
    e.SetInfoClass(type);
    return e;
}

// Fills every entry property with a non-default value.
inline void FillEntry(TInfo2Item& e, int n) {
    // The number keeps entries apart: n = 3 gives "pw3", "user3" and a change date of 45003.25.
    // Properties that don't use it are the same in each filled entry.
    const std::string s = std::to_string(n);
    e.SetPass("pw" + s);
    e.SetLogin("user" + s);
    e.SetURL("https://site" + s + ".example/login");
    e.SetComment("comment <" + s + "> & more");
    // The date fractions here are sums of powers of two (.25, .5, .125, .75), so a double holds
    // them exactly.
    e.SetCDate(45000.25 + n);
    e.EDate = 46000.5;
    e.Importance = 0;
    e.Template = "<USER><TAB><PASS>";
    e.ImageIndex = 12;
    e.ImageCustom = true;
    e.SetParamStr("-x");
    e.Category = "Work";
    e.SetCustomBrowser("firefox");
    e.ACM = acKbd;
    e.SetLoginId("login");
    e.SetPassId("pass");
    e.Created = 44000.125;
    e.LastAccessed = 45500.75;
    e.DoNotAddon = true;
    e.MarkAsSafe = true;
    e.SafeMode = true;
    e.RndType = 4;
    e.SetRndCustom("mine");
    e.UsageCount = 3;
    e.SetKeepHistory(1);
    e.SetTags("a,b");
    e.Author = "me";
    e.SetOwnerID("owner-1");
    e.SetWarnMsg("careful");
    e.WarnLvl = 3;
    e.SetWarnVerify("yes");
    e.ServerRqrd = true;
    e.SetSecret("JBFHX9CSUMMI2IFV");
    e.IntEncMode = 2;
    // Added with b before a, so code that sorted the list would show up as a changed order.
    e.EditURLs().Add("https://b.example/*");
    e.EditURLs().Add("https://a.example/");
    // Types with a field layout already have their fields.
    if (e.Fields.Empty()) {
        // The second field is reached by index afterwards, so no reference is held across an Add.
        e.Fields.Add().name = "Account";
        e.Fields.Add().name = "Hidden";
        e.Fields[1].Visible = false;
    }
    // Needs at least one field, which the block above guarantees. With two fields and n = 1 they
    // become "acc1" and "last1"; with a single field both lines hit the same one and "last1"
    // stays.
    e.Fields[0].SetValue("acc" + s);
    e.Fields[0].InputId = "acct";
    e.Fields[e.Fields.Count() - 1].SetValue("last" + s);
}

// Every entry type, a folder with a sub-folder, history, TANs, attachments,
// the recycle bin and every database-wide list.
inline void FillSample(TPassFile& db) {
    // Lists are only appended to, so start from a new database; a second call on the same one
    // would add the entries again.
    db.FingerPrint = "0A1B2C3D-1111-2222-3333-444455556666";
    db.Comments = "A comment & <more>";
    db.Hint = "a hint";
    db.NVServer = "server.example";
    db.ServerTime = 45100.5;
    db.ServerPort = 8443;
    db.ServerUser = "alice";
    db.SetOffline(true);
    db.AuthType = atPasswordAndExtKey;
    db.EncType = etAES_CBC;
    db.KDFType = kdfPBKDF2;
    db.KDFIterations = 10000;
    db.LastSyncTime = 45200.25;
    db.LastExpiryCheck = 45201.5;
    db.LastModified = 45202.75;
    db.LastBackup = 45203.125;
    db.BackupInterval = 7;
    db.BackupPath = "/backups";
    db.BackupDisplayName = "Backup server";
    db.BackupLocation = flInternet;
    db.LastShowEditPass = true;
    db.KeepHistory = false;
    db.MaxHistory = 3;
    db.RecycleKeepNumber = 50;
    db.ImageIndex = 5;
    db.ImageCustom = true;
    db.IntEncSalt = "00112233445566778899aabbccddeeff00112233";
    db.IntEncMode = 2;
    db.Favorites.Add("FP-1");
    db.Favorites.Add("FP-2");
    db.SitesToIgnore.Add("b.example");
    db.SitesToIgnore.Add("a.example");
    db.Categories.Add("Work");
    db.Categories.Add("Home");
    TMPHistoryItem& h = db.MPHistoryItems.Add();
    h.Hash = "0123456789ABCDEF0123456789ABCDEF";
    h.Created = 45000.5;
    TPswField& g = db.GlobalFields.Add();
    g.name = "Company";
    g.SetValue("ACME & Co");
    g.Visible = false;
    TPWDAccessRights& grant = db.AccessPermissions.AddEmpty();
    grant.ID = "GRANT-1";
    grant.UserID = "bob";
    // All 32 bits are set, so a reader that went through a signed 32-bit number would turn this
    // into -1.
    grant.Attr = 0xFFFFFFFFu;
    grant.AttrDeny = 8;
    grant.Issuer = "carol";
    grant.SealStatus = 2;
    grant.ValidFrom = 45000;
    grant.ExpiryDate = 46000.5;
    grant.ItemAllowRights.Add("FP-1=3");
    grant.ItemDenyRights.Add("FP-2=8");
    grant.Approvers.Add("dave");
    db.AccessAllow.Add("FP-1=3");
    db.AccessDeny.Add("FP-2=8");
    db.AccessPolicy = true;
    db.AccessRights = 0xFFFFFFFFu;
    db.AccessLimitDate = 45300;
    db.LogAcess = true;
    db.ReasonDelete = true;
    db.OwnerID = "owner";
    db.UserID = "alice-id";
    db.PolicyForce = false;
    db.DictionaryCheck = false;
    db.PolicyMinLength = 12;
    db.PolicyIncludeAtLeast = false;
    db.PolicyMinGroups = 2;
    db.PolicySelectedGroups = 5;
    TIconItem& icon = db.IconItems.Add();
    // The top bit is set: 2147483649 is too large for a signed 32-bit integer.
    icon.CRC = 0x80000001u;
    icon.Hidden = true;
    icon.SmallData().WriteBytes("small-bytes");
    icon.LargeData().WriteBytes("large-bytes");
    TGenTemplate& t = db.GenTemplates.Add();
    // Quotes, ampersand and angle brackets all have a meaning in XML, so this name must be escaped
    // to survive.
    t.TemplateName = "Strong & \"safe\" <x>";
    t.LowerPos = 10;
    t.Rounds = 20;
    t.UseOnlyChars = true;
    t.UseOnlyText = "ab&<\"";
    t.AdditionalText = "+-";
    t.MaxLength = 30;
    t.CheckDictionary = false;
    db.InfoClasses = 0x1Fu;

    int n = 0;
    // Relies on the enum values from icPassword to icTeamViewer having no gaps. A type added after
    // icTeamViewer is not covered until the bound is moved.
    for (int type = icPassword; type <= icTeamViewer; ++type) {
        TInfo2Item& e = AddNamed(db.Passwords, "Entry " + std::to_string(type), static_cast<TInfoClass>(type));
        FillEntry(e, ++n);
    }
    TInfo2Item& folder = AddNamed(db.Passwords, "Folder");
    folder.SetIsGroup(true);
    folder.ImageIndex = 6;
    folder.Category = "Cat";
    folder.SetComment("folder comment");
    TInfo2Item& inner = AddNamed(folder.SubItems, "Inner");
    // The counter runs on from the loop, so nested entries also get values of their own. This
    // entry is finished before the next Add to the same list.
    FillEntry(inner, ++n);
    TInfo2Item& sub = AddNamed(folder.SubItems, "Sub");
    sub.SetIsGroup(true);
    TInfo2Item& deep = AddNamed(sub.SubItems, "Deep");
    FillEntry(deep, ++n);
    TInfo2Item& old = deep.EditHistoryItems().Add();
    deep.CopyPropsTo(old);
    // Set after the copy, so the history item keeps its own password whatever CopyPropsTo brought
    // over.
    old.SetPass("older");
    TTANItem& tan = deep.EditTANs().Add();
    tan.SetValue("123456");
    tan.Used = 45000.5;
    tan.Amount = 125000;
    tan.Comment = "rent";
    tan.CCode = "C1";
    // Only the value is set, so the sample holds one TAN with its use recorded and one with the
    // other properties left alone.
    deep.EditTANs().Add().SetValue("654321");
    TAttachment& a = deep.EditAttachments().Add();
    a.FileName = "notes.txt";
    a.OriginalPath = "/home/me";
    a.LastModified = 45000.5;
    TMemoryStream content(std::string("attached content"));
    a.LoadFromStream(content);

    // Entries without a change or access time would read back with the time of reading.
    TInfo2Item& gone = AddNamed(db.TrashCan, "Deleted");
    gone.SetCDate(45000);
    gone.LastAccessed = 45000;
    gone.SetSourceID("FOLDER-FP");
    gone.SetDeletedBy("alice-id");
    TInfo2Item& goneFolder = AddNamed(db.TrashCan, "Deleted folder");
    goneFolder.SetIsGroup(true);
    // The source and deletion marks go on the entry inside the folder; the folder itself gets only
    // a name and the group flag.
    TInfo2Item& goneInner = AddNamed(goneFolder.SubItems, "Deleted inner");
    goneInner.SetCDate(45000);
    goneInner.LastAccessed = 45000;
    goneInner.SetSourceID("X");
    goneInner.SetDeletedBy("Y");
}

// Returns the raw bytes of the stream. With encrypt set they are binary and may contain zeros, so
// use the string's size and not a C string.
inline std::string SaveText(TPassFile& db, bool encrypt, const TKey256& key = kSampleKey) {
    TMemoryStream out;
    db.SaveToStream(out, encrypt, key);
    return out.DataString();
}

// The first difference of two texts with some context, empty when they are equal.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    // Stops at the first mismatch or at the end of the shorter text.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // Both ends are reached together only for equal texts. "ab" against "abc" stops at 2 and is
    // reported as a difference.
    if (i == a.size() && i == b.size()) return {};
    // The test keeps the unsigned subtraction from wrapping when i is below 60. For i = 100 the
    // excerpt starts at 40 and shows 60 characters before the mismatch and up to 60 from it on.
    // Since from never exceeds i, it lies within both texts and substr cannot throw.
    const size_t from = i > 60 ? i - 60 : 0;
    return "at " + std::to_string(i) + ":\n  " + a.substr(from, 120) + "\n  " + b.substr(from, 120);
}

// An encrypted text needs the key it was saved with. Exceptions from loading reach the caller, so
// tests can check for them.
inline void LoadText(TPassFile& db, const std::string& text, const TKey256& key = kSampleKey) {
    TMemoryStream in(text);
    db.LoadFromStream(in, key);
}

// Direct children only, in their stored order and with repeated names kept, so a test can compare
// the exact sequence of elements.
inline std::vector<std::string> ChildNames(const TXmlNode& node) {
    std::vector<std::string> names;
    for (const TXmlNode* c : node.ChildNodes) names.push_back(c->NodeName.str());
    return names;
}

}  // namespace nv::test
