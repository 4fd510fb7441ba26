// Export of entries to outside files: CSV with chosen and ordered columns,
// plain text and the HTML report (the database XML export is the database
// writer's, XMLExport.h). Every export holds the secrets in clear: its file
// is made with mode 0600 through a temporary file beside it, renamed over the
// target once complete, and removed when writing fails.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "database/format/XMLExport.h"

namespace nv {

class TInfo2Item;
class TInfo2Items;

enum class TExportFormat : int { Xml = 0, Csv = 1, Text = 2, Html = 3 };

// ".xml", ".csv", ".txt", ".html".
std::string_view ExportExtension(TExportFormat format);

// Which items go out and how the tree is walked: folders are entered only
// with Recursive (and when the filter passes them); an entry goes out when
// it may be read (seal included) and the filter passes it.
struct TExportSelection {
    TInfo2Items* Items = nullptr;
    bool Recursive = true;
    TExportFilter Filter;  // empty: everything
};

// Every entry the walk writes, in order.
void WalkExportEntries(const TExportSelection& selection, const std::function<void(TInfo2Item&)>& visit);

// The columns of the CSV export, by their ids.
enum TCsvExportField : int {
    cfDescription = 1,
    cfImportance,
    cfPassword,
    cfLastModified,
    cfExpiryDate,
    cfUserName,
    cfURL,
    cfComments,
    cfCategory,
    cfTags,
    cfAuthor,
};
inline constexpr int kCsvExportFieldCount = 11;

// The translated texts and the date forms of the user's locale that the
// writers use; English texts and fixed "dd.mm.yyyy" forms by default.
struct TExportTexts {
    // Column captions, index = field id - 1.
    std::array<std::string, kCsvExportFieldCount> CsvCaptions{
        "Description", "Importance", "Password", "Last modified", "Expiry Date", "User Name",
        "URL",         "Comments",   "Category", "Tags",          "Author"};
    std::string High = "High", Medium = "Medium", Low = "Low";
    // Plain text.
    std::string PrintTitle;
    std::string DatabaseName = "Database name";
    std::string DatabaseDescription = "Database description";
    std::string Description = "Description";
    std::string Importance = "Importance:";
    std::string Password = "Password";
    std::string LastModified = "Last modified";
    std::string ExpiryDate = "Expiry date:";
    std::string None = "None";
    std::string UserName = "User name";
    std::string URL = "URL";
    std::string Comments = "Comments:";
    std::string Category = "Category:";
    // HTML report.
    std::string ApplicationTitle = "Norvane";
    std::string Folder = "Folder";
    std::string Type = "Type:";
    std::string LastModifiedHtml = "Last modified:";
    std::string LastAccessed = "Last accessed:";
    // Date and time, the time left out at midnight (CSV).
    std::function<std::string(TDateTime)> DateTimeText;
    // A short date (text and HTML).
    std::function<std::string(TDateTime)> ShortDateText;
    // A date as the program displays it (HTML expiry); empty below 1.
    std::function<std::string(TDateTime)> DisplayDateText;
    // The name of an entry type.
    std::function<std::string(int type)> TypeName;
    // The importance as the print-out shows it.
    std::function<std::string(const TInfo2Item&)> ImportanceText;
    // The label of a custom field of a typed entry (its translated name).
    std::function<std::string(const std::string& name)> FieldLabel;

    std::string FormatDateTime(TDateTime value) const;
    std::string FormatShortDate(TDateTime value) const;
    std::string FormatDisplayDate(TDateTime value) const;
    std::string FormatTypeName(int type) const;
    std::string FormatImportance(const TInfo2Item& item) const;
    std::string FormatFieldLabel(const std::string& name) const;
};

struct TCsvExportOptions {
    char Delimiter = ';';  // '\0' gives ','
    char Quote = '"';      // '\0' gives '"'
    bool HeaderRow = true;
    // The columns, in order (TCsvExportField ids).
    std::vector<int> Fields{cfDescription, cfImportance, cfPassword, cfLastModified, cfExpiryDate, cfUserName,
                            cfURL,         cfComments,   cfCategory, cfTags,         cfAuthor};
    // A value that a spreadsheet would run as a formula (starting with = + -
    // @, a tab or a carriage return) gets a leading apostrophe. Off unless
    // the user asks: it changes the values.
    bool FormulaGuard = false;
};

// One CSV value as the export writes it for the entry.
std::string CsvExportValue(const TInfo2Item& item, int field, const TExportTexts& texts);
// One row: the values joined by the delimiter, each enclosed in qualifiers
// (inner ones doubled) when it holds the qualifier, the delimiter or a
// character from 1 to 32; a row of one empty value is two qualifiers. Ends with CR LF.
std::string CsvExportRow(const std::vector<std::string>& values, const TCsvExportOptions& options);

// The documents, UTF-8 without a byte-order mark, lines ending with CR LF.
std::string ExportCsvText(const TExportSelection& selection, const TCsvExportOptions& options,
                          const TExportTexts& texts);

// The facts about the database that the head of the text and HTML exports shows.
struct TExportDatabase {
    std::string FileName;     // the local file's name without folder
    std::string DisplayName;  // where it lives, as shown
    std::string Comments;     // the database description
};

// Text fields (print field choices).
struct TTextExportFields {
    bool Description = true, Importance = true, Password = true, CreationDate = true, ExpiryDate = true,
         UserName = true, URL = true, Comment = true, Category = true;
};
std::string ExportPlainText(const TExportSelection& selection, const TTextExportFields& fields,
                            const TExportDatabase& database, const TExportTexts& texts);

// The XHTML 1.0 report: the fixed head, the database's name and location,
// one table with a group of rows per folder and entry.
std::string ExportHtmlText(const TExportSelection& selection, const TExportDatabase& database,
                           const TExportTexts& texts);

// Writes the bytes as the new file: a temporary file beside it (mode 0600,
// kept when it replaces a file), flushed and renamed over the target; nothing
// stays behind on failure.
// Raises EFCreateError or EWriteError with the system's reason.
void WriteExportFile(const std::string& fileName, std::string_view bytes);

}  // namespace nv
