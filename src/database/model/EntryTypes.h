// What each entry type holds and how it is shown: its standard fields (the
// positions in TInfo2Item::Fields, with their names, visibility, secrecy,
// copy command and list column), the rows of the detail pane and the rows of
// the editor's general page, each in its order, and the editor's other pages.
// The detail pane, the editor, the lists and the menus read these tables
// instead of knowing field numbers.
// Captions are text identifiers: a field's caption is its name, looked up in
// the shared texts ("IDS_CardNumber"); a row's caption, when it has one, is an
// identifier of the showing form's texts, or "Form.Id" for another table's,
// and an identifier that no table declares shows as written ("Host").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace nv {

enum TInfoClass : int;

// The visibility a standard field gets when an entry takes the type: kept
// as the entry had it, hidden, or shown.
enum class TFieldVisibility : uint8_t { Keep, Hidden, Shown };

// The clipboard command that copies a field: the user name, password or
// address command for a field the editor also writes into that property,
// else an entry of the custom-fields menu, or none for a hidden field.
enum class TCopyCommand : uint8_t { None, UserName, Password, URL, Field };

// The entry list's column that shows a field: the editor writes the field
// also into the entry's user name, password or address.
enum class TListColumn : uint8_t { None, UserName, Password, URL };

struct TTypeField {
    const char* Name;
    TFieldVisibility Visible;
    bool Protected;  // a secret: masked in the pane and the editor, shown on demand
    TCopyCommand Copy;
    TListColumn Column;
};

// A value a row shows: a standard field, or one of the entry's own values.
enum class TEntryValue : uint8_t {
    Field,
    UserName,
    Password,
    URL,
    ParamStr,
    Category,
    Importance,
    Expiry,
    Tags,
    Author,
    Modified,
    Accessed,
    Frequency,
    TOTP,
    CustomFields,  // the user's own fields, each a row
    Strength,      // the editor's strength display under the password
    Comment,
};

// How the detail pane shows a value.
enum class TShowFormat : uint8_t {
    Info,            // greyed, no copy button
    Text,
    Login,
    Secret,          // asterisks, reveal and copy buttons
    Link,            // opens the entry's address on a click
    RemoteAddress,   // a computer name, shown as a "\\" path
    CardType,        // the card's name for the stored index
    CardNumber,      // in groups of four
    IBAN,            // in groups of four
    Protocol,        // the PuTTY protocol's name for the stored index
    TeamViewerMode,  // remote control or file transfer for the stored index
    Date,            // a day number; nothing for one that names no date
    DateSet,         // the same, and nothing for day 0 or 1
    FileSize,        // bytes as kilobytes
    TOTP,            // the current code
    Note,            // the whole pane, in place of the rows
    Comment,         // the rest of the pane
};

// How the editor edits a value.
enum class TEditFormat : uint8_t {
    Text,
    Login,
    Secret,          // masked, with the eye button
    Generated,       // masked, with the eye and the generator buttons
    Address,         // an address or file, with file and open buttons
    Computer,        // an address with the open button only
    File,            // a path or address: file and open buttons, compact
    KeyFile,         // a file with the file button only
    Memo,
    RichText,        // the whole page
    IBAN,            // blanks shown in groups, stored without
    CardType,        // a choice of card names, its index stored
    Protocol,        // a choice of PuTTY protocols, its index stored
    TeamViewerMode,  // a choice of modes, its index stored
    Port,            // a short box at the end of the previous row
    Date,            // a day number
    CheckedDate,     // a day number, or "0" while unticked
    Month,           // the expiry date as month and year
    Expiry,          // the expiry date with its tick and extension menu
    List,            // the database's categories (Category), or the three importances
    Strength,
    Comment,
    ShortComment,    // half the usual least height
};

struct TDetailRow {
    TEntryValue Value;
    int Field = -1;  // the standard field of a Field row
    TShowFormat Show = TShowFormat::Text;
    const char* Caption = nullptr;  // nullptr: the field's name, or the value's usual caption
    bool NeedsKey = false;          // only while the entry may be read and its key is known
};

struct TEditorRow {
    TEntryValue Value;
    int Field = -1;  // the standard field of a Field row; of an Expiry row, the field that keeps its text
    TEditFormat Edit = TEditFormat::Text;
    const char* Control = nullptr;  // the control's name
    const char* Caption = nullptr;  // nullptr: the field's name, or the value's usual caption
};

// The editor's pages besides the general one that a type has.
enum TEditorPage : uint16_t {
    epAdditional = 0x1,
    epURLs = 0x2,     // the main address, when the general page has one, leads it
    epFields = 0x4,   // the user's own fields
    epTANs = 0x8,
    epEncryptedFile = 0x10,
    epAttachments = 0x20,
    epHistory = 0x40,
    epSecondPassword = 0x80,  // the second-password panel of the additional page
};

struct TEntryType {
    TInfoClass InfoClass;
    const char* Name;  // "Form.Id" of its name (an identifier that no table declares shows as written)
    // The standard fields, by position; empty for a type whose fields are the user's own.
    std::span<const TTypeField> Fields;
    std::span<const TDetailRow> Detail;
    std::span<const TEditorRow> Editor;
    bool UserFieldNames;  // its fields carry the user's names, shown untranslated
    bool ListsFields;     // the custom-fields menus offer its fields
    bool Remote;          // starts a remote session instead of opening an address
    bool WebAddress;      // its address opens in a chosen browser
    bool AutoComplete;    // may type its auto-complete sequence
    bool SignOn;          // offers the protected sign-on
    uint16_t Pages;       // TEditorPage bits
};

// Every type, in the order of their codes.
std::span<const TEntryType> EntryTypes();
// The type of a code; nullptr for a code no type has.
const TEntryType* FindEntryType(int infoClass);
// The type of a code; the password type for a code no type has.
const TEntryType& EntryType(int infoClass);
// The position of the type's standard field of that name; -1 when it has none.
int FieldIndex(int infoClass, std::string_view name);

}  // namespace nv
