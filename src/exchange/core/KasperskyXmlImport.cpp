/*
 * Turns a password manager's XML export into folders and entries. ReadKasperskyDocument first adds
 * every record to the top level of one list, while TSourceIds notes the source numbers of folders
 * and parents. Only then does NestBySourceParent move items below their folders, so a parent may
 * stand anywhere in the document, and top-level folders still empty after that are deleted.
 * Accounts fetch user name and password from the separate Logins section; identities also yield
 * their cards and bank accounts as entries of their own.
 */
#include "exchange/core/KasperskyXmlImport.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/ForeignXmlImport.h"
#include "exchange/core/ImportSources.h"
#include "exchange/core/ImportValues.h"
#include "exchange/core/TextDecoding.h"

namespace nv {

namespace {

using X = TForeignXmlDocument;

// Numbers as the export writes them; anything else counts as 0.
int64_t NumberOf(std::string_view text) {
    const std::string t = Trim(text);
    if (t.empty()) return 0;
    char* end = nullptr;
    const long long value = std::strtoll(t.c_str(), &end, 10);
    // The whole text must be a number: " 12 " gives 12, "12a" gives 0. For parent numbers 0 means
    // the top level.
    return end && *end == '\0' ? value : 0;
}

// yyyymmdd; false when the text names no date.
bool ParseCompactDate(std::string_view text, TDateTime& out) {
    int y = 0, m = 0, d = 0;
    // "19800115" is read as 1980, 01 and 15; characters after the eighth are not looked at.
    return ReadDigits(text, 0, 4, y) && ReadDigits(text, 4, 2, m) && ReadDigits(text, 6, 2, d) && TryEncodeDate(y, m, d, out);
}

// mmyyyy: the 28th of that month; false when the text names no month.
bool ParseCardExpiry(std::string_view text, TDateTime& out) {
    int y = 0, m = 0;
    // Every month has a 28th, so the encoder cannot fail over the day. "082027" gives August 28,
    // 2027.
    return ReadDigits(text, 0, 2, m) && ReadDigits(text, 2, 4, y) && TryEncodeDate(y, m, 28, out);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every complete pair is one byte, up to a 00; pairs that are no hexadecimal
// number are skipped. The bytes are text in the export's own encoding.
std::string DecodeHexBytes(std::string_view hex, std::string_view encoding) {
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    // Stepping by two keeps the pairs aligned even after a skipped one: "48zz69" gives "Hi". A
    // single digit left at the end is ignored.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) continue;
        const int value = hi * 16 + lo;
        // The terminating 00 is not part of the text; "48690021" also ends after "Hi".
        if (value == 0) break;
        bytes.push_back(static_cast<char>(value));
    }
    try {
        return DecodeImportText(bytes, encoding, true);
    } catch (const std::exception&) {
        LogCurrentException(lcFormat, "memo not in the document's encoding, read as Windows-1252 or UTF-8");
        // Second attempt without the declared encoding, so that a wrong declaration does not cost
        // the memo its text.
        return DecodeImportText(bytes);
    }
}

// What the nesting needs of each item while the import runs.
struct TSourceIds {
    // Both maps are keyed by the item's address, so they hold only while the items stay where they
    // were allocated. Only folders are in this one, which keeps entries from being found as
    // parents.
    std::unordered_map<const TInfo2Item*, int64_t> FolderId;  // the folders' "ID"
    std::unordered_map<const TInfo2Item*, int64_t> ParentId;  // every item's "ParentID"
};

// The first folder, depth first, whose source ID is id.
TInfo2Item* FindItemBySourceID(const TInfo2Items& list, int64_t id, const TSourceIds& ids) {
    // Searches nested folders as well, because a folder may already have been moved below another
    // when its own children look for it. When two folders share a number, the first one found
    // wins.
    for (TInfo2Item& item : list) {
        const auto it = ids.FolderId.find(&item);
        if (it != ids.FolderId.end() && it->second == id) return &item;
        if (item.IsGroup())
            if (TInfo2Item* found = FindItemBySourceID(item.SubItems, id, ids)) return found;
    }
    return nullptr;
}

bool IsSameOrBelow(const TInfo2Item* item, const TInfo2Item& top) {
    // Climbs from the item through its parents to the top level; the item itself counts as well.
    for (; item; item = item->ParentItem())
        if (item == &top) return true;
    return false;
}

// Moves every top-level item below the folder its ParentID names. A folder
// that names itself or a folder below it stays at the top.
void NestBySourceParent(TInfo2Items& list, const TSourceIds& ids) {
    // Runs from the end so that taking an item out leaves the indexes still to be visited
    // unchanged.
    for (int i = list.Count() - 1; i >= 0; --i) {
        TInfo2Item& item = list[i];
        const auto parent = ids.ParentId.find(&item);
        if (parent == ids.ParentId.end() || parent->second <= 0) continue;
        TInfo2Item* folder = FindItemBySourceID(list, parent->second, ids);
        // Without the second test a folder could end up inside itself. If A names B and B names A,
        // B moves below A first; A then finds B below itself and stays at the top.
        if (!folder || IsSameOrBelow(folder, item)) continue;
        folder->SubItems.Adopt(list.Extract(item));
    }
}

void SetField(TInfo2Item& entry, int index, std::string_view value) {
    // A value for a field the entry does not have is dropped silently. Only the upper end is
    // tested, so callers must not pass a negative index.
    if (index < entry.Fields.Count()) entry.Fields[index].SetValue(value);
}

// One line of the tables below: the RoleType number in the export and the index of the entry field
// that receives its value.
struct TRoleField {
    int RoleType;
    int Field;
};

// No role or field appears twice within a table, so two different roles cannot overwrite each
// other. Role 6 is missing because ApplyRoleValues converts it separately, as it does role 40 for
// cards.
const TRoleField kIdentityRoles[] = {{2, 2},   {4, 3},   {8, 11},  {20, 1}, {24, 7},
                                     {25, 8},  {26, 9},  {27, 5},  {28, 6}, {32, 4}};
const TRoleField kCardRoles[] = {{38, 2}, {39, 4}, {42, 1}, {44, 5}, {46, 7}};
const TRoleField kBankRoles[] = {{47, 3}, {48, 1}, {50, 2}, {51, 4}, {52, 7}, {54, 5}, {55, 0}, {56, 9}};

template <size_t N>
int FieldOfRole(const TRoleField (&roles)[N], int64_t roleType) {
    for (const TRoleField& r : roles)
        if (r.RoleType == roleType) return r.Field;
    // -1 marks a role without a field; the caller skips it.
    return -1;
}

constexpr int kBirthDateRole = 6;
constexpr int kBirthDateField = 13;
constexpr int kCardExpiryRole = 40;
constexpr int kCardExpiryField = 3;

template <size_t N>
void ApplyRoleValues(TInfo2Item& entry, const xmlNode* owner, const TRoleField (&roles)[N]) {
    // An owner without RoleValues keeps its fields as they are; the entry itself remains in the
    // list.
    const xmlNode* values = X::FirstChild(owner, "RoleValues");
    if (!values) return;
    for (const xmlNode* role : X::Children(values)) {
        if (!X::HasAttribute(role, "Name")) continue;
        const std::string value = X::Attribute(role, "Name");
        const int64_t type = NumberOf(X::Attribute(role, "RoleType"));
        // The class is checked along with the number, so the entry's class must be set before this
        // runs; AddTyped does that.
        if (entry.InfoClass() == icIdentity && type == kBirthDateRole) {
            TDateTime date = 0;
            // An unreadable birth date is left out rather than made up.
            SetField(entry, kBirthDateField, ParseCompactDate(value, date) ? std::to_string(static_cast<int64_t>(std::trunc(date))) : "");
            continue;
        }
        if (entry.InfoClass() == icCreditCard && type == kCardExpiryRole) {
            TDateTime date = 0;
            if (ParseCardExpiry(value, date)) {
                // A readable expiry sets both the entry's expiry date and the visible field:
                // "082027" gives August 28, 2027 and "08/2027".
                entry.EDate = date;
                SetField(entry, kCardExpiryField, FormatDateTime("mm/yyyy", date));
            } else {
                // An unreadable expiry must not make the card expire on a made-up day, but its
                // text is kept as it was written.
                entry.EDate = kNeverExpires;
                SetField(entry, kCardExpiryField, value);
            }
            continue;
        }
        const int field = FieldOfRole(roles, type);
        if (field >= 0) SetField(entry, field, value);
    }
}

TInfo2Item& AddFolder(TInfo2Items& list, const xmlNode* record, TSourceIds& ids) {
    TInfo2Item& folder = list.Add();
    folder.SetIsGroup(true);
    folder.ID = X::Attribute(record, "Name");
    folder.Created = ParseImportISODateTime(X::Attribute(record, "CreatedDate"));
    folder.SetCDate(ParseImportISODateTime(X::Attribute(record, "ModifiedDate")));
    // Recorded even when the number is missing or bad. It is then 0, which no lookup asks for,
    // since only parent numbers above 0 are searched.
    ids.FolderId[&folder] = NumberOf(X::Attribute(record, "ID"));
    ids.ParentId[&folder] = NumberOf(X::Attribute(record, "ParentID"));
    return folder;
}

void AddAccount(TInfo2Items& list, const xmlNode* record, const xmlNode* logins, TSourceIds& ids) {
    TInfo2Item& entry = list.Add();
    entry.ID = X::Attribute(record, "Name");
    entry.Template = kLoginSequence;
    ids.ParentId[&entry] = NumberOf(X::Attribute(record, "ParentID"));
    entry.Created = ParseImportISODateTime(X::Attribute(record, "CreatedDate"));
    entry.SetCDate(ParseImportISODateTime(X::Attribute(record, "ModifiedDate")));
    entry.SetURL(X::Attribute(record, "Link"));
    entry.SetComment(X::Attribute(record, "Comments"));
    const int64_t days = NumberOf(X::Attribute(record, "ExpirationDays"));
    // Counts from the modification date, so that date has to be set first. Without a positive
    // number of days the expiry date is left alone.
    if (days > 0) entry.EDate = entry.CDate() + static_cast<double>(days);
    const xmlNode* links = X::FirstChild(record, "LoginLinks");
    const std::vector<xmlNodePtr> linked = links ? X::Children(links) : std::vector<xmlNodePtr>();
    // Only the first link is followed, as an entry has room for one user name and password.
    const xmlNode* link = linked.empty() ? nullptr : linked.front();
    // An account without a usable link stays in the list with its name, address and comment, but
    // no login.
    if (!link || NumberOf(X::Attribute(link, "SourceLoginID")) <= 0 || !logins) return;
    const std::string wanted = X::Attribute(link, "SourceLoginID");
    for (const xmlNode* login : X::Children(logins)) {
        // Compared as text, not as numbers: "7" does not match "07". The first login that matches
        // is taken.
        if (X::Attribute(login, "ID") != wanted) continue;
        entry.SetLogin(X::Attribute(login, "Name"));
        entry.SetPass(X::Attribute(login, "Password"));
        entry.Template = kLoginSequence;
        break;
    }
}

TInfo2Item& AddTyped(TInfo2Items& list, TInfoClass type, int image, std::string name, int64_t parent, TDateTime now,
                     TSourceIds& ids) {
    TInfo2Item& entry = list.Add();
    // Set before any field is filled, because ApplyRoleValues picks its special cases by the
    // class.
    entry.SetInfoClass(type);
    entry.ImageIndex = image;
    entry.ID = std::move(name);
    // These records are given the time of the import, the same for all of them, in place of dates
    // from the export.
    entry.Created = now;
    entry.SetCDate(now);
    ids.ParentId[&entry] = parent;
    return entry;
}

void AddIdentity(TInfo2Items& list, const xmlNode* record, TDateTime now, TSourceIds& ids) {
    // Cards and bank accounts get the identity's parent number too, so they land beside it in the
    // same folder and not below it.
    const int64_t parent = NumberOf(X::Attribute(record, "ParentID"));
    TInfo2Item& identity = AddTyped(list, icIdentity, 52, X::Attribute(record, "Name"), parent, now, ids);
    ApplyRoleValues(identity, record, kIdentityRoles);
    if (const xmlNode* cards = X::FirstChild(record, "CreditCards")) {
        for (const xmlNode* card : X::Children(cards)) {
            // Each card has its own try, so a bad one does not stop those after it. AddTyped has
            // already put the entry in the list, where it stays with the fields filled so far.
            try {
                TInfo2Item& entry = AddTyped(list, icCreditCard, 49, X::Attribute(card, "Name"), parent, now, ids);
                ApplyRoleValues(entry, card, kCardRoles);
            } catch (const std::exception&) {
                LogCurrentException(lcFormat, "credit card of an identity read in part");
            }
        }
    }
    if (const xmlNode* accounts = X::FirstChild(record, "BankAccounts")) {
        for (const xmlNode* account : X::Children(accounts)) {
            try {
                TInfo2Item& entry = AddTyped(list, icECCard, 60, X::Attribute(account, "Name"), parent, now, ids);
                ApplyRoleValues(entry, account, kBankRoles);
            } catch (const std::exception&) {
                LogCurrentException(lcFormat, "bank account of an identity read in part");
            }
        }
    }
}

void AddMemo(TInfo2Items& list, const xmlNode* record, std::string_view encoding, TSourceIds& ids) {
    TInfo2Item& entry = list.Add();
    entry.SetInfoClass(icInformation);
    entry.ID = X::Attribute(record, "Name");
    ids.ParentId[&entry] = NumberOf(X::Attribute(record, "ParentID"));
    entry.Created = ParseImportISODateTime(X::Attribute(record, "CreatedDate"));
    entry.SetCDate(ParseImportISODateTime(X::Attribute(record, "ModifiedDate")));
    // The memo's text is stored as hexadecimal digits; blanks and line breaks around them are
    // trimmed first, as one leading blank would shift every pair.
    SetField(entry, 0, DecodeHexBytes(Trim(X::Text(record)), encoding));
}

}  // namespace

void ReadKasperskyDocument(const xmlDoc& doc, TInfo2Items& list, TDateTime now) {
    const xmlNode* root = xmlDocGetRootElement(const_cast<xmlDoc*>(&doc));
    const xmlNode* database = root ? X::FirstChild(root, "Database") : nullptr;
    // The one section that must exist; the others may be missing and then add nothing.
    if (!database) throw WithDetail(EInvalidFileFormat(kInvalidDataText), "no element Database");
    // The declared encoding matters for the memos, whose bytes are hidden in hexadecimal digits
    // and so were not converted when the XML was parsed.
    const std::string encoding = doc.encoding ? reinterpret_cast<const char*>(doc.encoding) : "UTF-8";
    const xmlNode* logins = X::FirstChild(database, "Logins");
    TSourceIds ids;
    for (const char* name : {"Groups", "SecureMemoGroups"})
        if (const xmlNode* groups = X::FirstChild(database, name))
            for (const xmlNode* g : X::Children(groups)) AddFolder(list, g, ids);
    if (const xmlNode* accounts = X::FirstChild(database, "Accounts"))
        for (const xmlNode* a : X::Children(accounts)) AddAccount(list, a, logins, ids);
    if (const xmlNode* identities = X::FirstChild(database, "Identities"))
        for (const xmlNode* i : X::Children(identities)) AddIdentity(list, i, now, ids);
    if (const xmlNode* memos = X::FirstChild(database, "SecureMemos"))
        for (const xmlNode* m : X::Children(memos)) AddMemo(list, m, encoding, ids);
    // Needs the complete list, and must come before the deletion below: until the items are
    // nested, every folder is empty.
    NestBySourceParent(list, ids);
    // Goes backwards because Delete shifts the items behind it. Only the top level is checked, so
    // an empty folder inside another one stays.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i].IsGroup() && list[i].SubItems.Empty()) list.Delete(i);
}

TImportResult ImportKaspersky(std::string_view bytes, const TImportOptions& options) {
    return ImportForeignXml(bytes, [&](const TForeignXmlDocument& doc, TInfo2Items& list) {
        // The time is asked for once per document and passed down.
        ReadKasperskyDocument(*doc.Doc(), list, options.Now());
    });
}

}  // namespace nv
