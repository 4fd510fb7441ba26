/*
 * Implements the data side of a tree node: protected texts, lists made on demand, usage and expiry
 * values, copying, and moving between lists. Texts are encrypted in the setters and decrypted in
 * the getters, while copying passes the stored form along untouched. An entry finds its parent
 * folder and its database through the list that holds it, so inherited values and change times
 * travel along that chain. Changing the fingerprint of a listed entry also updates an index kept
 * at the root list, which is why it must go through its setter.
 */
#include "database/model/Info2Item.h"

#include <cmath>
#include <vector>

#include "base/StrUtils.h"
#include "database/model/EntryTypes.h"

namespace nv {

namespace {

// A static inside a function is built on first use, so a provider can be installed even while
// other global objects are still being constructed.
std::function<int()>& DefaultACMProvider() {
    static std::function<int()> provider;
    return provider;
}

}  // namespace

void SetDefaultACMProvider(std::function<int()> provider) {
    DefaultACMProvider() = std::move(provider);
}

void TInfo2Item::TKeyDeleter::operator()(TKey128* key) const {
    // The key is cleared before its memory is released, because it can no longer be reached
    // afterwards. This runs on replacement, on reset and when the entry dies.
    ClearKey(*key);
    delete key;
}

TInfo2Item::TInfo2Item() : TInfo2Item(nullptr) {}

TInfo2Item::TInfo2Item(TInfo2Items* collection)
    : Fields(this), SubItems(this), Created(Now()), FCollection(collection) {
    // Sub-entries look up the database through their own list, so it is handed on here.
    if (collection) SubItems.SetPassFile(collection->PassFile());
}

TInfo2Item::TLists& TInfo2Item::Lists() {
    if (!FLists) {
        FLists = std::make_unique<TLists>();
        // The history list comes into being late, so it receives the database at this point rather
        // than in the constructor.
        if (FCollection) FLists->HistoryItems.SetPassFile(FCollection->PassFile());
    }
    return *FLists;
}

// Reading never creates the block. A reference taken while it is missing stays on the shared empty
// list, even after EditTANs has made a real one.
const TTANItems& TInfo2Item::TANs() const {
    static const TTANItems empty;
    return FLists ? FLists->TANs : empty;
}
TTANItems& TInfo2Item::EditTANs() {
    return Lists().TANs;
}
const TAttachments& TInfo2Item::Attachments() const {
    static const TAttachments empty;
    return FLists ? FLists->Attachments : empty;
}
TAttachments& TInfo2Item::EditAttachments() {
    return Lists().Attachments;
}
const TInfo2Items& TInfo2Item::HistoryItems() const {
    static const TInfo2Items empty{nullptr};
    return FLists ? FLists->HistoryItems : empty;
}
TInfo2Items& TInfo2Item::EditHistoryItems() {
    return Lists().HistoryItems;
}
const TStringList& TInfo2Item::URLs() const {
    static const TStringList empty{true, false};
    return FLists ? FLists->URLs : empty;
}
TStringList& TInfo2Item::EditURLs() {
    return Lists().URLs;
}

TInfo2Item::~TInfo2Item() = default;

const std::string& TInfo2Item::RareText(std::string TRareTexts::*text) const {
    static const std::string empty;
    return FRare ? (*FRare).*text : empty;
}

void TInfo2Item::SetRareText(std::string TRareTexts::*text, std::string value) {
    if (!FRare) {
        // Storing an empty text allocates nothing, so CopyTo can set every rare text without
        // giving a plain entry a block.
        if (value.empty()) return;
        FRare = std::make_unique<TRareTexts>();
    }
    (*FRare).*text = std::move(value);
}

void TInfo2Item::SetSecondKey(const TKey128* key) {
    FSecondKey.reset();
    if (key) FSecondKey.reset(new TKey128(*key));
}

void TInfo2Item::SetCDate(TDateTime value) {
    FCDate = value;
    // The climb stops at the first folder that is already as late. With a value of 10 below
    // folders at 8 and 12, the first becomes 10 and the second stays. An earlier value changes
    // only the entry itself.
    for (TInfo2Item* folder = ParentItem(); folder && value > folder->FCDate; folder = folder->ParentItem())
        folder->FCDate = value;
}

void TInfo2Item::SetFingerPrint(std::string value) {
    if (value == FFingerPrint) return;
    if (FCollection) {
        TInfo2Items* root = FCollection->Root();
        // The index must drop the entry under its old fingerprint before the text changes, and can
        // file it again only afterwards.
        root->UnindexOne(*this, FFingerPrint);
        FFingerPrint = std::move(value);
        root->IndexOne(*this);
    } else {
        FFingerPrint = std::move(value);
    }
}

void TInfo2Item::SetInfoClass(TInfoClass value) {
    // The same type returns early, so field names and visibility that were edited by hand survive.
    if (value == FInfoClass) return;
    ApplyTypeFields(value);
    FInfoClass = value;
}

std::string TInfo2Item::GetPass() const {
    // A kept key counts only while SecondEye is set. SecondEye and the key must therefore be the
    // same here as when SetPass stored the text.
    return DecryptStringWithKey(FPass.view(), SecondEye ? FSecondKey.get() : nullptr);
}
void TInfo2Item::SetPass(std::string_view value) {
    std::string stored = EncryptStringWithKey(value, SecondEye ? FSecondKey.get() : nullptr);
    FPass.Assign(stored);
    WipeBytes(stored);
}
std::string TInfo2Item::GetLogin() const {
    return DecryptString(FLogin.view());
}
void TInfo2Item::SetLogin(std::string_view value) {
    FLogin.Assign(EncryptString(value));
}
std::string TInfo2Item::GetURL() const {
    return DecryptString(FURL.view());
}
void TInfo2Item::SetURL(std::string_view value) {
    FURL.Assign(EncryptString(value));
}
std::string TInfo2Item::GetComment() const {
    return DecryptString(FComment.view());
}
void TInfo2Item::SetComment(std::string_view value) {
    FComment.Assign(EncryptString(value));
}
std::string TInfo2Item::GetWebForm() const {
    return DecryptString(WebFormData());
}
void TInfo2Item::SetWebForm(std::string_view value) {
    SetStoredWebFormData(EncryptString(value));
}

void TInfo2Item::ApplyTypeFields(TInfoClass infoClass) {
    const TEntryType* type = FindEntryType(infoClass);
    if (!type || type->Fields.empty()) return;
    // Fields match the layout by position. With a layout of five, an entry with three fields gains
    // two, and one with seven loses its last two along with their values.
    const int count = static_cast<int>(type->Fields.size());
    while (Fields.Count() > count) Fields.Delete(Fields.Count() - 1);
    while (Fields.Count() < count) Fields.Add();
    for (int i = 0; i < count; ++i) {
        TPswField& f = Fields[i];
        const TTypeField& layout = type->Fields[i];
        f.name = layout.Name;
        if (layout.Visible != TFieldVisibility::Keep) f.Visible = layout.Visible == TFieldVisibility::Shown;
    }
}

bool TInfo2Item::GetExpired() const {
    // Date() carries no time of day, so an entry stays valid throughout its expiry day: one with
    // day 100 expires on day 101.
    return Date() > EDate;
}

TAutoCompleteMethod TInfo2Item::GetACM() const {
    if (ACM != acDefault) return ACM;
    const auto& provider = DefaultACMProvider();
    const int method = provider ? provider() : 0;
    // The range is tested before the cast, so a setting such as 0 or 7 falls back to simulated
    // keystrokes.
    if (method < acCP1 || method > acWM1) return acKbd;
    return static_cast<TAutoCompleteMethod>(method);
}

int TInfo2Item::UsageFrequency() const {
    // Adding 1 to the whole days avoids a division by zero on the first day. Three uses in nine
    // days give 300 / 10 = 30, which is class 2.
    const double days = std::trunc(std::fabs(Now() - Created));
    // nearbyint rounds half to even in the default rounding mode.
    const double rate = std::nearbyint(UsageCount * 100.0 / (days + 1));
    if (rate < 0) return 5;
    if (rate <= 20) return 1;
    if (rate <= 50) return 2;
    if (rate <= 90) return 3;
    if (rate <= 150) return 4;
    return 5;
}

void TInfo2Item::UpdateImage(const TIconItems& icons) {
    // The index is checked against the list before it is used. ImageCRC is a snapshot, so this has
    // to run again after the index or the icon changes.
    if (ImageCustom && ImageIndex >= 0 && ImageIndex < icons.Count() && !icons[ImageIndex].Hidden)
        ImageCRC = icons[ImageIndex].CRC;
    else
        ImageCRC = 0;
}

namespace {
// Counts folders and other entries anywhere below a list, without recursion.
void CountBelow(const TInfo2Items& top, int& groups, int& others) {
    groups = others = 0;
    // The vector serves as a stack of lists still to visit; the order does not matter, as only
    // totals are kept. The sub-lists of entries that are not folders are followed too.
    std::vector<const TInfo2Items*> work{&top};
    while (!work.empty()) {
        const TInfo2Items* list = work.back();
        work.pop_back();
        for (const TInfo2Item& item : *list) {
            (item.IsGroup() ? groups : others)++;
            if (!item.SubItems.Empty()) work.push_back(&item.SubItems);
        }
    }
}
}  // namespace

int TInfo2Item::GetPasswordsCount() const {
    int groups, others;
    CountBelow(SubItems, groups, others);
    return others;
}

int TInfo2Item::GetGroupsCount() const {
    int groups, others;
    CountBelow(SubItems, groups, others);
    return groups;
}

std::string TInfo2Item::GetDocumentNameInDB() const {
    return StringReplace(LowerCase(FFingerPrint), "-", "");
}

TInfo2Item* TInfo2Item::ParentItem() const {
    return FCollection ? FCollection->GetOwner() : nullptr;
}

std::string TInfo2Item::GetOwnerID() const {
    const TInfo2Item* item = this;
    while (true) {
        if (!item->OwnerID().empty()) return item->OwnerID();
        const TInfo2Item* parent = item->ParentItem();
        if (!parent) break;
        item = parent;
    }
    // The loop leaves item at the topmost node, so it is that node's list that names the database.
    // Without a list or database the result is empty.
    IEntryDatabase* db = item->FCollection ? item->FCollection->PassFile() : nullptr;
    return db ? db->GetOwnerID() : std::string();
}

void TInfo2Item::AssignTo(TInfo2Item& dest) const {
    if (&dest == this) return;
    if (dest.SubItems.IsInside(*this) || SubItems.IsInside(dest)) {
        // The copy would free or rewrite its own source on the way: go through
        // a free copy instead.
        TInfo2Item copy;
        // The free copy belongs to no list, so filling it touches neither folder times nor the
        // fingerprint index.
        CopyTo(copy, true);
        copy.CopyTo(dest, true);
        return;
    }
    CopyTo(dest, true);
}

void TInfo2Item::CopyPropsTo(TInfo2Item& dest) const {
    if (&dest == this) return;
    CopyTo(dest, false);
}

void TInfo2Item::CopyTo(TInfo2Item& dest, bool full) const {
    dest.ID = ID;
    dest.SetIsGroup(FIsGroup);
    dest.FPass = FPass;
    // The setter is used on purpose: a later change time also reaches the folders above the
    // destination.
    dest.SetCDate(FCDate);
    dest.EDate = EDate;
    dest.FLogin = FLogin;
    dest.FURL = FURL;
    dest.FComment = FComment;
    dest.Importance = Importance;
    dest.Template = Template;
    dest.Fields.Assign(Fields);
    if (full) dest.SubItems.Assign(SubItems);
    // Two entries without lists stay without them. If only the destination has the block, the copy
    // still runs so that its old contents are emptied.
    if (FLists || dest.FLists) dest.EditTANs().Assign(TANs());
    dest.Group = Group;
    dest.UseCustomImage = UseCustomImage;
    dest.UseCustomImageFile = UseCustomImageFile;
    dest.CustomImageIndex = CustomImageIndex;
    dest.SetURLMask(URLMask());
    dest.ACM = ACM;
    dest.ImageIndex = ImageIndex;
    dest.ImageCustom = ImageCustom;
    dest.ImageCRC = ImageCRC;
    dest.SetParamStr(ParamStr());
    dest.Category = Category;
    dest.SetCustomBrowser(CustomBrowser());
    if (full && (FLists || dest.FLists)) {
        dest.EditAttachments().Assign(Attachments());
        dest.EditHistoryItems().Assign(HistoryItems());
    }
    dest.SetKeepHistory(FKeepHistory);
    dest.SetStoredWebFormData(WebFormData());
    dest.Created = Created;
    dest.LastAccessed = LastAccessed;
    dest.UsageCount = UsageCount;
    // The copy takes over the source's fingerprint, and a destination in a list is filed under it.
    dest.SetFingerPrint(FFingerPrint);
    dest.SetInfoClass(FInfoClass);
    dest.DoNotAddon = DoNotAddon;
    dest.MarkAsSafe = MarkAsSafe;
    dest.RndType = RndType;
    dest.SetRndCustom(RndCustom());
    dest.SetSourceID(SourceID());
    if (FLists || dest.FLists) dest.EditURLs() = URLs();
    dest.AccessAllowFlag = AccessAllowFlag;
    dest.AccessDenyFlag = AccessDenyFlag;
    dest.SafeMode = SafeMode;
    // The password was copied in its stored form, so this flag must come along for GetPass to
    // choose the right kind of key.
    dest.SecondEye = SecondEye;
    dest.SetLoginId(LoginId());
    dest.SetPassId(PassId());
    dest.SetTags(Tags());
    dest.Author = Author;
    dest.SetDeletedBy(DeletedBy());
    dest.SetOwnerID(OwnerID());
    dest.IntEncMode = IntEncMode;
    dest.SetWarnMsg(WarnMsg());
    dest.WarnLvl = WarnLvl;
    dest.SetWarnVerify(WarnVerify());
    dest.ServerRqrd = ServerRqrd;
    dest.SetSecret(Secret());
    // A source without a key releases the destination's key; a partial copy leaves that key as it
    // was.
    if (full) dest.SetSecondKey(FSecondKey.get());
}

int TInfo2Item::Index() const {
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TInfo2Item::SetCollection(TInfo2Items* value) {
    TInfo2Items* old = FCollection;
    if (value == old) return;
    if (!old) throw Exception("The entry is in no list; it joins one through Adopt.");
    if (!value) throw Exception("An entry leaves its list through Extract.");
    // All refusals come before the first change, so an exception leaves the entry where it was.
    // This one prevents a folder from ending up inside its own sub-tree.
    if (value->IsInside(*this)) throw Exception("A folder cannot be moved into itself.");
    if (value->IsTrash()) {
        // The folder must be read before Extract, because ParentItem works through the list the
        // entry is still in.
        const TInfo2Item* folder = ParentItem();
        SetSourceID(folder ? folder->FingerPrint() : std::string());
    } else {
        SetSourceID({});
    }
    // Between the two calls self alone owns the entry, and Adopt then takes that ownership over.
    std::unique_ptr<TInfo2Item> self = old->Extract(*this);
    value->Adopt(std::move(self));
}

}  // namespace nv
