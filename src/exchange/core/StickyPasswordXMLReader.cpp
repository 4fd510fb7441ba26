/*
 * Reads identities, secure memos, accounts and logins from a Sticky Password export into lists,
 * then writes them out as entries. Accounts refer to logins by id, and the logins are read after
 * the accounts, so the links are resolved only in SaveToNorvane through an index of ids. Credit
 * cards belong to their identity and are written along with it. Cards and identities keep their
 * data as numbered role values, which ReadRoleValues passes to the SetRoleValue of each type.
 * Memos are hex text that is decoded to UTF-16 and then reduced from RTF to plain text.
 */
#include "exchange/core/StickyPasswordXMLReader.h"

#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "exchange/core/DateConverter.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/Iso8601.h"
#include "exchange/core/NorvaneXML.h"
#include "exchange/core/RtfText.h"
#include "exchange/core/TextTools.h"

namespace nv {

namespace {

using Doc = TForeignXmlDocument;

// Two digits and four digits with nothing between them: 072027 splits into 07 and 2027.
constexpr std::string_view kCardDatePattern = R"((\d\d)(\d\d\d\d))";

// Returns 0 to 15, or -1 for any other character, which DecodeStickySecureMemo takes as the end of
// the data.
int MemoHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string TStickyPasswordXMLReader::TAttributeReader::Text(const xmlNode* node, std::string_view name) const {
    return Doc::Attribute(node, name);
}

// A missing or non-numeric id becomes kNoId instead of an error, so a damaged reference costs one
// link and not the whole import.
int32_t TStickyPasswordXMLReader::TAttributeReader::Id(const xmlNode* node, std::string_view name) const {
    int value = 0;
    return TryStrToInt(Doc::Attribute(node, name), value) ? value : kNoId;
}

// ISO 8601 is tried first, then the formats from the options in their order. The first that fits
// wins, so that order decides whether 03/04/2020 is in March or April. Text that fits none gives
// 0, the same as no date.
TDateTime TStickyPasswordXMLReader::TAttributeReader::Date(const xmlNode* node, std::string_view name) const {
    // Read in fixed forms, never in the user's locale.
    const std::string text = Trim(Doc::Attribute(node, name));
    if (text.empty()) return 0;
    TDateTime value = 0;
    if (TryIso8601ToDateTime(text, value)) return value;
    for (const std::string& format : Options.DateFormats)
        if (TryStrToDateTime(text, format, value)) return value;
    return 0;
}

// Reads the attributes that the element types here have in common; their own Create or
// ReadRoleValues calls it first.
void TStickyPasswordXMLReader::TEntity::ReadEntity(const xmlNode* node, const TAttributeReader& read) {
    ID = read.Id(node, "ID");
    Created = read.Date(node, "CreatedDate");
    Modified = read.Date(node, "ModifiedDate");
}

TStickyPasswordXMLReader::TLogin TStickyPasswordXMLReader::TLogin::Create(const xmlNode* node,
                                                                          const TAttributeReader& read) {
    TLogin login;
    login.ReadEntity(node, read);
    login.Name = read.Text(node, "Name");
    login.Password = read.Text(node, "Password");
    login.Expiration = read.Date(node, "ExpirationDate");
    return login;
}

// The link has an ID of its own, but the login it points to is found by SourceLoginID.
TStickyPasswordXMLReader::TLoginLink TStickyPasswordXMLReader::TLoginLink::Create(const xmlNode* node,
                                                                                  const TAttributeReader& read) {
    TLoginLink link;
    link.ReadEntity(node, read);
    link.ParentID = read.Id(node, "ParentID");
    link.SourceLoginID = read.Id(node, "SourceLoginID");
    return link;
}

// Returns null when the link has no source id or no login has that id. The pointer leads into the
// reader's login list and is not owned by the caller.
const TStickyPasswordXMLReader::TLogin* TStickyPasswordXMLReader::TLoginLink::FindLogin(
    const TLoginIndex& logins) const {
    if (SourceLoginID == kNoId) return nullptr;
    const auto found = logins.find(SourceLoginID);
    return found == logins.end() ? nullptr : found->second;
}

TStickyPasswordXMLReader::TAccount TStickyPasswordXMLReader::TAccount::Create(const xmlNode* node,
                                                                              const TAttributeReader& read) {
    TAccount account;
    account.ReadEntity(node, read);
    account.Name = read.Text(node, "Name");
    account.Link = read.Text(node, "Link");
    // The export marks line breaks in comments with a slash and an n, not with a backslash.
    account.Comments = ReplaceWithLineBreak(read.Text(node, "Comments"), "/n");
    account.ParentID = read.Id(node, "ParentID");
    account.AutoSubmitLoginID = read.Id(node, "AutoSubmitLoginID");
    for (const xmlNode* link : Doc::Children(Doc::FirstChild(node, "LoginLinks"), "Login", true))
        account.FLoginLinks.push_back(TLoginLink::Create(link, read));
    return account;
}

// Writes one entry for each link that leads to a login, repeating the account's name, address and
// comments. With three links of which one finds no login, two entries are written.
void TStickyPasswordXMLReader::TAccount::Save(INorvaneXML& nv, const TLoginIndex& logins) const {
    // An account without links still gives one entry, with empty login and password and the
    // account's own dates.
    if (FLoginLinks.empty()) {
        nv.AddPassword(Name, "", "", Link, Comments, "", Modified, 0, Created, 0);
        return;
    }
    for (const TLoginLink& link : FLoginLinks) {
        const TLogin* login = link.FindLogin(logins);
        if (!login) continue;
        // The dates come from the login here, not from the account, since each entry stands for
        // one login.
        nv.AddPassword(Name, login->Name, login->Password, Link, Comments, "", login->Modified, login->Expiration,
                       login->Created, 0);
    }
}

// Each RoleValue element holds a number saying which field is meant, and the value itself in its
// Name attribute. If a number occurs twice, the later value replaces the earlier one.
void TStickyPasswordXMLReader::TRoleValuesEntity::ReadRoleValues(const xmlNode* node, const TAttributeReader& read) {
    ReadEntity(node, read);
    Name = read.Text(node, "Name");
    for (const xmlNode* value : Doc::Children(Doc::FirstChild(node, "RoleValues"), "RoleValue", true))
        SetRoleValue(read.Id(value, "RoleType"), read.Text(value, "Name"));
}

// The numbers are those of the export and must not be renumbered; unknown ones are ignored.
void TStickyPasswordXMLReader::TCreditCard::SetRoleValue(int32_t roleType, const std::string& value) {
    switch (roleType) {
        case 37: CardType = value; break;
        case 38: CardNumber = value; break;
        case 39: ValidationCode = value; break;
        // The text has no separator, so 072027 is split by position through kCardDatePattern.
        case 40: Expiration = TDateConverter::ExpiryTextToDate(value, kCardDatePattern); break;
        case 41: ValidFromDate = TDateConverter::ExpiryTextToDate(value, kCardDatePattern); break;
        case 42: CardHolderName = value; break;
        case 43: IssuingBank = value; break;
        case 44: CustomerSevicePhone = value; break;
        case 45: InternationalServicePhone = value; break;
        case 46: PIN = value; break;
        default: break;
    }
}

void TStickyPasswordXMLReader::TCreditCard::Save(INorvaneXML& nv) const {
    nv.AddCreditCard(Name, CardHolderName, CardNumber, "", "", "", ValidationCode, PIN, InternationalServicePhone,
                     Modified, Expiration);
}

void TStickyPasswordXMLReader::TIdentity::SetRoleValue(int32_t roleType, const std::string& value) {
    // Each case that reaches the assignment at the end has set this pointer; the birthday and the
    // default case return before it. A new case must do one or the other, or a null pointer is
    // written through.
    std::string* field = nullptr;
    switch (roleType) {
        case 1: field = &Title; break;
        case 2: field = &FirstName; break;
        case 3: field = &MiddleName; break;
        case 4: field = &LastName; break;
        case 5: field = &Sex; break;
        case 6:
            // A birthday that is no ISO date stays unset; the identity is imported all the same.
            if (!TryIso8601ToDateTime(value, Birthday)) Birthday = 0;
            // The birthday is a date and not a string, so it has been stored already and must not
            // reach the common assignment.
            return;
        case 7: field = &PlaceOfBirth; break;
        case 8: field = &HomePhone; break;
        case 9: field = &MobilePhone; break;
        case 10: field = &Fax; break;
        case 11: field = &Website; break;
        case 12: field = &Email; break;
        case 15: field = &YahooID; break;
        case 16: field = &MSNID; break;
        case 17: field = &AOLName; break;
        case 18: field = &SkypeName; break;
        case 19: field = &ICQNumber; break;
        case 20: field = &PreferredLogin; break;
        case 21: field = &SecurityQuestion; break;
        case 22: field = &SecurityAnswer; break;
        case 24: field = &City; break;
        case 25: field = &Province; break;
        case 26: field = &ZIP; break;
        case 27: field = &AddressLine1; break;
        case 28: field = &AddressLine2; break;
        case 32: field = &Company; break;
        case 33: field = &Department; break;
        case 34: field = &JobTitle; break;
        case 35: field = &WorkPhone; break;
        case 36: field = &CompanyWebsite; break;
        case 59: field = &VATNo; break;
        case 60: field = &CompanyID; break;
        // Numbers without a case, such as 13 or 23, are dropped here.
        default: return;
    }
    *field = value;
}

// The 0 after the birthday is the expiry date, which these identities don't have. The credit cards
// follow as entries of their own, directly after their identity.
void TStickyPasswordXMLReader::TIdentity::Save(INorvaneXML& nv) const {
    nv.AddIdentity(Name, "", "", Website, "", "", Modified, Birthday, 0, Email, FirstName, LastName, Company,
                   AddressLine1, AddressLine2, City, Province, ZIP, "", HomePhone, MobilePhone, Fax, "");
    for (const auto& card : FCreditCards) card->Save(nv);
}

TStickyPasswordXMLReader::TSecureMemo TStickyPasswordXMLReader::TSecureMemo::Create(const xmlNode* node,
                                                                                    const TAttributeReader& read) {
    TSecureMemo memo;
    memo.ReadEntity(node, read);
    memo.Name = read.Text(node, "Name");
    // The memo's content is the text of the element, unlike its name and dates, which are
    // attributes.
    memo.Text = DecodeStickySecureMemo(Doc::Text(node));
    return memo;
}

void TStickyPasswordXMLReader::TSecureMemo::Save(INorvaneXML& nv) const {
    nv.AddInformation(Name, "", Text, Created, Modified);
}

// Each UTF-16 unit is four hex digits, low byte first: 48006900 gives the bytes 48 00 69 00, the
// units 0048 and 0069, and the text Hi. Text that is no RTF after decoding is returned as decoded.
std::string DecodeStickySecureMemo(std::string_view hexText) {
    const std::string_view hex = TrimView(hexText);
    std::u16string units;
    units.reserve(hex.size() / 4);
    // Holds the first byte of a unit until the second arrives; -1 means none is waiting, which no
    // byte value can be mistaken for.
    int low = -1;
    // A single digit left at the end is ignored, and so is a byte without its partner.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = MemoHexDigit(hex[i]), lo = MemoHexDigit(hex[i + 1]);
        // A character that is no hex digit ends the decoding, and the units read up to there are
        // kept.
        if (hi < 0 || lo < 0) break;
        const int byte = hi * 16 + lo;
        if (low < 0) {
            low = byte;
        } else {
            units.push_back(static_cast<char16_t>(low | (byte << 8)));
            low = -1;
        }
    }
    return RtfToPlainText(Utf16ToUtf8(units));
}

TStickyPasswordXMLReader::TStickyPasswordXMLReader(const TImportOptions& options) : FOptions(options) {}

void TStickyPasswordXMLReader::ReadDocument(const xmlNode* root) {
    // A different root name, or a missing Database element below, leaves the lists empty without
    // raising an error.
    if (Doc::Name(root) != "root") return;
    const xmlNode* database = Doc::FirstChild(root, "Database");
    if (!database) return;
    const TAttributeReader read{FOptions};
    for (const xmlNode* node : Doc::Children(Doc::FirstChild(database, "Identities"), "Identity", true)) {
        auto identity = std::make_unique<TIdentity>();
        identity->ReadRoleValues(node, read);
        for (const xmlNode* cardNode : Doc::Children(Doc::FirstChild(node, "CreditCards"), "CreditCard", true)) {
            auto card = std::make_unique<TCreditCard>();
            card->ReadRoleValues(cardNode, read);
            // The identity takes ownership of the card, so the card is written only through that
            // identity's Save.
            identity->FCreditCards.push_back(std::move(card));
        }
        FIdentities.push_back(std::move(identity));
    }
    for (const xmlNode* node : Doc::Children(Doc::FirstChild(database, "SecureMemos"), "SecureMemo", true))
        FSecureMemos.push_back(TSecureMemo::Create(node, read));
    for (const xmlNode* node : Doc::Children(Doc::FirstChild(database, "Accounts"), "Account", true))
        FAccounts.push_back(TAccount::Create(node, read));
    for (const xmlNode* node : Doc::Children(Doc::FirstChild(database, "Logins"), "Login", true))
        FLogins.push_back(TLogin::Create(node, read));
}

void TStickyPasswordXMLReader::SaveToNorvane(INorvaneXML& nv) {
    nv.AddSubGroup(Format("Imported from %s", "StickyPassword"), "", "", 0);
    // The index holds pointers into FLogins, so that list must not change while the index is in
    // use.
    TLoginIndex logins;
    for (const TLogin& login : FLogins)
        if (login.ID != kNoId) logins.emplace(login.ID, &login);
    for (const TAccount& account : FAccounts) account.Save(nv, logins);
    for (const auto& identity : FIdentities) identity->Save(nv);
    for (const TSecureMemo& memo : FSecureMemos) memo.Save(nv);
}

// The reader lives for this one call, so nothing read from one export carries over into the next.
TXMLReadStatus ReadStickyPasswordXML(std::string_view input, const TImportOptions& options, INorvaneXML& nv) {
    TStickyPasswordXMLReader reader(options);
    return ConvertWithXMLReader(reader, input, nv);
}

}  // namespace nv
