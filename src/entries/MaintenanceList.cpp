/*
 * Supplies the rows, sorting, refreshing, deleting and CSV file choice that entry lists share. A
 * TEntryRow stores its entry's fingerprint and looks the entry up on demand; Fill turns the entry
 * into cell texts plus numeric keys, and operator< sorts by those keys or texts. RefreshEntryRows
 * repeats that lookup for the rows of a tree, refilling or removing them. NotifyEntriesChanged
 * emits the shared signal that lists can connect to for such a refresh.
 */
#include "entries/MaintenanceList.h"

#include <QCollator>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeWidget>

#include "base/Exceptions.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "entries/EntryEditorServices.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/QtText.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "session/Session.h"

namespace nv {

namespace {

bool IsDateColumn(TRowColumn c) { return c == rcModified || c == rcExpiry || c == rcLastAccessed; }
bool IsNumberColumn(TRowColumn c) {
    return c == rcImportance || c == rcType || c == rcFrequency || c == rcAttachments;
}

// Built once on first use and then shared, so sorting does not set up a collator for every
// comparison.
const QCollator& Collator() {
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}

}  // namespace

// FColumns is a reference, so the caller's column vector must outlive the row and keep its
// contents. A row made without checkable gets no check box, and IsChecked then returns false.
TEntryRow::TEntryRow(const TInfo2Item& item, const std::vector<TRowColumn>& columns, bool checkable)
    : FFingerPrint(item.FingerPrint()), FColumns(columns) {
    if (checkable) setCheckState(0, Qt::Unchecked);
    Fill(item);
}

TInfo2Item* TEntryRow::Entry(const TPassFile* db) const {
    if (!db || FFingerPrint.empty()) return nullptr;
    return db->FindItem(FFingerPrint);
}

// Text columns leave their key at 0, as operator< compares their texts; number and date columns
// need both a key and a text.
void TEntryRow::Fill(const TInfo2Item& e) {
    FFolder = e.IsGroup();
    FKeys.assign(FColumns.size(), 0);
    for (size_t i = 0; i < FColumns.size(); ++i) {
        const int col = static_cast<int>(i);
        QString text;
        double key = 0;
        switch (FColumns[i]) {
            case rcImportance:
                key = e.Importance;
                // Only importance 0 shows the mark, while the raw value stays the key, so in
                // ascending order 0 comes before 1.
                text = e.Importance == 0 ? QStringLiteral("!") : QString();
                break;
            case rcDescription:
                text = Q(e.ID);
                setIcon(col, MainListIcon(GetItemImageIndex(e)));
                break;
            case rcType:
                key = e.InfoClass();
                text = Q(GetItemTypeName(e));
                break;
            case rcModified:
                key = e.CDate();
                text = Q(DateTimeToDisplayText(e.CDate()));
                break;
            case rcExpiry:
                key = e.EDate;
                text = Q(ExpiryDateText(e));
                break;
            case rcUserName: text = Q(e.GetLogin()); break;
            case rcURL: text = Q(e.GetURL()); break;
            case rcPath: text = Q(e.FullPath()); break;
            // Line breaks become spaces so that a comment of several lines fits the tree's uniform
            // row height.
            case rcComments: text = Q(e.GetComment()).replace(QLatin1Char('\n'), QLatin1Char(' ')); break;
            case rcTags: text = Q(e.Tags()); break;
            case rcLastAccessed:
                key = e.LastAccessed;
                // Values up to 1 count as no access and show an empty cell, but they still sort by
                // their key before real dates.
                text = e.LastAccessed > 1 ? Q(DateTimeToDisplayText(e.LastAccessed)) : QString();
                break;
            case rcFrequency:
                key = e.UsageFrequency();
                text = Q(UsageFrequencyText(e.UsageFrequency()));
                break;
            // Sorting uses the size in bytes, not the text: 900 comes before 2048, although "2048"
            // would come first as text.
            case rcAttachments: {
                const int64_t size = e.Attachments().TotalSize();
                key = static_cast<double>(size);
                text = size > 0 ? (dmStorage ? dmStorage->BytesToString(size) : QString::number(size)) : QString();
                break;
            }
        }
        // The key goes in before the text, because setText on a tree with sorting enabled can
        // compare this row at once.
        FKeys[i] = key;
        setText(col, text);
    }
}

// A folder is less than a non-folder whatever the sort column is. Both rows must have been built
// with the same columns, since the other row's key is read at this row's column index.
bool TEntryRow::operator<(const QTreeWidgetItem& other) const {
    const auto* o = dynamic_cast<const TEntryRow*>(&other);
    if (!o) return QTreeWidgetItem::operator<(other);
    if (FFolder != o->FFolder) return FFolder;
    const QTreeWidget* tree = treeWidget();
    // A row outside a tree compares by column 1, which is also the initial sort column in
    // SetupEntryTree. An index outside the columns makes the two rows count as equal.
    const int col = tree ? tree->sortColumn() : 1;
    if (col < 0 || col >= static_cast<int>(FColumns.size())) return false;
    const TRowColumn kind = FColumns[static_cast<size_t>(col)];
    if (IsDateColumn(kind) || IsNumberColumn(kind)) return FKeys[static_cast<size_t>(col)] < o->FKeys[static_cast<size_t>(col)];
    return Collator().compare(text(col), o->text(col)) < 0;
}

void SetupEntryTree(QTreeWidget* tree, const std::vector<TRowColumn>& columns, const QStringList& captions) {
    tree->setColumnCount(static_cast<int>(columns.size()));
    tree->setHeaderLabels(captions);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSortingEnabled(true);
    tree->sortByColumn(1, Qt::AscendingOrder);
    tree->header()->setSectionsMovable(true);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int col = static_cast<int>(i);
        tree->setColumnWidth(col, columns[i] == rcImportance ? 40 : columns[i] == rcDescription ? 180 : 110);
    }
}

// Returns a separate vector, so no tree iterator is running while a caller changes the tree. Items
// that are not TEntryRow are left out.
std::vector<TEntryRow*> EntryRows(QTreeWidget* tree) {
    std::vector<TEntryRow*> rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (auto* row = dynamic_cast<TEntryRow*>(*it)) rows.push_back(row);
    return rows;
}

int RefreshEntryRows(QTreeWidget* tree, const TPassFile* db) {
    int dropped = 0;
    const bool sorting = tree->isSortingEnabled();
    // With sorting on, each changed text could move rows during the loop. Turning it back on below
    // sorts the tree once by its current column.
    tree->setSortingEnabled(false);
    for (TEntryRow* row : EntryRows(tree)) {
        if (TInfo2Item* e = row->Entry(db)) {
            row->Fill(*e);
        } else {
            // A QTreeWidgetItem removes itself from its tree when it is deleted.
            delete row;
            ++dropped;
        }
    }
    tree->setSortingEnabled(sorting);
    return dropped;
}

// Created on first use and never deleted, so it still exists while other static objects are being
// destroyed at exit.
TEntryChanges& EntryChanges() {
    static TEntryChanges* changes = new TEntryChanges;
    return *changes;
}

void NotifyEntriesChanged() { emit EntryChanges().Changed(); }

// The two policy checks return nothing that is used here; they stop the export by throwing, before
// the user is asked to confirm. If no confirmation function is set, the export may go on.
bool MayExportList() {
    FeaturePolicyCheck(pfExport);
    PolicyCheck(drExport);
    const auto& confirm = EntryEditorDialogs().ConfirmMasterPassword;
    return !confirm || confirm();
}

// lastName is both input and output: an accepted dialog stores the full path there for the next
// proposal, and a cancelled one leaves it unchanged. On first use a caption "Report" proposes
// "Report.csv".
std::string AskCsvFileName(QWidget* parent, QString& lastName, const QString& caption) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("CSV (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(lastName.isEmpty() ? caption + QStringLiteral(".csv") : lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    lastName = dialog.selectedFiles().first();
    return lastName.toStdString();
}

// Only Done gives true. An empty list returns false without calling the session, Refused shows no
// message here, and EAbort is logged and becomes false. Other exceptions pass to the caller.
bool DeleteThroughSession(TSession& session, const std::vector<TInfo2Item*>& items, const std::string& reason,
                          const QString& failureText) {
    if (items.empty()) return false;
    try {
        switch (session.DeleteEntries(items, false, reason)) {
            case TChangeResult::Done: return true;
            case TChangeResult::Refused: return false;
            case TChangeResult::ServerRefused:
                MessageDlg(failureText + QLatin1Char('\n') + EntryEditorHost().LastServerResponse(), QMessageBox::Warning);
                return false;
        }
    } catch (const EAbort&) {
        LogCurrentException(lcGui, "entries not deleted");
    }
    return false;
}

}  // namespace nv
