/*
 * Holds one access grant and the list of grants, and moves them to and from JSON and XML. The two
 * loaders differ: LoadFromJSON changes just the fields whose keys it finds, so it can merge into a
 * filled object, while LoadFromXML sets every field and raises on a bad one. Rights are 32-bit
 * masks written as decimal text, and dates are day numbers where 1 or less means no limit. The
 * list owns its grants and hands out references and pointers into itself. A new field has to be
 * added to AssignTo and to both pairs of save and load methods, or it gets lost on the way.
 */
#include "database/model/AccessRights.h"

#include <charconv>
#include <cmath>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"
#include "base/XmlParser.h"

namespace nv {

// Each new grant starts with a fresh ID; loading or AssignTo then overwrites it.
TPWDAccessRights::TPWDAccessRights() : ID(NewFingerPrint()) {}

// The ID is copied too, so afterwards both objects answer to the same fingerprint.
void TPWDAccessRights::AssignTo(TPWDAccessRights& dest) const {
    if (&dest == this) return;
    dest.ID = ID;
    dest.UserID = UserID;
    dest.Attr = Attr;
    dest.AttrDeny = AttrDeny;
    dest.ItemAllowRights = ItemAllowRights;
    dest.ItemDenyRights = ItemDenyRights;
    dest.ExpiryDate = ExpiryDate;
    dest.ValidFrom = ValidFrom;
    dest.Issuer = Issuer;
    dest.SealStatus = SealStatus;
    dest.Approvers = Approvers;
}

// The expiry day itself still counts as valid: with ExpiryDate 45000 the grant is good on day
// 45000 and expired on 45001.
bool TPWDAccessRights::IsExpiredOn(TDateTime today) const {
    return ExpiryDate > 1 && today > ExpiryDate;
}
// The first day is already valid: with ValidFrom 45000 the grant waits on day 44999 and no longer
// on 45000.
bool TPWDAccessRights::IsWaitingOn(TDateTime today) const {
    return ValidFrom > 1 && ValidFrom > today;
}
bool TPWDAccessRights::IsActiveOn(TDateTime today) const {
    return !IsExpiredOn(today) && !IsWaitingOn(today);
}
bool TPWDAccessRights::IsActive() const {
    return IsActiveOn(Date());
}
bool TPWDAccessRights::IsExpired() const {
    return IsExpiredOn(Date());
}
bool TPWDAccessRights::IsWaiting() const {
    return IsWaitingOn(Date());
}

namespace {
nlohmann::ordered_json LinesToJSON(const TStringList& list) {
    // Starting from an explicit array makes an empty list come out as [] and not as null, which
    // LinesFromJSON would ignore.
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const auto& line : list) a.push_back(line);
    return a;
}

// A JSON string as it stands, a number as its text; false for anything else.
bool JSONText(const nlohmann::json& v, std::string& out) {
    if (v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    if (v.is_number()) {
        out = v.dump();
        return true;
    }
    return false;
}

bool JSONTextOf(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    return it != object.end() && JSONText(*it, out);
}

// The whole text must be one decimal number within 64 bits; empty text, trailing characters such
// as "12 " and overflow all give 0.
int64_t RightsDecimalOrZero(const std::string& text) {
    int64_t v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    return (r.ec == std::errc() && r.ptr == e) ? v : 0;
}

// A number outside the signed 32-bit range becomes 0 and is not cut down: "2147483648" gives 0.
int32_t Decimal32OrZero(const std::string& text) {
    const int64_t v = RightsDecimalOrZero(text);
    return (v < INT32_MIN || v > INT32_MAX) ? 0 : static_cast<int32_t>(v);
}

// An absent key or a value that is no array keeps the old list, while an empty array clears it.
// Elements that are neither text nor number are skipped.
void LinesFromJSON(const nlohmann::json& object, const char* key, TStringList& list) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    list.Clear();
    std::string text;
    for (const auto& v : *it)
        if (JSONText(v, text)) list.Add(text);
}
}  // namespace

void TPWDAccessRights::SaveToJSON(nlohmann::ordered_json& o) const {
    o["ID"] = ID;
    o["UserID"] = UserID;
    o["Attr"] = std::to_string(Attr);
    o["AttrDeny"] = std::to_string(AttrDeny);
    o["Issuer"] = Issuer;
    // JSON carries whole days: 45000.75 is written as "45000".
    o["ValidFrom"] = std::to_string(static_cast<int64_t>(std::trunc(ValidFrom)));
    o["ExpiryDate"] = std::to_string(static_cast<int64_t>(std::trunc(ExpiryDate)));
    o["SealStatus"] = std::to_string(SealStatus);
    o["ItemAllowRights"] = LinesToJSON(ItemAllowRights);
    o["ItemDenyRights"] = LinesToJSON(ItemDenyRights);
    o["Approvers"] = LinesToJSON(Approvers);
}

void TPWDAccessRights::LoadFromJSON(const nlohmann::json& o) {
    if (!o.is_object()) return;
    std::string t;
    if (JSONTextOf(o, "ID", t)) ID = t;
    if (JSONTextOf(o, "UserID", t)) UserID = t;
    // The cast keeps the low 32 bits, so the unsigned and the signed spelling of a mask load
    // alike: "4294569983" and "-397313" both give 0xFFF9EFFF.
    if (JSONTextOf(o, "Attr", t)) Attr = static_cast<uint32_t>(RightsDecimalOrZero(t));
    if (JSONTextOf(o, "AttrDeny", t)) AttrDeny = static_cast<uint32_t>(RightsDecimalOrZero(t));
    if (JSONTextOf(o, "Issuer", t)) Issuer = t;
    if (JSONTextOf(o, "ValidFrom", t)) ValidFrom = Decimal32OrZero(t);
    if (JSONTextOf(o, "ExpiryDate", t)) ExpiryDate = Decimal32OrZero(t);
    if (JSONTextOf(o, "SealStatus", t)) SealStatus = static_cast<uint32_t>(Decimal32OrZero(t));
    LinesFromJSON(o, "ItemAllowRights", ItemAllowRights);
    LinesFromJSON(o, "ItemDenyRights", ItemDenyRights);
    LinesFromJSON(o, "Approvers", Approvers);
}

void TPWDAccessRights::SaveToXML(TXmlNode& item) const {
    item.SetAttribute("ID", ID);
    item.SetAttribute("UserID", UserID);
    // XML spells masks as signed numbers: 0xFFF9EFFF is written as "-397313", which OptionalBits
    // turns back into the same bits.
    item.SetAttribute("Attr", std::to_string(static_cast<int32_t>(Attr)));
    item.SetAttribute("AttrDeny", std::to_string(static_cast<int32_t>(AttrDeny)));
    item.SetAttribute("Issuer", Issuer);
    // An unset date gets no attribute, and OptionalDate reads the absence as 0. The separator is
    // fixed to a point, and unlike in JSON the time of day is kept.
    if (ValidFrom > 1) item.SetAttribute("ValidFrom", FloatToStrSep(ValidFrom, '.'));
    if (ExpiryDate > 1) item.SetAttribute("ExpiryDate", FloatToStrSep(ExpiryDate, '.'));
    item.SetAttribute("SealStatus", std::to_string(static_cast<int32_t>(SealStatus)));
    item.AddChild("ItemsAllow")->Text = ItemAllowRights.Text();
    item.AddChild("ItemsDeny")->Text = ItemDenyRights.Text();
    item.AddChild("Approvers")->Text = Approvers.Text();
}

namespace {
// Only absence raises; an attribute that is present but empty passes as empty text.
std::string RequiredText(const TXmlNode& item, const char* name) {
    if (!item.HasAttribute(name)) throw EConvertError("Could not convert variant of type (Null) into type (OleStr)");
    return item.GetAttribute(name);
}

// Absent: 0. Otherwise a whole number whose low 32 bits are kept.
uint32_t OptionalBits(const TXmlNode& item, const char* name) {
    if (!item.HasAttribute(name)) return 0;
    const std::string text = Trim(item.GetAttribute(name));
    int64_t v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != e)
        throw EConvertError("Could not convert variant of type (OleStr) into type (Integer)");
    return static_cast<uint32_t>(v);
}

// Absent or unparsable text means no date, but a number out of range raises. The range test is
// written as a negation so that NaN, which fails every comparison, is refused as well.
TDateTime OptionalDate(const TXmlNode& item, const char* name) {
    if (!item.HasAttribute(name)) return 0;
    double v = 0;
    if (!TryStrToFloatAny(item.GetAttribute(name), v)) return 0;
    // The range of day numbers from 1 January 0001 to 31 December 9999.
    if (!(v >= -693593.0 && v < 2958466.0)) throw EConvertError(Format("'%g' is not a valid date and time", v));
    return v;
}
}  // namespace

// Fields are assigned one after another, so an exception leaves the earlier ones already changed;
// a caller should drop the grant then.
void TPWDAccessRights::LoadFromXML(const TXmlNode& item) {
    ID = RequiredText(item, "ID");
    UserID = RequiredText(item, "UserID");
    Attr = OptionalBits(item, "Attr");
    AttrDeny = OptionalBits(item, "AttrDeny");
    SealStatus = OptionalBits(item, "SealStatus");
    Issuer = item.HasAttribute("Issuer") ? item.GetAttribute("Issuer") : std::string(kSuperAdministratorID);
    ValidFrom = OptionalDate(item, "ValidFrom");
    ExpiryDate = OptionalDate(item, "ExpiryDate");
    ItemAllowRights.SetText(item.GetChildValue("ItemsAllow"));
    ItemDenyRights.SetText(item.GetChildValue("ItemsDeny"));
    Approvers.SetText(item.GetChildValue("Approvers"));
}

// Grants are held by pointer, so the returned reference survives later growth of the vector, until
// that grant is deleted or the list is cleared or assigned.
TPWDAccessRights& TPWDAccessUsers::AddEmpty() {
    FItems.push_back(std::make_unique<TPWDAccessRights>());
    return *FItems.back();
}

TPWDAccessRights& TPWDAccessUsers::Add() {
    TPWDAccessRights& r = AddEmpty();
    r.Attr = kDefaultGrantRights;
    return r;
}

// The index must lie between 0 and Count() - 1, and references to the deleted grant become
// invalid.
void TPWDAccessUsers::Delete(int index) {
    FItems.erase(FItems.begin() + index);
}

// The first match wins when IDs repeat; the list keeps ownership of the result.
TPWDAccessRights* TPWDAccessUsers::FindByFingerPrint(std::string_view id) const {
    for (const auto& r : FItems)
        if (SameText(r->ID, id)) return r.get();
    return nullptr;
}

TPWDAccessRights* TPWDAccessUsers::FindByID(std::string_view userID) const {
    for (const auto& r : FItems)
        if (SameText(r->UserID, userID)) return r.get();
    return nullptr;
}

void TPWDAccessUsers::Assign(const TPWDAccessUsers& source) {
    // Without this check, clearing the list would also empty the source.
    if (&source == this) return;
    FItems.clear();
    for (const auto& r : source.FItems) r->AssignTo(AddEmpty());
}

}  // namespace nv
