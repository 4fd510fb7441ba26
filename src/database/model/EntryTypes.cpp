/*
 * Holds the constant tables that describe the entry types, and the lookups over them. Small
 * constexpr helpers build single fields and rows, arrays per type put them in display order, and
 * kEntryTypes joins the arrays with each type's switches and pages. Rows name a standard field by
 * its position in the type's field array, so a field array and its detail and editor rows must
 * change together. FindEntryType uses the type code as an index into kEntryTypes, and EntryType
 * and FieldIndex build on it.
 */
#include "database/model/EntryTypes.h"

#include <iterator>

#include "database/model/Info2Item.h"

namespace nv {

// A namespace of its own: the unity build compiles this file together with others.
namespace entry_type_table {

using V = TEntryValue;
using S = TShowFormat;
using E = TEditFormat;
using FV = TFieldVisibility;
using CC = TCopyCommand;
using LC = TListColumn;

// A field of the custom-fields menu, one the editor also writes into a
// property of the entry (and so shown in that list column), a hidden one.
constexpr TTypeField Listed(const char* name, FV visible = FV::Keep) {
    return {name, visible, false, CC::Field, LC::None};
}
constexpr TTypeField Secret(const char* name, FV visible = FV::Keep) {
    // A hidden secret gets no copy command: IDS_ECPIN is built with FV::Hidden and gets None,
    // while IDS_CardCode keeps its visibility and gets Field.
    return {name, visible, true, visible == FV::Hidden ? CC::None : CC::Field, LC::None};
}
constexpr TTypeField Into(const char* name, LC column, bool secret = false) {
    // The copy command follows the column, so the two cannot disagree: IDS_CardNumber goes into
    // the Password column and is copied by the password command. Whatever is neither UserName nor
    // Password ends as URL, so fields without a column are built with the other helpers.
    return {name, FV::Keep, secret,
            column == LC::UserName ? CC::UserName : column == LC::Password ? CC::Password : CC::URL, column};
}
constexpr TTypeField Hidden(const char* name) {
    return {name, FV::Hidden, false, CC::None, LC::None};
}

// Rows of the detail pane.
constexpr TDetailRow Shows(int field, S show = S::Text, const char* caption = nullptr) {
    // TEntryValue is a scoped enum and does not convert to int, so Shows(0) selects this overload
    // and Shows(V::Author) the next. A standard field shows as Text by default, and NeedsKey stays
    // false.
    return {V::Field, field, show, caption};
}
constexpr TDetailRow Shows(V value, S show = S::Info, const char* caption = nullptr, bool needsKey = false) {
    // The -1 marks a row without a standard field. The default here is Info, greyed and without a
    // copy button, so values meant to be copied must name another format, as Shows(V::UserName,
    // S::Login) does.
    return {value, -1, show, caption, needsKey};
}

// Rows of the editor.
constexpr TEditorRow Edits(int field, const char* control, E edit = E::Text, const char* caption = nullptr) {
    // The control comes before the format here and after it in the overload below, which lets most
    // field rows leave the format out.
    return {V::Field, field, edit, control, caption};
}
constexpr TEditorRow Edits(V value, E edit, const char* control, const char* caption = nullptr, int field = -1) {
    // The field comes last because few value rows have one: an Expiry row passes it to name the
    // standard field that also keeps the date as text.
    return {value, field, edit, control, caption};
}

// These rows are shared by several editors, so a change here reaches each of them. kCategory and
// kCategoryOf edit the same value in the same control and differ only in their caption.
constexpr TEditorRow kCategory = Edits(V::Category, E::List, "cbCategory", "strSCategory");
constexpr TEditorRow kCategoryOf = Edits(V::Category, E::List, "cbCategory", "IDS_90");
constexpr TEditorRow kImportance = Edits(V::Importance, E::List, "cbImportance");
constexpr TEditorRow kExpires = Edits(V::Expiry, E::Expiry, "dtExpiresOn");
constexpr TEditorRow kTags = Edits(V::Tags, E::Text, "edtTags");
constexpr TEditorRow kComments = Edits(V::Comment, E::Comment, "memComments");
constexpr TEditorRow kUser = Edits(V::UserName, E::Login, "edtUser");
constexpr TEditorRow kPassword = Edits(V::Password, E::Generated, "edtPassword");
constexpr TEditorRow kStrength = Edits(V::Strength, E::Strength, "pnlStrength");
constexpr TEditorRow kParamStr = Edits(V::ParamStr, E::Text, "edtParamStrA");

// ---- password and remote desktop: the user's own fields

constexpr TDetailRow kLogonDetail[] = {
    Shows(V::UserName, S::Login),
    Shows(V::Password, S::Secret, nullptr, true),
    Shows(V::URL, S::Link),
    Shows(V::CustomFields, S::Secret, nullptr, true),
    Shows(V::TOTP, S::TOTP),
    Shows(V::Importance),
    Shows(V::Expiry),
    Shows(V::Author),
    Shows(V::Modified),
    Shows(V::Accessed),
    Shows(V::Frequency),
    Shows(V::Category),
    Shows(V::Tags),
    Shows(V::Comment, S::Comment),
};
// Same rows and order as kLogonDetail, except that the address shows as a computer name instead of
// a link.
constexpr TDetailRow kRDPDetail[] = {
    Shows(V::UserName, S::Login),
    Shows(V::Password, S::Secret, nullptr, true),
    Shows(V::URL, S::RemoteAddress),
    Shows(V::CustomFields, S::Secret, nullptr, true),
    Shows(V::TOTP, S::TOTP),
    Shows(V::Importance),
    Shows(V::Expiry),
    Shows(V::Author),
    Shows(V::Modified),
    Shows(V::Accessed),
    Shows(V::Frequency),
    Shows(V::Category),
    Shows(V::Tags),
    Shows(V::Comment, S::Comment),
};
// kStrength directly follows kPassword because its display belongs under the password box; the
// other editors with a strength row keep the same order.
constexpr TEditorRow kPasswordEditor[] = {
    kUser, kPassword, kStrength, Edits(V::URL, E::Address, "edtURL", "IDS_89"),
    kCategory, kImportance, kExpires, kTags, kComments,
};
// The computer leads here, ahead of the user name, and kParamStr is added; otherwise the rows
// match the password editor.
constexpr TEditorRow kRDPEditor[] = {
    Edits(V::URL, E::Computer, "edtURL", "IDS_105"),
    kUser, kPassword, kStrength, kParamStr, kCategory, kImportance, kExpires, kTags, kComments,
};

// ---- credit card

constexpr TTypeField kCreditCardFields[] = {
    Hidden("IDS_CardType"),
    Into("IDS_CardHolder", LC::UserName),
    Into("IDS_CardNumber", LC::Password),
    Listed("IDS_CardExpires", FV::Shown),
    Secret("IDS_CardCode"),
    Hidden("IDS_CardPhone"),
    Into("IDS_CardURL", LC::URL),
    Listed("IDS_CardAdditionalCode"),
    Listed("IDS_CardAdditionalInfo"),
    Secret("IDS_CardPIN"),
};
// The numbers are positions in kCreditCardFields: Shows(2, S::CardNumber) shows IDS_CardNumber. A
// field inserted in the middle would shift the later numbers here and in the editor, and would no
// longer match the positions in TInfo2Item::Fields of existing entries, so new fields belong at
// the end.
constexpr TDetailRow kCreditCardDetail[] = {
    Shows(0, S::CardType), Shows(1), Shows(2, S::CardNumber), Shows(3), Shows(4, S::Secret), Shows(5),
    Shows(6, S::Link),     Shows(7), Shows(8),                Shows(9, S::Secret),
    Shows(V::Author),      Shows(V::Comment, S::Comment),
};
// The row for field 3 edits the entry's expiry date as month and year and also keeps its text in
// IDS_CardExpires; the detail pane reads that text through Shows(3).
constexpr TEditorRow kCreditCardEditor[] = {
    Edits(0, "cbCreditCard", E::CardType),
    Edits(1, "edtCardHolder"),
    Edits(2, "edtCardNumber"),
    Edits(V::Expiry, E::Month, "dtCardExpires", "IDS_103", 3),
    Edits(4, "edtCardCode", E::Secret),
    Edits(5, "edtCardPhone"),
    Edits(6, "edtCardURL", E::File),
    Edits(7, "edtCardAdditionalCode"),
    Edits(8, "edtCardAdditionalInfo"),
    Edits(9, "edtCardPIN", E::Secret),
    kCategory,
    kComments,
};

// ---- licence

constexpr TTypeField kLicenseFields[] = {
    Hidden("IDS_LicenseProduct"),
    Hidden("IDS_LicenseVersion"),
    Listed("IDS_LicenseName"),
    Listed("IDS_LicenseKey"),
    Listed("IDS_LicenseAdditionalKey"),
    Into("IDS_LicenseURL", LC::URL),
    Hidden("IDS_LicenseProtected"),
    Into("IDS_LicenseUserName", LC::UserName),
    Into("IDS_LicensePassword", LC::Password, true),
    Hidden("IDS_LicensePurchaseDate"),
    Listed("IDS_LicenseOrderNumber"),
    Listed("IDS_LicenseEmail"),
    Hidden("IDS_LicenseExpires"),
};
// Field 11, the e-mail, stands next to the name although it comes late in the field array. Field
// 12 has no row of its own, since V::Expiry shows that date. DateSet pairs with the editor's
// CheckedDate: an unticked purchase date is stored as "0", and the pane shows nothing for day 0.
// Field 6 has no row but holds its position, without which 7 to 12 would move down.
constexpr TDetailRow kLicenseDetail[] = {
    Shows(0), Shows(1), Shows(2), Shows(11), Shows(3), Shows(4), Shows(5, S::Link), Shows(7),
    Shows(8, S::Secret), Shows(9, S::DateSet), Shows(10),
    Shows(V::Expiry), Shows(V::Category), Shows(V::Author), Shows(V::Comment, S::Comment),
};
// The Expiry row passes 12, so the entry's expiry date is also kept as text in IDS_LicenseExpires.
constexpr TEditorRow kLicenseEditor[] = {
    Edits(0, "edtLicenseProduct"),
    Edits(1, "edtLicenseVersion"),
    Edits(2, "edtLicenseName"),
    Edits(11, "edtLicenseEmail"),
    Edits(3, "edtLicenseKey", E::Memo),
    Edits(4, "edtLicenseAdditionalKey", E::Memo),
    Edits(5, "edtLicenseURL", E::File),
    Edits(7, "edtLicenseUserName"),
    Edits(8, "edtLicensePassword", E::Secret),
    Edits(9, "dtLicensePurchaseDate", E::CheckedDate),
    Edits(V::Expiry, E::Expiry, "dtExpiresOn", nullptr, 12),
    Edits(10, "edtLicenseOrderNumber"),
    kCategoryOf,
    Edits(V::Comment, E::ShortComment, "memComments"),
};

// ---- identity

constexpr TTypeField kIdentityFields[] = {
    Into("IDS_IdentityName", LC::UserName),
    Listed("IDS_IdentityEmail"),
    Listed("IDS_IdentityFirstName"),
    Listed("IDS_IdentityLastName"),
    Listed("IDS_IdentityCompany"),
    Listed("IDS_IdentityAddress1"),
    Listed("IDS_IdentityAddress2"),
    Listed("IDS_IdentityCity"),
    Listed("IDS_IdentityState"),
    Listed("IDS_IdentityZIP"),
    Listed("IDS_IdentityCountry"),
    Listed("IDS_IdentityPhone"),
    Into("IDS_IdentityWebsite", LC::URL),
    Listed("IDS_IdentityBirthDate"),
    Listed("IDS_IdentityMobile"),
    Listed("IDS_IdentityFax"),
    Listed("IDS_IdentityHouseNumber"),
};
// Position 16, the house number, is last in the field array yet shows between 5 and 6, the two
// address lines: display order comes from the rows alone.
constexpr TDetailRow kIdentityDetail[] = {
    Shows(0),  Shows(2), Shows(3), Shows(1),  Shows(12, S::Link), Shows(13, S::Date),
    Shows(4),  Shows(5), Shows(16), Shows(6), Shows(7),  Shows(8),
    Shows(9),  Shows(10), Shows(11), Shows(14), Shows(15),
    Shows(V::Category), Shows(V::Author), Shows(V::Comment, S::Comment),
};
// Follows the row order of kIdentityDetail; a field moved in one table should move in the other
// too.
constexpr TEditorRow kIdentityEditor[] = {
    Edits(0, "edtIdentityName"),
    Edits(2, "edtIdentityFirstName"),
    Edits(3, "edtIdentityLastName"),
    Edits(1, "edtIdentityEmail"),
    Edits(12, "edtIdentityWebsite", E::File),
    Edits(13, "dtIdentityBirthDate", E::Date),
    Edits(4, "edtIdentityCompany"),
    Edits(5, "edtIdentityAddress1"),
    Edits(16, "edtIdentityHouseNumber"),
    Edits(6, "edtIdentityAddress2"),
    Edits(7, "edtIdentityCity"),
    Edits(8, "edtIdentityState"),
    Edits(9, "edtIdentityZIP"),
    Edits(10, "edtIdentityCountry"),
    Edits(11, "edtIdentityPhone"),
    Edits(14, "edtIdentityMobile"),
    Edits(15, "edtIdentityFax"),
    kCategoryOf,
    kComments,
};

// ---- information

constexpr TTypeField kInformationFields[] = {Hidden("IDS_InformationText")};
// Note takes the whole pane in place of the rows, so this row stands alone, without even a comment
// row.
constexpr TDetailRow kInformationDetail[] = {Shows(0, S::Note)};
// The category comes first because the rich text takes what is left of the page.
constexpr TEditorRow kInformationEditor[] = {
    kCategory,
    Edits(0, "edtInformationText", E::RichText, "IDS_108"),
};

// ---- bank card

constexpr TTypeField kECCardFields[] = {
    Listed("IDS_ECHolder"),   Listed("IDS_ECAccountNumber"), Listed("IDS_ECBLZ"),
    Listed("IDS_ECBankName"), Listed("IDS_ECBIC"),           Listed("IDS_ECIBAN"),
    Listed("IDS_ECCardNumber"), Hidden("IDS_ECPhone"),       Listed("IDS_ECLegitimacyID"),
    Secret("IDS_ECPIN", FV::Hidden),
};
// No field of this type is built with Into, so the entry's own address, user name and password are
// separate values and get rows of their own. The PIN is hidden and has no menu command, yet its
// Secret row still offers reveal and copy buttons.
constexpr TDetailRow kECCardDetail[] = {
    Shows(0), Shows(1), Shows(2), Shows(3), Shows(4), Shows(5, S::IBAN),
    Shows(V::URL, S::Link), Shows(V::UserName, S::Text), Shows(V::Password, S::Secret),
    Shows(6), Shows(7), Shows(8), Shows(9, S::Secret),
    Shows(V::Expiry), Shows(V::Author), Shows(V::Comment, S::Comment),
};
// The Month row names no field, unlike the credit card's, so the date is kept only as the entry's
// expiry date, which the detail pane reads through V::Expiry.
constexpr TEditorRow kECCardEditor[] = {
    kUser,
    kPassword,
    Edits(0, "edtECHolder"),
    Edits(5, "edtECIBAN", E::IBAN),
    Edits(4, "edtECBIC"),
    Edits(3, "edtECBankName"),
    Edits(1, "edtECAccountNumber"),
    Edits(2, "edtECBLZ"),
    Edits(V::URL, E::File, "edtURL", "IDS_109"),
    Edits(6, "edtECCardNumber"),
    Edits(7, "edtECServicePhone"),
    Edits(8, "edtECLegitimacyID"),
    Edits(9, "edtECPIN", E::Secret),
    Edits(V::Expiry, E::Month, "dtECExpires", "IDS_103"),
    kCategoryOf,
    kComments,
};

// ---- encrypted file: its fields list the files

constexpr TDetailRow kEncryptedFileDetail[] = {
    Shows(V::Password, S::Secret),
    Shows(V::Category),
    Shows(V::Author),
    Shows(V::Comment, S::Comment),
};
// The type has no standard fields, so no row here carries a field number. The epEncryptedFile page
// is the only one besides this.
constexpr TEditorRow kEncryptedFileEditor[] = {
    Edits(V::Password, E::Secret, "edtEncryptedFilePassword"),
    kCategoryOf,
    kImportance,
    kComments,
};

// ---- document: the editor has pages of its own

constexpr TTypeField kDocumentFields[] = {Hidden("IDS_DocumentSize"), Hidden("IDS_DocumentFolder"),
                                          Hidden("IDS_DocumentFile")};
// Only the size, position 0, has a row, under a caption of its own instead of the field's name.
// The type's editor rows are empty in kEntryTypes.
constexpr TDetailRow kDocumentDetail[] = {
    Shows(0, S::FileSize, "IDS_213"),
    Shows(V::Category),
    Shows(V::Author),
    Shows(V::Modified),
    Shows(V::Accessed),
    Shows(V::Comment, S::Comment),
};

// ---- PuTTY

constexpr TTypeField kPuTTyFields[] = {
    Hidden("IDS_PuTTyProtocol"),
    Listed("IDS_PuTTyKeyFile"),
    Secret("IDS_PuTTyKeyPassword"),
    Listed("IDS_PuTTyPort"),
};
// The address holds the host, so the row replaces the usual caption with "Host".
constexpr TDetailRow kPuTTyDetail[] = {
    Shows(V::URL, S::Link, "Host"),
    Shows(V::UserName, S::Login),
    Shows(V::Password, S::Secret, nullptr, true),
    Shows(0, S::Protocol),
    Shows(1),
    Shows(2, S::Secret),
    Shows(V::Author),
    Shows(V::Importance),
    Shows(V::Expiry),
    Shows(V::Category),
    Shows(V::Comment, S::Comment),
};
// The port must come straight after the host, because a Port box is placed at the end of the
// previous row.
constexpr TEditorRow kPuTTyEditor[] = {
    Edits(0, "cbPuTTyProtocol", E::Protocol, "Protocol"),
    Edits(V::URL, E::Text, "edtURL", "Host"),
    Edits(3, "edtPuTTyPort", E::Port),
    kUser,
    Edits(V::Password, E::Secret, "edtPassword"),
    Edits(1, "edtPuTTyKeyFile", E::KeyFile),
    Edits(2, "edtPuTTyKeyPassword", E::Secret),
    kParamStr,
    kCategory,
    kImportance,
    kExpires,
    kTags,
    kComments,
};

// ---- TeamViewer

constexpr TTypeField kTeamViewerFields[] = {Hidden("IDS_TeamViewerMode")};
// The address holds the partner ID here, so it shows as plain text under that caption and not as a
// link.
constexpr TDetailRow kTeamViewerDetail[] = {
    Shows(V::URL, S::Text, "Partner ID"),
    Shows(V::Password, S::Secret, nullptr, true),
    Shows(0, S::TeamViewerMode),
    Shows(V::Importance),
    Shows(V::Expiry),
    Shows(V::Author),
    Shows(V::Modified),
    Shows(V::Accessed),
    Shows(V::Frequency),
    Shows(V::Category),
    Shows(V::Tags),
    Shows(V::Comment, S::Comment),
};
constexpr TEditorRow kTeamViewerEditor[] = {
    Edits(V::URL, E::Text, "edtURL", "TdmStorage.strSPartnerID"),
    kPassword,
    kStrength,
    Edits(0, "cbTeamViewerMode", E::TeamViewerMode, "Mode"),
    kCategoryOf,
    kImportance,
    kExpires,
    kTags,
    kComments,
};

// The pages of the password type, the only one with epFields and epSecondPassword: its fields are
// the user's own, so they need a page to edit them.
constexpr uint16_t kLogonPages =
    epAdditional | epURLs | epFields | epTANs | epAttachments | epHistory | epSecondPassword;

// Name, fields, detail rows, editor rows; user field names, lists fields,
// remote, web address, auto-complete, sign-on; editor pages.
const TEntryType kEntryTypes[] = {
    {icPassword, "TfrmPassMain.strSPassword", {}, kLogonDetail, kPasswordEditor, true, true, false, true, true, true,
     kLogonPages},
    {icCreditCard, "TdmStorage.strsCreditCard", kCreditCardFields, kCreditCardDetail, kCreditCardEditor, false, true,
     false, true, true, true, epAdditional | epURLs | epHistory},
    {icLicense, "TdmStorage.strsLicense", kLicenseFields, kLicenseDetail, kLicenseEditor, false, true, false, true,
     true, true, epAdditional | epAttachments | epHistory},
    {icIdentity, "TdmStorage.strsIdentity", kIdentityFields, kIdentityDetail, kIdentityEditor, false, true, false,
     false, false, false, epAttachments | epHistory},
    {icInformation, "TdmStorage.strsInformation", kInformationFields, kInformationDetail, kInformationEditor, false,
     false, false, false, false, false, epAttachments | epHistory},
    {icECCard, "TdmStorage.strsECCard", kECCardFields, kECCardDetail, kECCardEditor, false, true, false, true, true,
     true, epAdditional | epURLs | epTANs | epHistory},
    {icEncryptedFile, "TdmStorage.strsEncryptedFile", {}, kEncryptedFileDetail, kEncryptedFileEditor, false, false,
     false, false, false, false, epEncryptedFile},
    {icDocument, "TdmStorage.strsDocument", kDocumentFields, kDocumentDetail, {}, false, true, false, false, false,
     false, 0},
    {icRDP, "TdmStorage.strsRDP", {}, kRDPDetail, kRDPEditor, false, true, true, false, false, true, epHistory},
    {icPuTTy, "PuTTY", kPuTTyFields, kPuTTyDetail, kPuTTyEditor, false, true, true, false, false, true, 0},
    {icTeamViewer, "TeamViewer", kTeamViewerFields, kTeamViewerDetail, kTeamViewerEditor, false, true, true, false,
     false, true, 0},
};

}  // namespace entry_type_table

using entry_type_table::kEntryTypes;

std::span<const TEntryType> EntryTypes() {
    // The span refers to a static array and stays valid for the whole run.
    return kEntryTypes;
}

const TEntryType* FindEntryType(int infoClass) {
    // With eleven rows, codes 0 to 10 are found, and -1 or 11 gives nullptr.
    if (infoClass < 0 || infoClass >= static_cast<int>(std::size(kEntryTypes))) return nullptr;
    // The row's InfoClass is not compared with the code, so a new type must be added at the
    // position equal to its code, or lookups return the wrong row.
    return &kEntryTypes[infoClass];
}

const TEntryType& EntryType(int infoClass) {
    const TEntryType* type = FindEntryType(infoClass);
    // The fallback lets callers use the result without a check; where an unknown code matters,
    // FindEntryType tells it apart.
    return type ? *type : kEntryTypes[icPassword];
}

int FieldIndex(int infoClass, std::string_view name) {
    const TEntryType* type = FindEntryType(infoClass);
    // An unknown code gives -1 here instead of falling back to the password type. A type without
    // standard fields ends the same way, as its loop does not run. The comparison is exact, case
    // included: "IDS_CardPIN" in the credit card type gives 9.
    if (!type) return -1;
    for (size_t i = 0; i < type->Fields.size(); ++i)
        if (name == type->Fields[i].Name) return static_cast<int>(i);
    return -1;
}

}  // namespace nv
