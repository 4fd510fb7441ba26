/*
 * Sorts the cards of a SafeInCloud export into five lists while reading and writes the lists out
 * afterwards. ReadDocument sends labels to ReadLabel and cards to SortCard, which picks the kind
 * from the card's type and from the fields that are present. Cards keep only a label id, and
 * LabelName looks it up during SaveToNorvane, so a label may stand after the cards that use it.
 * Reading therefore has to be finished before saving. Bad numbers in a card's time stamp or label
 * id stop the import with an exception, while unreadable identity dates just stay 0.
 */
#include "exchange/core/SafeInCloudXMLReader.h"

#include "base/StrUtils.h"
#include "exchange/core/DateConverter.h"
#include "exchange/core/ForeignXmlDocument.h"
#include "exchange/core/NorvaneXML.h"

namespace nv {

namespace {

using Doc = TForeignXmlDocument;

// Two digits, a slash and a year of two to four digits, such as 07/27 or 07/2027.
constexpr std::string_view kExpiryPattern = R"((\d\d)/(\d{2,4}))";
constexpr std::string_view kSafeInCloudDateFormat = "M/d/yyyy";

// The first "field" child whose name and type attributes match (ASCII case ignored).
const xmlNode* FindCardField(const xmlNode* card, std::string_view name, std::string_view type) {
    for (const xmlNode* field : Doc::Children(card, "field", true)) {
        if (!Doc::HasAttribute(field, "name") || !Doc::HasAttribute(field, "type")) continue;
        if (SameText(Doc::Attribute(field, "name"), name) && SameText(Doc::Attribute(field, "type"), type))
            return field;
    }
    return nullptr;
}

// Gives an empty string both for a missing field and for an empty one; where the difference
// matters, SortCard asks FindCardField.
std::string CardFieldText(const xmlNode* card, std::string_view name, std::string_view type) {
    const xmlNode* field = FindCardField(card, name, type);
    return field ? Doc::Text(field) : std::string();
}

// Reads milliseconds since the Unix epoch and drops the fraction of a second: 1700000000999
// becomes 1700000000. A missing, zero or negative stamp gives 0, meaning no date.
TDateTime CardTimeStamp(const xmlNode* card, const std::string& where) {
    if (!Doc::HasAttribute(card, "time_stamp")) return 0;
    const std::string text = Doc::Attribute(card, "time_stamp");
    const int64_t none = INT64_MIN;
    const int64_t ms = StrToInt64Def(text, none);
    // The second call uses another default to tell unreadable text from a text that really holds
    // INT64_MIN: only unreadable text gives both defaults back.
    if (ms == none && StrToInt64Def(text, 0) != none)
        throw EXMLReaderError("The time stamp of a card is no number.", 0, where);
    if (ms <= 0) return 0;
    return UnixToDateTime(ms / 1000);
}

// A card without a label gets -1, but a label id that is present and no number is an error.
int32_t CardLabelId(const xmlNode* card, const std::string& where) {
    const xmlNode* node = Doc::FirstChild(card, "label_id");
    if (!node) return -1;
    int id = 0;
    if (!TryStrToInt(Doc::Text(node), id)) throw EXMLReaderError("The label id of a card is no number.", 0, where);
    return id;
}

}  // namespace

TSafeInCloudXMLReader::TSafeInCloudXMLReader(const TImportOptions& options) : FOptions(options) {}

void TSafeInCloudXMLReader::ReadDocument(const xmlNode* root) {
    // Another root element leaves the lists empty without raising an error.
    if (Doc::Name(root) != "database") return;
    int cards = 0, labels = 0;
    for (const xmlNode* node : Doc::Children(root)) {
        const std::string_view name = Doc::Name(node);
        if (SameText(name, "card")) {
            ++cards;
            // Templates are counted but not sorted, so the number in an error message is the
            // card's position among all card elements. The attribute's presence decides, whatever
            // its value.
            if (!Doc::HasAttribute(node, "template")) SortCard(node, "card " + std::to_string(cards));
        } else if (SameText(name, "label")) {
            ++labels;
            ReadLabel(node, "label " + std::to_string(labels));
        }
    }
}

// Labels without a name, an id or a numeric id are passed over. Two labels with one id are an
// error, because the cards could not tell them apart.
void TSafeInCloudXMLReader::ReadLabel(const xmlNode* node, const std::string& where) {
    if (!Doc::HasAttribute(node, "name") || !Doc::HasAttribute(node, "id")) return;
    int id = 0;
    if (!TryStrToInt(Doc::Attribute(node, "id"), id)) return;
    if (!FLabels.emplace(id, Doc::Attribute(node, "name")).second)
        throw EXMLReaderError("Two labels have the same id.", 0, where);
    // Reached only after the insertion succeeded, so each id in this list has a name in FLabels;
    // SaveToNorvane relies on that when it calls at().
    FLabelOrder.push_back(id);
}

// Expects month before day, so 7/4/1985 is the fourth of July.
TDateTime TSafeInCloudXMLReader::ReadDate(const std::string& text) const {
    TDateTime value = 0;
    if (TrimView(text).empty() || !TryStrToDateTime(text, kSafeInCloudDateFormat, value)) return 0;
    return value;
}

// The first matching test wins, so the order of the branches matters: a card with Website, Login
// and Password becomes a password, not a login. The tests look at whether a field exists, not at
// its content. A card that fits no branch is not imported.
void TSafeInCloudXMLReader::SortCard(const xmlNode* card, const std::string& where) {
    const std::string title = Doc::Attribute(card, "title");
    if (SameText(Doc::Attribute(card, "type"), "note")) {
        const xmlNode* notes = Doc::FirstChild(card, "notes");
        // A note without a notes element is dropped, even if it has a title.
        if (!notes) return;
        FNotes.push_back({title, CardTimeStamp(card, where), CardLabelId(card, where), Doc::Text(notes)});
    } else if (FindCardField(card, "Website", "website")) {
        TPassword& p = FPasswords.emplace_back();
        p.Title = title;
        p.LastModified = CardTimeStamp(card, where);
        p.Login = CardFieldText(card, "Login", "login");
        // An Email field of type login stands in when the Login field is missing or empty.
        if (p.Login.empty()) p.Login = CardFieldText(card, "Email", "login");
        p.Password = CardFieldText(card, "Password", "password");
        p.Website = CardFieldText(card, "Website", "website");
        p.LabelId = CardLabelId(card, where);
    } else if (FindCardField(card, "Login", "login") && FindCardField(card, "Password", "password")) {
        FLogins.push_back({title, CardFieldText(card, "Login", "login"), CardFieldText(card, "Password", "password"),
                           CardTimeStamp(card, where), CardLabelId(card, where)});
    } else if (FindCardField(card, "CVV", "pin")) {
        TCreditCard& c = FCreditCards.emplace_back();
        c.Title = title;
        c.LastModified = CardTimeStamp(card, where);
        c.LabelId = CardLabelId(card, where);
        c.Number = CardFieldText(card, "Number", "number");
        c.Owner = CardFieldText(card, "Owner", "text");
        // The clock from the options settles the century of a two-digit year.
        c.Expires =
            TDateConverter::ExpiryTextToDate(CardFieldText(card, "Expires", "expiry"), kExpiryPattern, FOptions.Now());
        c.CVV = CardFieldText(card, "CVV", "pin");
        c.PIN = CardFieldText(card, "PIN", "pin");
        c.BlockingPhone = CardFieldText(card, "Blocking", "phone");
    } else if (FindCardField(card, "Number", "number") && FindCardField(card, "Birthday", "date")) {
        // A date that is missing or unreadable stays unset; the card is imported all the same.
        TIdentity& i = FIdentities.emplace_back();
        i.Title = title;
        i.LastModified = CardTimeStamp(card, where);
        i.LabelId = CardLabelId(card, where);
        i.Number = CardFieldText(card, "Number", "number");
        i.Name = CardFieldText(card, "Name", "text");
        i.Birthday = ReadDate(CardFieldText(card, "Birthday", "date"));
        i.Issued = ReadDate(CardFieldText(card, "Issued", "date"));
        i.Expires = ReadDate(CardFieldText(card, "Expires", "expiry"));
    }
}

// An id without a label, such as the -1 of an unlabelled card, normally gives an empty category.
std::string TSafeInCloudXMLReader::LabelName(int32_t labelId) const {
    const auto found = FLabels.find(labelId);
    return found == FLabels.end() ? std::string() : found->second;
}

void TSafeInCloudXMLReader::SaveToNorvane(INorvaneXML& nv) {
    nv.AddSubGroup(Format("Imported from %s", "SafeInCloud"), "", "", 0);
    // A card carries a single time stamp, which is passed as the modification date; the creation
    // date stays 0.
    for (const TNote& n : FNotes) nv.AddInformation(n.Title, LabelName(n.LabelId), n.Text, 0, n.LastModified);

    // Names are joined in document order with a break between them and none at the end. Ids are
    // unique but names need not be, so a repeated name is listed twice.
    std::string categories;
    for (size_t i = 0; i < FLabelOrder.size(); ++i) {
        if (i > 0) categories += "\r\n";
        categories += FLabels.at(FLabelOrder[i]);
    }
    nv.WriteCategories(categories);

    for (const TPassword& p : FPasswords)
        nv.AddPassword(p.Title, p.Login, p.Password, p.Website, "", LabelName(p.LabelId), p.LastModified, 0, 0, 0);
    for (const TLogin& l : FLogins)
        nv.AddRemoteDesktopConnection(l.Title, l.Login, l.Password, "", "", LabelName(l.LabelId), l.LastModified);
    for (const TCreditCard& c : FCreditCards)
        nv.AddCreditCard(c.Title, c.Owner, c.Number, "", "", LabelName(c.LabelId), c.CVV, c.PIN, c.BlockingPhone,
                         c.LastModified, c.Expires);
    for (const TIdentity& i : FIdentities)
        nv.AddIdentity(i.Title, i.Number, "", "", "", LabelName(i.LabelId), i.LastModified, i.Birthday, i.Expires, "",
                       i.Name, "", "", "", "", "", "", "", "", "", "", "", "");
}

TXMLReadStatus ReadSafeInCloudXML(std::string_view input, const TImportOptions& options, INorvaneXML& nv) {
    TSafeInCloudXMLReader reader(options);
    return ConvertWithXMLReader(reader, input, nv);
}

}  // namespace nv
