// The printed report of a folder or the whole database: a title, then per
// folder level a heading and one block per entry with the chosen rows, in
// the chosen order. The options are what the print dialog's controls say;
// the same report feeds the preview, the printer and the PDF file.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

#include "print/PrintDocument.h"

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPswField;

// Which rows an entry block shows.
struct TPrintFields {
    bool Type = true, User = true, Pass = true, Url = true, Creation = true, LastAccessed = true, Expiry = true,
         Importance = true, Comment = true, Category = true, Tags = true, Author = true, CustomFields = true,
         TANs = true, Attachments = true;
};

// The columns of the print order (the items of "Ordered by:").
enum TPrintSortColumn : int {
    pscDescription = 0,
    pscImportance = 1,
    pscPassword = 2,
    pscModified = 3,
    pscExpiry = 4,
    pscUserName = 5,
    pscURL = 6,
    pscComment = 7,
    pscCategory = 8,
};

struct TPrintOptions {
    TPageSetup Setup;
    QString Title;  // the folder's name when empty
    TPrintFont TitleFont{QStringLiteral("Calibri"), 18, true};
    TPrintFont GroupsFont{QStringLiteral("Calibri"), 14, true};
    TPrintFont EntriesFont{QStringLiteral("Courier New"), 10};
    // The running header and footer and the rules.
    TPrintFont BaseFont{QStringLiteral("Tahoma"), 8};
    // "All passwords": every folder is descended; else sub-folders only with
    // Recursive, and only the entries for which IsChecked says so.
    bool PrintAll = true;
    bool Recursive = true;
    std::function<bool(const TInfo2Item&)> IsChecked;
    int SortColumn = pscImportance;
    int SortDirection = 1;  // 1 ascending, -1 descending
    TPrintFields Fields;
    // The header's time and the footer's location text.
    QDateTime Now = QDateTime::currentDateTime();
    QString DisplayFileName;
};

// Negative, zero or positive: folders and entries apart first (folders
// before entries ascending), then the column, times the direction.
int ComparePrintEntries(const TInfo2Item& a, const TInfo2Item& b, int column, int direction);

class TPrintReport {
public:
    explicit TPrintReport(const TPrintOptions& options);
    // Lays out the pages of the list anew (the database's top level or a folder's entries).
    std::unique_ptr<TPrintDocument> GeneratePrintOut(TInfo2Items& collection);

private:
    void PrintFolderEntries(TInfo2Items& items);
    void PrintEntry(const TInfo2Item& item);
    void PrintCustomFields(const TInfo2Item& item);
    void PrintCustomField(const TInfo2Item& item, const TPswField& field);
    void AddRow(const QString& label, const QString& value);

    const TPrintOptions& O;
    TPrintDocument* FDoc = nullptr;
    std::unique_ptr<TPaginator> P;
    int Depth = 0;
};

}  // namespace nv
