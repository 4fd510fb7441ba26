/*
 * Builds the program's own XML format as a node tree in memory and writes it out as text. A caller
 * opens a group with AddSubGroup, adds entries through the Add methods, which put them into the
 * current group, and saves at the end. Two pieces of state steer where nodes go: the current
 * group, and the custom-field node of the entry started last. The fields of an entry must
 * therefore be added before the next entry starts. Saving measures the tree first and then writes
 * it in one pass, both without recursion.
 */
#include "exchange/core/NorvaneXML.h"

#include <cmath>
#include <vector>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/Stream.h"
#include "base/StrUtils.h"
#include "base/XmlEscape.h"
#include "database/crypto/Cipher.h"
#include "database/format/DatabaseFile.h"
#include "exchange/core/ImportOptions.h"

namespace nv {

namespace {

// Years 1 to 9999, the dates the reader takes.
constexpr double kMinDate = -693593.0;
// The day after 31.12.9999 and so itself excluded; times on that last day still pass.
constexpr double kMaxDate = 2958466.0;
constexpr double kOneMSec = 1.0 / 86400000.0;

// Both formats serve only as the FMT attribute that tells the reader how a date is written. The
// values themselves are formatted with "nn" for the minutes.
constexpr std::string_view kDateTimeFormat = "dd.mm.yyyy hh:mm:ss";
constexpr std::string_view kDateFormat = "dd.mm.yyyy";

// Decides whether a date is written at all. 0 means no date, and a value less than a millisecond
// from it is taken for 0 as well.
bool IsDate(TDateTime value) {
    return std::fabs(value) >= kOneMSec && value >= kMinDate && value < kMaxDate;
}

// Whole days without the time: 45292.75 gives "45292". Cutting toward zero also fits dates before
// day 0, whose whole part is the day.
std::string DayNumber(TDateTime value) {
    return IntToStr(static_cast<int64_t>(std::trunc(value)));
}

// Returns the new node so that the caller can add attributes, as WriteDate does.
TXmlElement AddText(TXmlElement parent, std::string_view name, std::string_view text) {
    TXmlElement node = parent->AddChild(name);
    node->Text = text;
    return node;
}

void AddTextIfAny(TXmlElement parent, std::string_view name, std::string_view text) {
    if (!text.empty()) AddText(parent, name, text);
}

void PutEscaped(std::string& out, std::string_view s) {
    EscapeXMLKeepEdgesTo(s, [&out](std::string_view chunk) { out.append(chunk); });
}

void PutIndent(std::string& out, size_t depth) {
    out.append("\r\n");
    out.append(2 * depth, ' ');
}

void PutOpenTag(std::string& out, const TXmlNode& node, bool selfClosing) {
    out.push_back('<');
    out.append(node.NodeName.view());
    for (const TXmlAttribute& a : node.Attributes) {
        out.push_back(' ');
        out.append(a.Name.view());
        out.append("=\"");
        PutEscaped(out, a.Value.view());
        out.push_back('"');
    }
    out.append(selfClosing ? "/>" : ">");
}

// An upper bound, not the exact length: quotes and blanks are counted as escaped wherever they
// stand. "a<b" counts 3 + 3 = 6, the length of "a&lt;b". If the escaping ever writes longer forms,
// these numbers must grow with it.
size_t EscapedLength(std::string_view s) {
    size_t n = s.size();
    for (char c : s) {
        if (c == '&') n += 4;
        else if (c == '<' || c == '>') n += 3;
        else if (c == '\'' || c == '"') n += 5;
        else if (static_cast<unsigned char>(c) <= 32) n += 4;  // at an end: "&#32;"
    }
    return n;
}

// At least the length of the text Serialise writes, so that the text is
// written into one block: no copy of the secrets is left behind by growing.
size_t SerialisedLength(const TXmlNode& root) {
    // The 64 covers the XML declaration and the last line break, 40 characters together.
    size_t n = 64;
    std::vector<std::pair<const TXmlNode*, size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        // Two indents of a line break and two blanks a level, the name in both tags, and 6 for the
        // brackets and slash, which take 5 at most. The 4 for an attribute is its blank, equals
        // sign and two quotes.
        n += 2 * (2 + 2 * depth) + 2 * node->NodeName.size() + 6 + EscapedLength(node->Text.view());
        for (const TXmlAttribute& a : node->Attributes) n += a.Name.size() + 4 + EscapedLength(a.Value.view());
        for (const TXmlNode* child : node->ChildNodes) stack.push_back({child, depth + 1});
    }
    return n;
}

// Iterative, so that deeply nested groups cannot exhaust the stack.
void Serialise(const TXmlNode& root, std::string& out) {
    // The tree must not change between measuring and writing, or the reserved block could prove
    // too small.
    out.reserve(out.size() + SerialisedLength(root));
    out.append("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    struct TFrame {
        const TXmlNode* Node;
        size_t Next;
    };
    std::vector<TFrame> stack;
    // Writes a node without children completely; one with children gets only its opening tag and
    // text and goes on the stack. The stack size is thus the depth of the node being opened, which
    // sets its indent.
    auto open = [&](const TXmlNode& node) {
        PutIndent(out, stack.size());
        if (node.ChildNodes.empty()) {
            if (node.Text.empty()) {
                PutOpenTag(out, node, true);
            } else {
                PutOpenTag(out, node, false);
                PutEscaped(out, node.Text.view());
                out.append("</").append(node.NodeName.view()).append(">");
            }
            return;
        }
        PutOpenTag(out, node, false);
        PutEscaped(out, node.Text.view());
        stack.push_back({&node, 0});
    };
    open(root);
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.Next < frame.Node->ChildNodes.Count()) {
            // Next is raised before open runs, because open may push onto the stack and move its
            // frames; frame must not be used afterwards.
            open(*frame.Node->ChildNodes[frame.Next++]);
            continue;
        }
        // The node pointer is copied before the frame goes. Popping first also gives the closing
        // tag the same indent as its opening tag.
        const TXmlNode* node = frame.Node;
        stack.pop_back();
        PutIndent(out, stack.size());
        out.append("</").append(node->NodeName.view()).append(">");
    }
    out.append("\r\n");
}

}  // namespace

// Sets up the fixed frame: the header, then PASSWORDS, below which the groups go. An empty list of
// date formats selects the default ones, which WriteLastModified tries in turn.
TNorvaneXML::TNorvaneXML(std::vector<std::string> dateFormats)
    : FPasswordFileNode(std::make_unique<TXmlNode>("PASSWORDFILE")),
      FDateFormats(dateFormats.empty() ? TImportOptions::DefaultDateFormats() : std::move(dateFormats)) {
    FPasswordFileNode->SetAttribute("xmlns", kNamespace);
    TXmlElement header = FPasswordFileNode->AddChild("HEADER");
    AddText(header, "APPLICATION", "Norvane");
    AddText(header, "VERSION", "10.0.0");
    FPasswordsNode = FPasswordFileNode->AddChild("PASSWORDS");
}

TNorvaneXML::~TNorvaneXML() = default;

// Adds a group below the current one, or at the top if none is current, and makes it the current
// group. It does not go back up by itself: a caller that wants a sibling next has to set the
// parent with SetCurrentGroup first.
TXmlElement TNorvaneXML::AddSubGroup(std::string_view name, std::string_view category, std::string_view comments,
                                     TDateTime lastModified) {
    TXmlElement group;
    if (FCurrentGroupNode) {
        // A source may nest deeper than a database can hold: what lies below
        // the deepest folder allowed goes into that folder.
        int depth = 0;
        // Counts the current group and its ancestors below PASSWORDS, so a group at the top has
        // depth 1.
        for (TXmlNode* node = FCurrentGroupNode; node && node != FPasswordsNode; node = node->Parent) ++depth;
        // The new group's name, category and comments are dropped here, and the returned node is
        // the group that was already open. A caller must not take the result for a new node.
        if (depth >= kMaxFolderDepth - 1) return FCurrentGroupNode;
        group = FCurrentGroupNode->AddChild("GROUP");
    } else {
        group = FPasswordsNode->AddChild("GROUP");
        // Remembers the first group at the top; later ones do not replace it.
        if (!FRootGroupNode) FRootGroupNode = group;
    }
    FCurrentGroupNode = group;
    // Also when empty: the reader takes an element without NAME for an entry,
    // and would lose the group's content.
    group->SetAttribute("NAME", name);
    if (!category.empty()) group->SetAttribute("category", category);
    if (!comments.empty()) group->SetAttribute("comments", comments);
    // Stored as the plain day number, with a point as separator whatever the locale.
    if (IsDate(lastModified)) group->SetAttribute("lastmod", FloatToStrSep(lastModified, '.'));
    return group;
}

// With null, the next AddSubGroup adds a group at the top, and StartEntry throws until one is
// open.
void TNorvaneXML::SetCurrentGroup(TXmlElement group) {
    FCurrentGroupNode = group;
}

// Common start of the entry kinds. The type numbers passed by the Add methods are 0 for passwords,
// 1 for credit cards, 2 for software licenses, 3 for identities, 4 for information and 8 for
// remote-desktop connections.
TXmlElement TNorvaneXML::StartEntry(std::string_view description, int type) {
    if (!FCurrentGroupNode) throw Exception("No group is open for the entry.");
    TXmlElement item = FCurrentGroupNode->AddChild("ITEM");
    // Without this reset the custom fields of the new entry would land in the entry before it.
    FCurrentCustomFieldsNode = nullptr;
    ++FItemCount;
    AddText(item, "DESCRIPTION", description);
    AddText(item, "TYPE", IntToStr(type));
    return item;
}

void TNorvaneXML::WriteLogin(TXmlElement item, std::string_view username, std::string_view password,
                             std::string_view url, std::string_view category, std::string_view comment) {
    AddTextIfAny(item, "USERNAME", username);
    AddTextIfAny(item, "PASSWORD", password);
    // The sequence types both values, so it is written only when both are there.
    if (!username.empty() && !password.empty()) AddText(item, "TEMPLATE", "<USER><TAB><PASS><ENTER>");
    AddTextIfAny(item, "URL", url);
    AddTextIfAny(item, "CATEGORY", category);
    AddTextIfAny(item, "COMMENT", comment);
}

// A value that is no date leaves out the whole element instead of writing an empty one.
void TNorvaneXML::WriteDate(TXmlElement item, std::string_view name, TDateTime value, bool dateOnly) {
    if (!IsDate(value)) return;
    TXmlElement node = AddText(item, name, FormatDateTime(dateOnly ? "dd.mm.yyyy" : "dd.mm.yyyy hh:nn:ss", value));
    node->SetAttribute("FMT", dateOnly ? kDateFormat : kDateTimeFormat);
}

// Takes the date as text from a source. The element is added even when that text is empty, unlike
// in WriteDate.
void TNorvaneXML::WriteLastModified(TXmlElement item, std::string_view lastModified) {
    TXmlElement node = item->AddChild("LASTMODIFIED");
    if (lastModified.empty()) return;
    // ISO texts may join date and time with a "T" and end in "Z".
    std::string text = Trim(lastModified);
    // Index 10 is the place behind a date such as 2024-05-01, so "2024-05-01T08:30:00Z" becomes
    // "2024-05-01 08:30:00" before the formats are tried.
    if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.pop_back();
    // The first format that reads the text as a date in range wins, so the order of the list
    // decides texts such as 03.04.2024 that fit several.
    for (const std::string& format : FDateFormats) {
        TDateTime value;
        if (TryStrToDateTime(text, format, value) && IsDate(value)) {
            node->Text = FormatDateTime("dd.mm.yyyy hh:nn:ss", value);
            node->SetAttribute("FMT", kDateTimeFormat);
            return;
        }
    }
    // A text that fits none of the formats is kept as it came, without FMT.
    node->Text = lastModified;
}

TXmlElement TNorvaneXML::AddPassword(std::string_view description, std::string_view username,
                                     std::string_view password, std::string_view url, std::string_view comment,
                                     std::string_view category, TDateTime lastModified, TDateTime expiryDate,
                                     TDateTime created, TDateTime lastAccessed) {
    TXmlElement item = StartEntry(description, 0);
    WriteLogin(item, username, password, url, category, comment);
    WriteDate(item, "LASTMODIFIED", lastModified, false);
    WriteDate(item, "EXPIRYDATE", expiryDate, true);
    WriteDate(item, "CREATED", created, false);
    WriteDate(item, "LASTACCESSED", lastAccessed, false);
    return item;
}

// The variant for sources that deliver the date as text and at most one extra value, which becomes
// a custom field under a fixed name.
TXmlElement TNorvaneXML::AddPassword(std::string_view description, std::string_view username,
                                     std::string_view password, std::string_view url, std::string_view custom,
                                     std::string_view comment, std::string_view lastModified,
                                     std::string_view category) {
    TXmlElement item = StartEntry(description, 0);
    WriteLogin(item, username, password, url, category, comment);
    if (!custom.empty()) AddCustomField(item, "Imported customfield", custom, -1);
    WriteLastModified(item, lastModified);
    return item;
}

TXmlElement TNorvaneXML::AddRemoteDesktopConnection(std::string_view description, std::string_view username,
                                                    std::string_view password, std::string_view url,
                                                    std::string_view comment, std::string_view category,
                                                    TDateTime lastModified) {
    TXmlElement item = StartEntry(description, 8);
    WriteLogin(item, username, password, url, category, comment);
    WriteDate(item, "LASTMODIFIED", lastModified, false);
    return item;
}

// The registered name and the license key serve as the entry's user name and password and are
// repeated as custom fields. The userName and password parameters go into custom fields only.
TXmlElement TNorvaneXML::AddSoftwareLicense(std::string_view description, std::string_view product,
                                            std::string_view version, std::string_view registeredName,
                                            std::string_view emailAddress, std::string_view licenseKey,
                                            std::string_view additionalKey, std::string_view downloadURL,
                                            std::string_view userName, std::string_view password,
                                            TDateTime lastModified, TDateTime created, TDateTime lastAccessed,
                                            TDateTime purchaseDate, TDateTime expires, std::string_view orderNumber,
                                            std::string_view category, std::string_view comments) {
    TXmlElement item = StartEntry(description, 2);
    WriteLogin(item, registeredName, licenseKey, downloadURL, category, comments);
    WriteDate(item, "LASTMODIFIED", lastModified, false);
    WriteDate(item, "EXPIRYDATE", expires, true);
    WriteDate(item, "CREATED", created, false);
    WriteDate(item, "LASTACCESSED", lastAccessed, false);
    // kNoVisible leaves out the VISIBLE element, whereas cards and identities write -1 there.
    // Empty values make no field.
    auto field = [&](std::string_view name, std::string_view value) {
        if (!value.empty()) AddCustomField(item, name, value, kNoVisible);
    };
    field("IDS_LicenseProduct", product);
    field("IDS_LicenseVersion", version);
    field("IDS_LicenseName", registeredName);
    field("IDS_LicenseKey", licenseKey);
    field("IDS_LicenseAdditionalKey", additionalKey);
    field("IDS_LicenseURL", downloadURL);
    field("IDS_LicenseUserName", userName);
    field("IDS_LicensePassword", password);
    // The purchase date is stored as a day number, but the expiry below as month/day/year text.
    // The two forms are not interchangeable, though both are dates.
    if (IsDate(purchaseDate)) field("IDS_LicensePurchaseDate", DayNumber(purchaseDate));
    field("IDS_LicenseOrderNumber", orderNumber);
    field("IDS_LicenseEmail", emailAddress);
    if (IsDate(expires)) field("IDS_LicenseExpires", FormatDateTime("mm/dd/yyyy", expires));
    return item;
}

// Owner and card number serve as the entry's user name and password and are repeated as custom
// fields.
TXmlElement TNorvaneXML::AddCreditCard(std::string_view description, std::string_view ownerName,
                                       std::string_view number, std::string_view serviceURL,
                                       std::string_view comment, std::string_view category,
                                       std::string_view securityCode, std::string_view pin,
                                       std::string_view blockingPhone, TDateTime lastModified, TDateTime expires) {
    TXmlElement item = StartEntry(description, 1);
    WriteLogin(item, ownerName, number, serviceURL, category, comment);
    WriteDate(item, "LASTMODIFIED", lastModified, false);
    auto field = [&](std::string_view name, std::string_view value) {
        if (!value.empty()) AddCustomField(item, name, value, -1);
    };
    field("IDS_CardCode", securityCode);
    field("IDS_CardHolder", ownerName);
    field("IDS_CardNumber", number);
    field("IDS_CardPIN", pin);
    field("IDS_CardPhone", blockingPhone);
    // Only month and year, and only as a custom field: no EXPIRYDATE element is written for a
    // card.
    if (IsDate(expires)) field("IDS_CardExpires", FormatDateTime("mm/yyyy", expires));
    return item;
}

// The user name is written both as the entry's login and as a custom field; password and address
// stand only in the login part.
TXmlElement TNorvaneXML::AddIdentity(std::string_view description, std::string_view username,
                                     std::string_view password, std::string_view url, std::string_view comment,
                                     std::string_view category, TDateTime lastModified, TDateTime birthDate,
                                     TDateTime expiryDate, std::string_view email, std::string_view firstName,
                                     std::string_view lastName, std::string_view company, std::string_view street,
                                     std::string_view address2, std::string_view city, std::string_view state,
                                     std::string_view zip, std::string_view country, std::string_view phone,
                                     std::string_view mobile, std::string_view fax, std::string_view houseNumber) {
    TXmlElement item = StartEntry(description, 3);
    WriteLogin(item, username, password, url, category, comment);
    WriteDate(item, "LASTMODIFIED", lastModified, false);
    WriteDate(item, "EXPIRYDATE", expiryDate, true);
    auto field = [&](std::string_view name, std::string_view value) {
        if (!value.empty()) AddCustomField(item, name, value, -1);
    };
    field("IDS_IdentityName", username);
    field("IDS_IdentityEmail", email);
    field("IDS_IdentityFirstName", firstName);
    field("IDS_IdentityLastName", lastName);
    field("IDS_IdentityCompany", company);
    field("IDS_IdentityAddress1", street);
    field("IDS_IdentityAddress2", address2);
    field("IDS_IdentityCity", city);
    field("IDS_IdentityState", state);
    field("IDS_IdentityZIP", zip);
    field("IDS_IdentityCountry", country);
    field("IDS_IdentityPhone", phone);
    field("IDS_IdentityMobile", mobile);
    field("IDS_IdentityFax", fax);
    field("IDS_IdentityHouseNumber", houseNumber);
    if (IsDate(birthDate)) field("IDS_IdentityBirthDate", DayNumber(birthDate));
    return item;
}

// The text is written as a custom field even when it is empty, with VISIBLE 0. The category is
// accepted but not written.
TXmlElement TNorvaneXML::AddInformation(std::string_view description, std::string_view /*category*/,
                                        std::string_view content, TDateTime created, TDateTime lastModified) {
    TXmlElement item = StartEntry(description, 4);
    WriteDate(item, "LASTMODIFIED", lastModified, false);
    WriteDate(item, "CREATED", created, false);
    AddCustomField(item, "IDS_InformationText", content, 0);
    return item;
}

// node matters only for the first field after StartEntry, which creates CUSTOMFIELDS below it.
// Later calls add to that same element whatever node they pass, and may even pass null.
void TNorvaneXML::AddCustomField(TXmlElement node, std::string_view name, std::string_view value, int32_t visible) {
    if (!FCurrentCustomFieldsNode) {
        if (!node) throw Exception("No entry for the custom field.");
        FCurrentCustomFieldsNode = node->AddChild("CUSTOMFIELDS");
    }
    TXmlElement field = FCurrentCustomFieldsNode->AddChild("FIELD");
    AddText(field, "NAME", name);
    AddText(field, "VALUE", value);
    if (visible != kNoVisible) AddText(field, "VISIBLE", IntToStr(visible));
}

// Appends an element behind PASSWORDS on each call and does not replace an earlier one.
void TNorvaneXML::WriteCategories(std::string_view plaintextCategories) {
    // One Base64 line: the reader refuses line breaks inside it.
    AddText(FPasswordFileNode.get(), "CATEGORIES", Base64EncodeString(plaintextCategories));
}

// The text holds the passwords unencrypted, and the caller has to clear it after use, as
// SaveToStream does.
std::string TNorvaneXML::SaveToString() const {
    std::string out;
    Serialise(*FPasswordFileNode, out);
    return out;
}

void TNorvaneXML::SaveToStream(TStream& stream) const {
    std::string text = SaveToString();
    try {
        stream.WriteBytes(text);
    } catch (...) {
        // The text is cleared before the exception goes on, so that a failed write leaves no
        // readable copy in this buffer.
        SecureClear(text);
        throw;
    }
    SecureClear(text);
}

}  // namespace nv
