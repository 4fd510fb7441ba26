/*
 * The search and replace dialog for the entries of a database. A search fills the tree with ticked
 * rows, the user may untick some, and after a confirmation Replace changes the ticked entries one
 * at a time. With a server database an entry is locked, changed and sent before the next one is
 * begun, and a refusal ends the run. Both long loops handle window events, and closing the dialog
 * meanwhile sets FAbortSearch, which they turn into an EAbort. FChanged tells the caller at the
 * end whether anything was modified.
 */
#include "entries/SearchAndReplace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/PasswordToolsServices.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

// The numbered keys are built from an index in RetranslateUi, so their order matters: IDS_4 to
// IDS_10 name the search fields and IDS_COL0 to IDS_COL7 the columns. An eighth field would pick
// up IDS_11, which is the status text.
const TFormTexts kSearchAndReplaceTexts("TfrmSearchAndReplace",
                        {
                            {"Caption", "Search and Replace"},
                            {"lblGroup", "Folder:"},
                            {"lblSearchFor", "Search for:"},
                            {"lblReplaceWith", "Replace with:"},
                            {"lblOptions", "Search in:"},
                            {"gbFindOptions", "Find options:"},
                            {"chkSubGroups", "Include sub-folders"},
                            {"chkMatchCase", "Match case"},
                            {"btnSearch", "Find"},
                            {"btnClear", "New search"},
                            {"btnClose", "Cancel"},
                            {"btnReplace", "Replace"},
                            {"acFind", "Find"},
                            {"acReplace", "Replace"},
                            {"acCheckAll", "Check All"},
                            {"acUncheckAll", "Uncheck All"},
                            {"acInvertChecks", "Invert Checks"},
                            {"acProperties", "Properties"},
                            {"acOpenURL", "Open URL"},
                            {"IDS_1", "Find and replace text."},
                            {"IDS_2", "This will replace all the found \"%s\" occurrences in %d password entries."},
                            {"IDS_3", "Do you really want to replace them with \"%s\"?"},
                            {"IDS_4", "Description"},
                            {"IDS_5", "User name"},
                            {"IDS_6", "Password"},
                            {"IDS_7", "Custom Fields"},
                            {"IDS_8", "URL"},
                            {"IDS_9", "Comments"},
                            {"IDS_10", "Webform Data"},
                            {"IDS_11", "Checked items: %d"},
                            {"IDS_12", "The replacement stopped at \"%s\": %s"},
                            {"IDS_13", "Entries already changed: %s"},
                            {"IDS_14", "The server refused to lock the entry."},
                            {"IDS_1a", "Error locking the item."},
                            {"IDS_3a", "Error updating item on server."},
                            {"ID1", "No entries matching your search criteria could be found."},
                            {"ID2", "%d passwords found."},
                            {"IDS_COL0", "!"},
                            {"IDS_COL1", "Description"},
                            {"IDS_COL2", "Modified"},
                            {"IDS_COL3", "Expiry date"},
                            {"IDS_COL4", "User name"},
                            {"IDS_COL5", "URL"},
                            {"IDS_COL6", "Path"},
                            {"IDS_COL7", "Comments"},
                        });

}  // namespace

TfrmSearchAndReplace::TfrmSearchAndReplace(QWidget* parent, TPassFile* db) : TForm(parent), FDb(db) {
    setObjectName(QStringLiteral("frmSearchAndReplace"));
    cbGroup = NewNamed<QComboBox>(this, "cbGroup");
    edtSearchFor = NewNamed<QLineEdit>(this, "edtSearchFor");
    edtReplaceWith = NewNamed<QLineEdit>(this, "edtReplaceWith");
    clbOptions = NewNamed<QListWidget>(this, "clbOptions");
    clbOptions->setFlow(QListView::LeftToRight);
    clbOptions->setWrapping(true);
    clbOptions->setResizeMode(QListView::Adjust);
    clbOptions->setGridSize(QSize(170, 24));
    clbOptions->setMaximumHeight(84);
    // The starting ticks come from the option defaults, so they are kept in one place. The items
    // have no text until RetranslateUi runs.
    const TReplaceOptions defaults;
    for (int i = 0; i < rfCount; ++i) {
        auto* item = new QListWidgetItem(clbOptions);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(defaults.Fields[i] ? Qt::Checked : Qt::Unchecked);
    }
    chkSubGroups = NewNamed<QCheckBox>(this, "chkSubGroups");
    chkSubGroups->setChecked(true);
    chkMatchCase = NewNamed<QCheckBox>(this, "chkMatchCase");
    chkMatchCase->setChecked(true);
    btnSearch = NewNamed<QPushButton>(this, "btnSearch");
    btnSearch->setDefault(true);
    btnClear = NewNamed<QPushButton>(this, "btnClear");
    btnClose = NewNamed<QPushButton>(this, "btnClose");
    btnReplace = NewNamed<QPushButton>(this, "btnReplace");
    vtEntries = NewNamed<QTreeWidget>(this, "vtEntries");
    // The same order as the IDS_COL texts; a column moved here must be moved there too, or the
    // headers name the wrong data.
    FColumns = {rcImportance, rcDescription, rcModified, rcExpiry, rcUserName, rcURL, rcPath, rcComments};
    SetupEntryTree(vtEntries, FColumns, {});
    vtEntries->setContextMenuPolicy(Qt::CustomContextMenu);
    StatusBar = NewNamed<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    lblChecked = NewNamed<QLabel>(this, "lblChecked");
    lblFound = NewNamed<QLabel>(this, "lblFound");
    StatusBar->addWidget(lblChecked);
    StatusBar->addWidget(lblFound, 1);

    // Creates an action, stores it in the given member and connects its handler. The object names
    // match the keys of the text table.
    auto action = [this](QAction*& a, const char* name, void (TfrmSearchAndReplace::*handler)()) {
        a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
    };
    action(acFind, "acFind", &TfrmSearchAndReplace::btnSearchClick);
    action(acReplace, "acReplace", &TfrmSearchAndReplace::acReplaceExecute);
    action(acCheckAll, "acCheckAll", &TfrmSearchAndReplace::acCheckAllExecute);
    action(acUncheckAll, "acUncheckAll", &TfrmSearchAndReplace::acUncheckAllExecute);
    action(acInvertChecks, "acInvertChecks", &TfrmSearchAndReplace::acInvertChecksExecute);
    action(acProperties, "acProperties", &TfrmSearchAndReplace::acPropertiesExecute);
    action(acOpenURL, "acOpenURL", &TfrmSearchAndReplace::acOpenURLExecute);
    pmEntries = new QMenu(this);
    pmEntries->setObjectName(QStringLiteral("pmEntries"));
    pmEntries->addAction(acProperties);
    pmEntries->addSeparator();
    pmEntries->addActions({acCheckAll, acUncheckAll, acInvertChecks});
    pmEntries->addSeparator();
    pmEntries->addAction(acOpenURL);

    auto* grid = new QGridLayout;
    auto label = [this](const char* name, QWidget* buddy) {
        auto* l = NewNamed<QLabel>(this, name);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label("lblGroup", cbGroup), 0, 0);
    grid->addWidget(cbGroup, 0, 1);
    grid->addWidget(label("lblSearchFor", edtSearchFor), 1, 0);
    grid->addWidget(edtSearchFor, 1, 1);
    grid->addWidget(label("lblReplaceWith", edtReplaceWith), 2, 0);
    grid->addWidget(edtReplaceWith, 2, 1);
    grid->addWidget(label("lblOptions", clbOptions), 3, 0, Qt::AlignTop);
    grid->addWidget(clbOptions, 3, 1);
    auto* gbFindOptions = NewNamed<QGroupBox>(this, "gbFindOptions");
    auto* fo = new QVBoxLayout(gbFindOptions);
    fo->addWidget(chkSubGroups);
    fo->addWidget(chkMatchCase);
    grid->addWidget(gbFindOptions, 4, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnSearch);
    buttons->addWidget(btnClear);
    buttons->addWidget(btnReplace);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(vtEntries, 1);
    v->addWidget(StatusBar);

    // The two buttons run through their actions, so button and action share one handler;
    // UpdateActions keeps their enabled states equal.
    connect(btnSearch, &QPushButton::clicked, acFind, &QAction::trigger);
    connect(btnReplace, &QPushButton::clicked, acReplace, &QAction::trigger);
    connect(btnClear, &QPushButton::clicked, this, &TfrmSearchAndReplace::btnClearClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmSearchAndReplace::reject);
    connect(edtSearchFor, &QLineEdit::textChanged, this, &TfrmSearchAndReplace::UpdateActions);
    connect(edtReplaceWith, &QLineEdit::textChanged, this, &TfrmSearchAndReplace::UpdateActions);
    // Fires when a row is ticked or unticked, which changes the count shown and may enable or
    // disable Replace. Code that changes many rows blocks this signal and updates once at the end.
    connect(vtEntries, &QTreeWidget::itemChanged, this, [this] {
        ShowStatus();
        UpdateActions();
    });
    connect(vtEntries, &QTreeWidget::itemDoubleClicked, this, &TfrmSearchAndReplace::acPropertiesExecute);
    connect(vtEntries, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmEntries->popup(vtEntries->viewport()->mapToGlobal(at)); });
    // Entries can change elsewhere while the dialog is open, so the rows are brought up to date.
    // With the dialog as context, Qt drops the connection when it is destroyed.
    connect(&EntryChanges(), &TEntryChanges::Changed, this, [this] {
        RefreshEntryRows(vtEntries, FDb);
        ShowStatus();
        UpdateActions();
    });
    // Without a database the folder list stays empty, and a search then ends for want of a folder.
    if (FDb) {
        FillGroupComboBox(&FDb->Passwords, cbGroup);
        cbGroup->setCurrentIndex(0);
    }
    // Needs the widgets, the option items and the status labels above, as it writes texts into all
    // of them.
    RetranslateUi();
    UpdateActions();
    edtSearchFor->setFocus();
    FitToContents(QSize(820, 560), false);
}

void TfrmSearchAndReplace::RetranslateUi() {
    ApplyFormTexts(this, kSearchAndReplaceTexts);
    for (int i = 0; i < rfCount; ++i) clbOptions->item(i)->setText(kSearchAndReplaceTexts("IDS_" + std::to_string(4 + i)));
    QStringList captions;
    for (int i = 0; i < 8; ++i) captions << kSearchAndReplaceTexts("IDS_COL" + std::to_string(i));
    vtEntries->setHeaderLabels(captions);
    // The status labels hold formatted counts, so they are built again in the new language.
    ShowStatus();
}

// Copies the state of the check boxes into a value, so a run keeps its options even if the user
// changes the boxes meanwhile.
TReplaceOptions TfrmSearchAndReplace::Options() const {
    TReplaceOptions o;
    for (int i = 0; i < rfCount; ++i) o.Fields[i] = clbOptions->item(i)->checkState() == Qt::Checked;
    o.MatchCase = chkMatchCase->isChecked();
    o.SubFolders = chkSubGroups->isChecked();
    return o;
}

// The rows belong to the tree, so the pointers must not be used after the tree is cleared.
std::vector<TEntryRow*> TfrmSearchAndReplace::TickedRows() const {
    std::vector<TEntryRow*> rows;
    for (TEntryRow* r : EntryRows(vtEntries))
        if (r->IsChecked()) rows.push_back(r);
    return rows;
}

void TfrmSearchAndReplace::ShowStatus() {
    const int n = vtEntries->topLevelItemCount();
    lblChecked->setText(FormatText(kSearchAndReplaceTexts("IDS_11"), {static_cast<int>(TickedRows().size())}));
    lblFound->setText(n == 0 ? kSearchAndReplaceTexts("ID1") : FormatText(kSearchAndReplaceTexts("ID2"), {n}));
}

void TfrmSearchAndReplace::UpdateActions() {
    acFind->setEnabled(!edtSearchFor->text().isEmpty());
    btnSearch->setEnabled(acFind->isEnabled());
    // Replacing needs a replacement text, one that differs from the search text, and at least one
    // ticked row. Searching "abc" to replace it with "abc" leaves the button disabled.
    acReplace->setEnabled(!edtReplaceWith->text().isEmpty() && edtReplaceWith->text() != edtSearchFor->text() &&
                          !TickedRows().empty());
    btnReplace->setEnabled(acReplace->isEnabled());
}

void TfrmSearchAndReplace::btnSearchClick() {
    vtEntries->clear();
    // Reset here, or an earlier abort would end the new search at its first progress call.
    FAbortSearch = false;
    // The combo box keeps the folder as a void pointer, so this cast relies on FillGroupComboBox
    // having stored a TInfo2Items pointer.
    auto* folder =
        static_cast<TInfo2Items*>(cbGroup->itemData(cbGroup->currentIndex(), kComboDataRole).value<void*>());
    if (!folder) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<TInfo2Item*> found;
    try {
        // The callback lets the window handle events, so Cancel works during a long search. The
        // exception leaves FindForReplace at once, and the entries gathered in found by then are
        // still listed below.
        FindForReplace(*folder, edtSearchFor->text().toStdString(), Options(), HideExpiredSearch, found, [this] {
            QApplication::processEvents();
            if (FAbortSearch) throw EAbort();
        });
    } catch (const EAbort&) {
    }
    // With sorting on, rows would be sorted in as they are added; switching it back on afterwards
    // sorts the full list once.
    vtEntries->setSortingEnabled(false);
    {
        // Holds back itemChanged during the fill; the status and the buttons are updated once at
        // the end.
        const QSignalBlocker block(vtEntries);
        for (TInfo2Item* e : found) {
            auto* row = new TEntryRow(*e, FColumns, true);
            row->SetChecked(true);
            vtEntries->addTopLevelItem(row);
        }
    }
    vtEntries->setSortingEnabled(true);
    QApplication::restoreOverrideCursor();
    ShowStatus();
    UpdateActions();
}

void TfrmSearchAndReplace::acReplaceExecute() {
    // The number in the question is that of the ticked rows, not of all rows found.
    const QString text = FormatText(kSearchAndReplaceTexts("IDS_2"), {edtSearchFor->text(), static_cast<int>(TickedRows().size())}) +
                         QStringLiteral("\n\n") + FormatText(kSearchAndReplaceTexts("IDS_3"), {edtReplaceWith->text()});
    if (MessageDlg(text, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::Cancel, kSearchAndReplaceTexts("IDS_1")) !=
        QMessageBox::Yes)
        return;
    Replace();
}

// Works through the ticked rows and stops at the first entry the server refuses to lock or update.
// Entries done before a stop or an abort keep their changes. Finished rows lose their tick, so
// another run takes up only what is left: if the third of five is refused, two are unticked and
// three remain.
void TfrmSearchAndReplace::Replace() {
    if (!FDb) return;
    // Brings the rows in line with the database before their entries are looked up.
    RefreshEntryRows(vtEntries, FDb);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FAbortSearch = false;
    // The texts and options are read once, because the event handling in the loop lets the user
    // type into the fields during the run.
    const std::string search = edtSearchFor->text().toStdString();
    const std::string with = edtReplaceWith->text().toStdString();
    const TReplaceOptions options = Options();
    IEntryEditorHost& host = EntryEditorHost();
    const bool server = host.IsServerDatabase();
    QStringList changed;
    QString stoppedAt, why;
    try {
        // The list is made once before the loop, so unticking finished rows below does not disturb
        // it.
        for (TEntryRow* row : TickedRows()) {
            QApplication::processEvents();
            if (FAbortSearch) throw EAbort();
            TInfo2Item* e = row->Entry(FDb);
            // An entry that is gone or may not be modified is passed over without a message; its
            // row keeps its tick.
            if (!e || !e->CanModify()) continue;
            // Declared inside the loop so that its lifetime ends with this entry. A local database
            // passes no host.
            TServerLocks locks(server ? &host : nullptr);
            if (server) host.EnsureConnected();
            // The entry has not been touched yet, so a refused lock needs nothing undone.
            if (!locks.Lock(*e)) {
                stoppedAt = QString::fromStdString(e->ID);
                why = host.LastServerResponse();
                if (why.isEmpty()) why = kSearchAndReplaceTexts("IDS_14");
                break;
            }
            // The entry as it was, for a refusal of the server.
            TInfo2Item before;
            if (server) e->AssignTo(before);
            ReplaceInEntry(*e, search, with, options, FDb->KeepHistory);
            if (server) {
                bool updated = false;
                // An abort while sending is caught here and counts as a failed update. If it went
                // on to the outer handler, the entry would keep a replacement the server has not
                // accepted.
                try {
                    host.EnsureConnected();
                    updated = host.UpdateItem(*e);
                } catch (const EAbort&) {
                }
                if (!updated) {
                    before.AssignTo(*e);
                    stoppedAt = QString::fromStdString(e->ID);
                    why = kSearchAndReplaceTexts("IDS_3a") + QLatin1Char(' ') + host.LastServerResponse();
                    // Filled from the restored entry, so the row shows the old values again.
                    row->Fill(*e);
                    break;
                }
            }
            // Set as soon as one entry is through, so the caller learns of the change even if a
            // later entry fails.
            FChanged = true;
            changed << QString::fromStdString(e->ID);
            // Unticking and refilling would otherwise run the status update for this row; it runs
            // once after the loop.
            const QSignalBlocker block(vtEntries);
            row->SetChecked(false);
            row->Fill(*e);
        }
    } catch (const EAbort&) {
    }
    QApplication::restoreOverrideCursor();
    ShowStatus();
    UpdateActions();
    // Filled only by a refused lock or a failed update, the two cases the user must hear about.
    if (!stoppedAt.isEmpty()) {
        // What was changed before the stop stays changed: the user learns which.
        QString text = FormatText(kSearchAndReplaceTexts("IDS_12"), {stoppedAt, why});
        if (!changed.isEmpty())
            text += QStringLiteral("\n\n") + FormatText(kSearchAndReplaceTexts("IDS_13"), {changed.join(QStringLiteral(", "))});
        MessageDlg(text, QMessageBox::Warning, QMessageBox::Ok, kSearchAndReplaceTexts("IDS_1a"));
    }
}

// The count and the buttons follow through the itemChanged handler, so the three tick commands do
// not update them themselves.
void TfrmSearchAndReplace::acCheckAllExecute() {
    for (TEntryRow* r : EntryRows(vtEntries)) r->SetChecked(true);
}
void TfrmSearchAndReplace::acUncheckAllExecute() {
    for (TEntryRow* r : EntryRows(vtEntries)) r->SetChecked(false);
}
void TfrmSearchAndReplace::acInvertChecksExecute() {
    for (TEntryRow* r : EntryRows(vtEntries)) r->SetChecked(!r->IsChecked());
}

// Refreshes the rows before reading the selection, so the lookup works on the current state of the
// tree. Gives null when nothing is selected or the row's entry can no longer be found.
TInfo2Item* TfrmSearchAndReplace::FirstSelected() {
    RefreshEntryRows(vtEntries, FDb);
    const QList<QTreeWidgetItem*> rows = vtEntries->selectedItems();
    auto* row = rows.isEmpty() ? nullptr : dynamic_cast<TEntryRow*>(rows.first());
    return row ? row->Entry(FDb) : nullptr;
}

// Also runs on a double click in the tree.
void TfrmSearchAndReplace::acPropertiesExecute() {
    TInfo2Item* e = FirstSelected();
    if (!e) return;
    try {
        // Only ever set to true here: closing the editor without a change must not hide an earlier
        // modification.
        if (PasswordToolsHost().EditInfoItem(*e)) FChanged = true;
    } catch (const EAbort&) {
    }
    // Runs after an abort as well, so the rows match the entries however the editor was left.
    RefreshEntryRows(vtEntries, FDb);
}

void TfrmSearchAndReplace::acOpenURLExecute() {
    TInfo2Item* e = FirstSelected();
    if (!e) return;
    const QString url = QString::fromStdString(e->GetURL());
    if (url.isEmpty()) return;
    // The handler is optional; where none is installed the command does nothing.
    if (const auto& open = EntryEditorDialogs().OpenURL) {
        try {
            open(url, *e);
        } catch (const EAbort&) {
        }
    }
}

// Empties the results and both texts but leaves the folder, the fields and the find options as
// they are for the next search.
void TfrmSearchAndReplace::btnClearClick() {
    vtEntries->clear();
    edtSearchFor->clear();
    edtReplaceWith->clear();
    ShowStatus();
    UpdateActions();
}

// Can be called from within the event handling of a running search or replacement. The flag is set
// before the dialog closes, and the loop sees it when the event handling returns.
void TfrmSearchAndReplace::reject() {
    FAbortSearch = true;
    TForm::reject();
}

// Runs the dialog until it is closed and returns true when at least one entry was changed, even if
// the user left with Cancel, since replacements are made at once and not on closing.
bool ShowSearchAndReplace(TPassFile& db) {
    // Declared before the form, so it is released only after the form is destroyed.
    TModalDialogScope modal;
    TfrmSearchAndReplace frm(DialogParent(), &db);
    frm.exec();
    return frm.FChanged;
}

}  // namespace nv
