// What the maintenance dialogs' result lists share: rows that name their
// entry by fingerprint (so an entry deleted or replaced while a dialog is
// open drops or refreshes its row instead of leaving a dangling one), the
// column kinds with their texts and orders, the notice of changes made
// outside the dialog, and the CSV export with its checks.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

#include <string>
#include <vector>

class QTreeWidget;
class QWidget;

namespace nv {

class TSession;

class TInfo2Item;
class TPassFile;

enum TRowColumn : int {
    rcImportance,
    rcDescription,
    rcType,
    rcModified,
    rcExpiry,
    rcUserName,
    rcURL,
    rcPath,
    rcComments,
    rcTags,
    rcLastAccessed,
    rcFrequency,
    rcAttachments,
};

class TEntryRow : public QTreeWidgetItem {
public:
    TEntryRow(const TInfo2Item& item, const std::vector<TRowColumn>& columns, bool checkable);
    // The row's entry in the database, nullptr when it is gone.
    TInfo2Item* Entry(const TPassFile* db) const;
    const std::string& FingerPrint() const { return FFingerPrint; }
    void Fill(const TInfo2Item& item);
    bool IsChecked() const { return checkState(0) == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }
    // Folders first, then by the column's kind: numbers, dates as dates,
    // texts by the locale with letter case counting.
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    std::string FFingerPrint;
    const std::vector<TRowColumn>& FColumns;
    bool FFolder = false;
    std::vector<double> FKeys;  // the numeric orders of the row, per column
};

// The list's columns with their captions; sorting on, several rows selectable.
void SetupEntryTree(QTreeWidget* tree, const std::vector<TRowColumn>& columns, const QStringList& captions);
// Rows (top level and below) in list order.
std::vector<TEntryRow*> EntryRows(QTreeWidget* tree);
// Drops the rows whose entries are gone and refreshes the others' texts;
// the number of rows dropped.
int RefreshEntryRows(QTreeWidget* tree, const TPassFile* db);

// Changes of entries made outside a dialog (a push from the server, an
// edit of another window): open lists refresh their rows.
class TEntryChanges : public QObject {
    Q_OBJECT
signals:
    void Changed();
};
TEntryChanges& EntryChanges();
void NotifyEntriesChanged();

// The entries leave through the session (to the Recycle Bin with its trim, or
// on the server): true when they went; a server's refusal is shown with
// failureText and the server's answer.
bool DeleteThroughSession(TSession& session, const std::vector<TInfo2Item*>& items, const std::string& reason,
                          const QString& failureText);

// The policy's export rights and the export confirmation; false or EAbort
// when the export may not go on.
bool MayExportList();
// The save dialog for a CSV file (name proposed: last name, else caption.csv);
// empty when cancelled.
std::string AskCsvFileName(QWidget* parent, QString& lastName, const QString& caption);

}  // namespace nv
