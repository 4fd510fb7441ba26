/*
 * Applies the user's access rights to the entry tree and does the upkeep of the database around
 * it. Entries the rights hide are moved out of the tree into FWithheld, each with its parent and
 * index, and go back in reverse order. ApplyAccessRights therefore restores first, then merges the
 * grants, works out which folders must stay, and withholds again; TFullTreeScope lends the full
 * tree for a while in the same way. The clean-up methods share one walker over the tree, and a
 * dump of sizes and counts closes the code.
 */
#include "database/model/PassFile.h"

#include <openssl/sha.h>

#include <locale.h>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>

#include "base/CodePage.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "base/Utf8.h"
#include "database/model/Picture.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

// A list without a database answers true to CanInsert and CanModify, so both top lists are tied to
// this object before any entry joins them.
TPassFile::TPassFile() : LastModified(Now()) {
    Passwords.SetPassFile(this);
    TrashCan.SetPassFile(this);
    TrashCan.SetIsTrash(true);
}

TPassFile::~TPassFile() {
    // The body runs before the members are destroyed, so the raw pointers in FIndex go while their
    // entries still exist.
    FIndex.clear();
    FWithheld.clear();
}

// TDateTime counts days, so 1/86400 is one second. The gap is compared, not the clock digits:
// 12:00:00.9 and 12:00:01.1 count as the same.
bool SameTimeToSecond(TDateTime a, TDateTime b) {
    return std::abs(a - b) < 1.0 / 86400.0;
}

void TPassFile::Loaded() {
    TComponent::Loaded();
    // Only missing values are filled in, so a database that already has a fingerprint and a salt
    // keeps them. A new salt is the 40 hexadecimal digits of a 20-byte SHA-1 digest.
    if (FingerPrint.empty()) FingerPrint = NewFingerPrint();
    if (IntEncSalt.empty()) {
        const std::string seed = NewFingerPrint();
        uint8_t digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest);
        IntEncSalt = BytesToHex(digest, sizeof digest);
    }
    if (Templates.IndexOf(kDefaultTemplate) < 0) Templates.Insert(0, kDefaultTemplate);
    ApplyRecycleBinSettings();
}

int TPassFile::PasswordsCount() {
    Passwords.UpdateItemsCount();
    return Passwords.ItemsCount();
}

// The fallback searches Passwords only: an entry of the recycle bin is found only when it is in
// FIndex.
TInfo2Item* TPassFile::FindItem(std::string_view fingerPrint) const {
    const auto it = FIndex.find(std::string(fingerPrint));
    if (it != FIndex.end()) return it->second;
    return Passwords.FindByFinger(fingerPrint, true);
}

// Two entries with one fingerprint: the later one takes the index, and the log says so.
void TPassFile::AddToIndex(TInfo2Item* item) {
    if (!item) return;
    // try_emplace leaves an existing slot alone and returns it, so one lookup both adds and
    // detects a clash. Adding the same entry twice is silent.
    const auto [it, added] = FIndex.try_emplace(item->FingerPrint(), item);
    if (added || it->second == item) return;
    nvWarning(lcDatabase) << "index: fingerprint " << item->FingerPrint()
                          << " already indexed for another entry; the later entry takes it";
    it->second = item;
}

// Only the entry's own index slot goes: another entry with its fingerprint stays found.
void TPassFile::DeleteFromIndex(TInfo2Item* item) {
    if (!item) return;
    const auto it = FIndex.find(item->FingerPrint());
    if (it != FIndex.end() && it->second == item) FIndex.erase(it);
}

// Deletes from the front of the bin: with RecycleKeepNumber 2 and five entries, the first three
// go. A negative number counts as 0 and empties the bin. Modified is set only when something is
// deleted.
void TPassFile::ApplyRecycleBinSettings() {
    const int keep = std::max(0, RecycleKeepNumber);
    if (TrashCan.Count() <= keep) return;
    Modified = true;
    while (TrashCan.Count() > keep) {
        // Must come before Delete, which frees the entry whose fingerprint is read here.
        DeleteFromIndex(&TrashCan[0]);
        TrashCan.Delete(0);
    }
}

namespace {
// Every entry and folder of the list at every depth, depth first in list
// order; history lists are not entered.
void Walk(const TInfo2Items& list, const std::function<void(TInfo2Item&)>& f) {
    // Each frame holds a list and the index of its next entry; the explicit stack keeps deep
    // folders off the call stack.
    std::vector<std::pair<const TInfo2Items*, int>> stack{{&list, 0}};
    while (!stack.empty()) {
        auto& [l, next] = stack.back();
        if (next >= l->Count()) {
            stack.pop_back();
            continue;
        }
        // The index is advanced before the push below, which may reallocate the stack and
        // invalidate l and next. f must not remove the entry it gets, because the entry is used
        // again after the call.
        TInfo2Item& item = (*l)[next++];
        f(item);
        if (item.IsGroup()) stack.push_back({&item.SubItems, 0});
    }
}
}  // namespace

void TPassFile::ClearHistory() {
    Walk(Passwords, [](TInfo2Item& item) {
        // The read accessor is asked first, so EditHistoryItems is called only for entries that
        // have a history. Entries in the recycle bin are not visited.
        if (!item.IsGroup() && !item.HistoryItems().Empty()) item.EditHistoryItems().Clear();
    });
}

void TPassFile::ClearAttachments() {
    Walk(Passwords, [](TInfo2Item& item) {
        if (!item.IsGroup() && item.Attachments().Count() > 0) item.EditAttachments().Clear();
    });
}

void TPassFile::ClearIcons() {
    // Only custom icons are reset; an index without the custom flag stays as it is. All this
    // happens before IconItems is cleared, so no visited entry keeps an index into the emptied
    // list.
    auto reset = [](bool& custom, auto& index) {
        if (custom) {
            custom = false;
            index = -1;
        }
    };
    reset(ImageCustom, ImageIndex);
    Walk(Passwords, [&](TInfo2Item& item) { reset(item.ImageCustom, item.ImageIndex); });
    IconItems.Clear();
}

void TPassFile::SaveAsNew() {
    IPictureDecoder* decoder = PictureDecoder();
    if (!decoder) return;
    for (int i = 0; i < IconItems.Count(); ++i) {
        TIconItem& icon = IconItems[i];
        for (bool small : {true, false}) {
            // The try block covers one size of one icon, so a failure leaves the other size and
            // the remaining icons to be processed.
            try {
                TMemoryStream& packed = small ? icon.SmallData() : icon.LargeData();
                if (packed.Size() == 0) continue;
                packed.SetPosition(0);
                TMemoryStream file;
                DecompressStream(packed, file);
                const std::unique_ptr<IPicture> picture = decoder->DecodeBitmap(file.View());
                if (picture) icon.SetBitmap(*picture, small);
            } catch (...) {
                LogCurrentException(lcDatabase, "icon " + std::to_string(i) + " kept in its stored form");
                // An icon that cannot be decoded keeps its stored form.
            }
        }
    }
}

void TPassFile::SortFavorites(bool ascending) {
    // Created once from the environment's locale and kept for the life of the process. If that
    // fails, the names are compared byte by byte.
    static const locale_t collate = newlocale(LC_COLLATE_MASK, "", static_cast<locale_t>(nullptr));
    // Look every entry up once; the comparison itself is then cheap.
    std::unordered_map<std::string, const TInfo2Item*> entries;
    for (const std::string& fp : Favorites) entries.emplace(fp, Passwords.FindByFinger(fp, true));
    std::vector<std::string> lines = Favorites.Items();
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
        const TInfo2Item* x = entries[a];
        const TInfo2Item* y = entries[b];
        if (!x || !y) return false;
        const int c = collate ? strcoll_l(x->ID.c_str(), y->ID.c_str(), collate) : x->ID.compare(y->ID);
        // Descending order tests c > 0 rather than reversing the result, so entries with equal
        // names keep their relative order both ways.
        return ascending ? c < 0 : c > 0;
    });
    Favorites.Clear();
    for (auto& line : lines) Favorites.Add(std::move(line));
}

void TPassFile::UpdateTemplates() {
    if (Templates.IndexOf(kDefaultTemplate) < 0) Templates.Add(kDefaultTemplate);
    // Templates are only added, never dropped, and the IndexOf test lets a name used by many
    // entries in once.
    Walk(Passwords, [&](TInfo2Item& item) {
        if (!item.Template.empty() && Templates.IndexOf(item.Template) < 0) Templates.Add(item.Template);
    });
}

// ---------------------------------------------------------------- access rights

namespace {
// Text that is no number gives 0, thus no rights. Parsing in 64 bits lets a value such as
// 4294967295, all 32 bits set, through.
uint32_t RightsValue(const std::string& text) {
    const int64_t v = StrToInt64Def(text, 0);
    return static_cast<uint32_t>(v);
}

// Rights for the same name are combined with OR: "X=1" merged with "X=4" becomes "X=5". A line
// without a name cannot be matched and is appended unchanged.
void MergeRights(TStringList& target, const TStringList& lines) {
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string name = lines.Names(i);
        const int at = name.empty() ? -1 : target.IndexOfName(name);
        if (at < 0) {
            target.Add(lines[i]);
            continue;
        }
        const uint32_t merged = RightsValue(target.ValueFromIndex(at)) | RightsValue(lines.ValueFromIndex(i));
        target.Put(at, name + "=" + std::to_string(merged));
    }
}

bool IssuedBy(const TPWDAccessRights& grant, const std::string& userID) {
    return SameText(grant.Issuer, userID);
}
}  // namespace

// Must run again after AccessRights changes for the flags to follow. arUse has no flag here; it is
// tested on AccessRights directly.
void TPassFile::DeriveFlags() {
    CanRead = AccessRights & arRead;
    CanModify = AccessRights & arModify;
    CanInsert = AccessRights & arInsert;
    CanDelete = AccessRights & arDelete;
    CanShare = AccessRights & arShare;
    CanSeal = AccessRights & arSeal;
}

void TPassFile::UpdateAccessRights() {
    // Without grants, AccessRights and both lists keep the values they had.
    if (AccessPermissions.Count() > 0) {
        AccessAllow.Clear();
        AccessDeny.Clear();
        uint32_t allowed = 0, denied = 0;
        for (const auto& grant : AccessPermissions) {
            // Grants the user issued do not bind that user, and inactive ones do not count. If
            // every grant is skipped, the rights end up as 0.
            if (IssuedBy(*grant, UserID) || !grant->IsActive()) continue;
            MergeRights(AccessAllow, grant->ItemAllowRights);
            MergeRights(AccessDeny, grant->ItemDenyRights);
            allowed |= grant->Attr;
            denied |= grant->AttrDeny;
        }
        // A denial wins over any permission, whichever grant it comes from: allowed 7 with denied
        // 2 leaves 5.
        AccessRights = allowed & ~denied;
    }
    AccessLimitDate = 0;
    DeriveFlags();
}

// Collects the entries the user may read or use together with all folders above them, so the way
// down to them stays in the tree. For an entry E in folder B inside A, it adds E, B and A. It
// reads AccessAllow and AccessDeny, so UpdateAccessRights must have run.
void TPassFile::UpdateIncludedFolders() {
    AccessInclude.Clear();
    TStringList seen(true, false);
    for (int i = 0; i < AccessAllow.Count(); ++i) {
        if (!(RightsValue(AccessAllow.ValueFromIndex(i)) & (arRead | arUse))) continue;
        const std::string name = AccessAllow.Names(i);
        const int deny = AccessDeny.IndexOfName(name);
        if (deny >= 0 && (RightsValue(AccessDeny.ValueFromIndex(deny)) & arUse)) continue;
        for (TInfo2Item* item = FindItem(name); item; item = item->ParentItem()) {
            int at;
            if (seen.Find(item->FingerPrint(), at)) continue;
            seen.Add(item->FingerPrint());
            AccessInclude.Add(item->FingerPrint());
        }
    }
}


void TPassFile::WithholdUnusable(TInfo2Items& list) {
    TStringList include(true, false);
    for (const auto& fp : AccessInclude) include.Add(fp);
    auto decide = [&](TInfo2Item& item) {
        int at;
        if (item.CanUse() || include.Find(item.FingerPrint(), at)) return;
        TInfo2Item* parent = item.ParentItem();
        // Parent and index are read before Extract, as they describe the place the entry is about
        // to leave.
        TWithheld w{false, parent ? parent->FingerPrint() : std::string(), item.Index(), nullptr};
        w.Item = item.Collection()->Extract(item);
        FWithheld.push_back(std::move(w));
    };
    // Each level from the last item to the first; a folder's contents before the folder.
    struct TFrame {
        TInfo2Items* List;
        int Next;
        TInfo2Item* Folder;  // decided once its list is done
    };
    // Going from last to first keeps the recorded indexes valid. If A and C of A, B, C are hidden,
    // C is stored with 2 and then A with 0; the restore puts A back at 0 first, so C fits at 2
    // again. A folder is decided after its contents, so it returns before them and they find their
    // parent.
    std::vector<TFrame> stack{{&list, list.Count() - 1, nullptr}};
    while (!stack.empty()) {
        if (stack.back().Next < 0) {
            TInfo2Item* folder = stack.back().Folder;
            stack.pop_back();
            if (folder) decide(*folder);
            continue;
        }
        TInfo2Item& item = (*stack.back().List)[stack.back().Next--];
        // A folder's flags are set before its contents are pushed, so they are in place when those
        // are decided.
        item.AccessAllowFlag = RightsValue(AccessAllow.Values(item.FingerPrint()));
        item.AccessDenyFlag = RightsValue(AccessDeny.Values(item.FingerPrint()));
        if (item.IsGroup())
            stack.push_back({&item.SubItems, item.SubItems.Count() - 1, &item});
        else
            decide(item);
    }
}

void TPassFile::WithholdAll() {
    for (bool trash : {false, true}) {
        TInfo2Items& list = trash ? TrashCan : Passwords;
        // Top-level entries leave with their whole sub-tree, so no parent is recorded; the trash
        // flag alone tells which list takes them back.
        while (list.Count() > 0) {
            const int index = list.Count() - 1;
            TWithheld w{trash, std::string(), index, list.Extract(list[index])};
            FWithheld.push_back(std::move(w));
        }
    }
}

void TPassFile::RestoreWithheldItems() {
    // Last withheld first, so every entry returns to the place it had.
    while (!FWithheld.empty()) {
        // Moved out before pop_back, which would otherwise destroy the entry.
        TWithheld w = std::move(FWithheld.back());
        FWithheld.pop_back();
        TInfo2Items* list = w.Trash ? &TrashCan : &Passwords;
        // If the parent cannot be found, the entry goes to the top level of its list instead of
        // being lost; AdoptAt clamps the index.
        if (!w.ParentFingerPrint.empty()) {
            TInfo2Item* parent = Passwords.FindByFinger(w.ParentFingerPrint, true);
            if (!parent) parent = TrashCan.FindByFinger(w.ParentFingerPrint, true);
            if (parent) list = &parent->SubItems;
        }
        list->AdoptAt(w.Index, std::move(w.Item));
    }
}

// Whether anything was withheld is noted before the restore empties FWithheld; the destructor
// hides entries again only in that case.
TPassFile::TFullTreeScope::TFullTreeScope(TPassFile& file) : FFile(file), FHadWithheld(!file.FWithheld.empty()) {
    FFile.RestoreWithheldItems();
}

TPassFile::TFullTreeScope::~TFullTreeScope() {
    if (!FHadWithheld) return;
    // An exception leaving a destructor would end the program, so it is logged instead. The rights
    // are not merged again: AccessRights and AccessInclude from the last ApplyAccessRights decide.
    try {
        if (FFile.AccessRights & arUse)
            FFile.WithholdUnusable(FFile.Passwords);
        else
            FFile.WithholdAll();
    } catch (...) {
        LogCurrentException(lcDatabase, "entries the access rights hide not withheld again", LogLevel::Critical);
    }
}

void TPassFile::ApplyAccessRights() {
    if (!AccessPolicy) return;
    // The full tree must be back first: UpdateIncludedFolders looks up entries and climbs through
    // their parents, and new rights may show what the old ones hid.
    RestoreWithheldItems();
    UpdateAccessRights();
    UpdateIncludedFolders();
    if (AccessRights & arUse) {
        WithholdUnusable(Passwords);
        return;
    }
    AccessRights = 0;
    CanRead = CanModify = CanDelete = CanInsert = false;
    WithholdAll();
    Modified = true;
}

const TPWDAccessRights* TPassFile::GetActiveSeal(const TInfo2Item& item) const {
    if (!AccessPolicy) return nullptr;
    for (const auto& grant : AccessPermissions) {
        if (IssuedBy(*grant, UserID) || !grant->IsActive()) continue;
        if (grant->SealStatus < 1 || grant->SealStatus > 3) continue;
        // Climbs from the entry through its folders, so a grant naming a folder seals everything
        // below it. Only the presence of the name counts, not its rights value. With several
        // matches, the first grant in list order is returned, not the one nearest to the entry.
        for (const TInfo2Item* p = &item; p; p = p->ParentItem())
            if (grant->ItemAllowRights.IndexOfName(p->FingerPrint()) >= 0) return grant.get();
    }
    return nullptr;
}

void TPassFile::SetReadOnly() {
    constexpr uint32_t kWrite = arModify | arInsert | arDelete;
    AccessRights &= ~kWrite;
    // The grants lose the bits too, because UpdateAccessRights rebuilds AccessRights from them and
    // would bring the write rights back.
    for (const auto& grant : AccessPermissions) grant->Attr &= ~kWrite;
}

// ---------------------------------------------------------------- documents

void TPassFile::ForEachStoredEntry(const std::function<void(const TInfo2Item&)>& f) const {
    auto each = [&](const TInfo2Items& list) { Walk(list, [&](TInfo2Item& item) { f(item); }); };
    each(Passwords);
    each(TrashCan);
    // Withheld entries are in neither list, so nothing is visited twice. Walk covers only what
    // lies inside a list, hence the separate call for the entry itself.
    for (const auto& w : FWithheld) {
        f(*w.Item);
        if (w.Item->IsGroup()) each(w.Item->SubItems);
    }
}

// ---------------------------------------------------------------- debug dump

namespace {
constexpr const char* kCRLF = "\r\n";

std::string Label(const char* label, int64_t n) {
    return std::string(label) + ": " + std::to_string(n) + kCRLF;
}
// Counts UTF-16 units, not bytes: "é" is 1, a character outside the basic plane is 2.
int64_t Chars(std::string_view s) {
    return static_cast<int64_t>(Utf16Length(s));
}

// Writes fingerprints, counts and lengths in place of the entries' texts. Folders and histories
// recurse. The try block is per entry, so one that fails adds an exception line and the rest still
// follow.
void DumpItems(const TInfo2Items& list, std::string& out) {
    for (const TInfo2Item& item : list) {
        try {
            if (item.IsGroup()) {
                out += "group:" + item.FingerPrint() + kCRLF;
                out += Label("comment", Chars(item.Comment()));
                out += Label("subitems", item.SubItems.Count());
                DumpItems(item.SubItems, out);
                continue;
            }
            out += "item:" + item.FingerPrint() + kCRLF;
            out +=
                "type:" + std::to_string(static_cast<int>(item.InfoClass())) + Label("subitems", item.SubItems.Count());
            out += Label("comment", Chars(item.Comment()));
            out += Label("url", Chars(item.URL()));
            out += Label("urls", item.URLs().Count());
            out += Label("webform", Chars(item.WebFormData()));
            out += Label("category", Chars(item.Category));
            out += Label("template", Chars(item.Template));
            // Fields follow each other without a line break: names of 5 and 3 characters with
            // values of 12 and 8 give "field:5-12field:3-8".
            for (int i = 0; i < item.Fields.Count(); ++i)
                out += "field:" + std::to_string(Chars(item.Fields[i].name)) + "-" +
                       std::to_string(Chars(item.Fields[i].Value()));
            for (int i = 0; i < item.Attachments().Count(); ++i)
                out += "attachment:" + std::to_string(item.Attachments()[i].StoredSize());
            if (item.HistoryItems().Count() > 0) {
                out += kCRLF;
                out += std::string("history") + kCRLF;
                DumpItems(item.HistoryItems(), out);
            }
            out += kCRLF;
        } catch (const std::exception& e) {
            out += std::string(kCRLF) + "exception:" + e.what() + kCRLF;
        }
    }
}
}  // namespace

std::string TPassFile::DebugText() {
    std::string out = std::string("icons") + kCRLF;
    try {
        for (int i = 0; i < IconItems.Count(); ++i)
            out += "icon:" + std::to_string(IconItems[i].SmallData().Size()) + "-" +
                   std::to_string(IconItems[i].LargeData().Size()) + kCRLF;
    } catch (const std::exception& e) {
        out += std::string(kCRLF) + "exception:" + e.what() + kCRLF;
    }
    out += std::string(kCRLF) + "passwords" + kCRLF;
    DumpItems(Passwords, out);
    out += kCRLF;
    out += std::string("trashcan") + kCRLF;
    DumpItems(TrashCan, out);
    out += kCRLF;
    // Gives the length of the whole list as one text, directly after the name, as in
    // "FTemplates25".
    auto listLine = [&](const char* name, const TStringList& list) {
        TStringList copy;
        for (const auto& s : list) copy.Add(s);
        out += name + std::to_string(Chars(copy.Text())) + kCRLF;
    };
    listLine("FCategories", Categories);
    listLine("FSitesToIgnore", SitesToIgnore);
    listLine("FTemplates", Templates);
    listLine("FAccessDeny", AccessDeny);
    listLine("FAccessAllow", AccessAllow);
    out += "FGlobalFields" + std::to_string(GlobalFields.Count()) + kCRLF;
    return out;
}

void TPassFile::WriteDebug(const std::string& fileName) {
    // The text is complete before the file is created, so a failure while building it leaves an
    // existing file untouched.
    const std::string text = Utf8ToAnsi(DebugText());
    TFileStream f(fileName, fmCreate);
    f.WriteBytes(text);
}

}  // namespace nv
