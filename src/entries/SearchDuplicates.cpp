/*
 * Searches the session's open database for entries that share a user name, password or URL and
 * shows them as a two-level tree, a header item for each group with entry rows below it.
 * acFindExecute rebuilds the tree from the ticked criteria; editing, deleting and opening then act
 * on the selected rows, while the export takes all rows. Rows look their entry up through FDb, and
 * the commands refresh the list before they read it, since an entry may be gone by then. FChanged
 * gathers whether an edit or a delete took place, and ShowDuplicateSearch hands it to the caller.
 * The sort column and order outlive the window.
 */
#include "entries/SearchDuplicates.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fstream>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/PasswordToolsServices.h"
#include "entries/core/EntrySearch.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "session/Session.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/TreeExport.h"
#include "gui/WaitScreen.h"

namespace nv {

namespace {

// RetranslateUi fetches IDS_COL0 to IDS_COL8 by number, so their order has to match FColumns in
// the constructor; a column added there needs a caption here and a higher loop bound.
const TFormTexts kSearchDuplicatesTexts("TfrmSearhDuplicates",
                        {
                            {"Caption", "Search Duplicate Entries"},
                            {"lblInfo", "Select one or more search criteria and click Find Duplicates."},
                            {"chkUserName", "User name"},
                            {"chkPassword", "Password"},
                            {"chkURL", "Default URL"},
                            {"rbOR", "OR"},
                            {"rbAND", "AND"},
                            {"acFind", "Find Duplicates"},
                            {"acModify", "Edit"},
                            {"acModify.Hint", "Modifies the selected password"},
                            {"acDelete", "Delete"},
                            {"acDelete.Hint", "Deletes selected item(s) from the list"},
                            {"acOpenURL", "Open URL"},
                            {"acOpenURL.Hint", "Opens associated URL or file"},
                            {"acSelectAll", "Select all"},
                            {"acSelectAll.Hint", "Selects all items in the current view"},
                            {"acExport", "Export"},
                            {"btnFind", "Find Duplicates"},
                            {"btnExport", "Export"},
                            {"btnClose", "Close"},
                            {"IDS_00", "Please wait..."},
                            {"IDS_9", "Username:"},
                            {"IDS_10", "Password #"},
                            {"IDS_11", "URL:"},
                            {"IDS_COL0", "Description"},
                            {"IDS_COL1", "Type"},
                            {"IDS_COL2", "User name"},
                            {"IDS_COL3", "URL"},
                            {"IDS_COL4", "Modified"},
                            {"IDS_COL5", "Expires"},
                            {"IDS_COL6", "Last Accessed"},
                            {"IDS_COL7", "Frequency of Use"},
                            {"IDS_COL8", "Attachments"},
                            {"txtWanttoDelete", "Do you want to delete the selected item(s)?"},
                            {"IDS_CouldNotDeleteObjects", "Could not delete one or more objects. Error:"},
                        });

// The sort state lives for the program's run, shared by every instance.
int g_SortColumn = 1;
Qt::SortOrder g_SortOrder = Qt::AscendingOrder;

// Captions and cells both pass through here before DelimitedText joins them, so text that a
// spreadsheet would run as a formula is dealt with in one place.
std::string CsvField(const QString& text) { return FormulaSafe(text.toStdString()); }

}  // namespace

// The file is taken from the session once, here, and may be null, which the commands check. The
// session is held by reference and has to outlive the window, as deletion goes through it.
TfrmSearhDuplicates::TfrmSearhDuplicates(QWidget* parent, TSession& session)
    : TForm(parent), FDb(session.WorkingFile()), FSession(session) {
    setObjectName(QStringLiteral("frmSearhDuplicates"));
    imgInfo = NewNamed<QLabel>(this, "imgInfo");
    imgInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64));
    lblInfo = NewNamed<QLabel>(this, "lblInfo");
    lblInfo->setWordWrap(true);
    chkUserName = NewNamed<QCheckBox>(this, "chkUserName");
    chkPassword = NewNamed<QCheckBox>(this, "chkPassword");
    chkURL = NewNamed<QCheckBox>(this, "chkURL");
    rbOR = NewNamed<QRadioButton>(this, "rbOR");
    rbAND = NewNamed<QRadioButton>(this, "rbAND");
    // Radio buttons with the same parent exclude each other, so presetting this one is enough to
    // have exactly one of the two chosen.
    rbAND->setChecked(true);
    lvPasswords = NewNamed<QTreeWidget>(this, "lvPasswords");
    // The position in this list is the column number used by the captions, the sort state and the
    // export: rcType at 1 stands under IDS_COL1, "Type".
    FColumns = {rcDescription, rcType, rcUserName, rcURL, rcModified, rcExpiry, rcLastAccessed, rcFrequency,
                rcAttachments};
    SetupEntryTree(lvPasswords, FColumns, {});
    lvPasswords->setRootIsDecorated(true);
    lvPasswords->setContextMenuPolicy(Qt::CustomContextMenu);
    ProgressBar = NewNamed<QProgressBar>(this, "ProgressBar");
    btnFind = NewNamed<QPushButton>(this, "btnFind");
    btnExport = NewNamed<QPushButton>(this, "btnExport");
    btnClose = NewNamed<QPushButton>(this, "btnClose");
    StatusBar = NewNamed<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);

    // Makes an action, gives it the object name that ties it to its texts, and connects it. The
    // shortcut context covers this window and its children, which works only because addAction
    // also attaches the action to the window. An empty key leaves the action without a shortcut.
    auto action = [this](QAction*& a, const char* name, QKeySequence key, void (TfrmSearhDuplicates::*handler)()) {
        a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, handler);
    };
    action(acFind, "acFind", {}, &TfrmSearhDuplicates::acFindExecute);
    action(acModify, "acModify", QKeySequence(Qt::CTRL | Qt::Key_M), &TfrmSearhDuplicates::acModifyExecute);
    action(acDelete, "acDelete", QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfrmSearhDuplicates::acDeleteExecute);
    action(acOpenURL, "acOpenURL", QKeySequence(Qt::Key_F5), &TfrmSearhDuplicates::acOpenURLExecute);
    action(acSelectAll, "acSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A), &TfrmSearhDuplicates::acSelectAllExecute);
    action(acExport, "acExport", {}, &TfrmSearhDuplicates::acExportExecute);
    pmList = new QMenu(this);
    pmList->setObjectName(QStringLiteral("pmList"));
    pmList->addActions({acModify, acDelete});
    pmList->addSeparator();
    pmList->addAction(acOpenURL);
    pmList->addSeparator();
    pmList->addAction(acSelectAll);

    auto* info = new QHBoxLayout;
    info->addWidget(imgInfo, 0, Qt::AlignTop);
    info->addWidget(lblInfo, 1);
    auto* criteria = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkUserName, chkPassword, chkURL, rbOR, rbAND})
        criteria->addWidget(w);
    criteria->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProgressBar, 1);
    bottom->addWidget(btnFind);
    bottom->addWidget(btnExport);
    bottom->addWidget(btnClose);
    auto* v = new QVBoxLayout(this);
    v->addLayout(info);
    v->addLayout(criteria);
    v->addWidget(lvPasswords, 1);
    v->addLayout(bottom);
    v->addWidget(StatusBar);

    // The buttons go through the actions and not straight to the handlers, so a disabled action
    // also stops the click.
    connect(btnFind, &QPushButton::clicked, acFind, &QAction::trigger);
    connect(btnExport, &QPushButton::clicked, acExport, &QAction::trigger);
    connect(btnClose, &QPushButton::clicked, this, &TfrmSearhDuplicates::reject);
    for (QCheckBox* c : {chkUserName, chkPassword, chkURL}) connect(c, &QCheckBox::toggled, this, &TfrmSearhDuplicates::UpdateActions);
    connect(lvPasswords, &QTreeWidget::itemSelectionChanged, this, &TfrmSearhDuplicates::UpdateActions);
    // Group headers are plain tree items, so the cast fails on them and a double click there opens
    // no editor.
    connect(lvPasswords, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (dynamic_cast<TEntryRow*>(item)) acModifyExecute();
    });
    connect(lvPasswords, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Brings the menu's actions in line with the current selection before the menu shows.
        UpdateActions();
        pmList->popup(lvPasswords->viewport()->mapToGlobal(at));
    });
    // A click on the column sorted last turns the order round; another column sorts ascending.
    lvPasswords->header()->setSortIndicatorShown(true);
    lvPasswords->setSortingEnabled(false);
    connect(lvPasswords->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        g_SortOrder = column == g_SortColumn && g_SortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                 : Qt::AscendingOrder;
        g_SortColumn = column;
        lvPasswords->sortItems(g_SortColumn, g_SortOrder);
        lvPasswords->header()->setSortIndicator(g_SortColumn, g_SortOrder);
    });
    // Entries may be changed from elsewhere while the window is open. With this as the context
    // object, the connection ends when the window is destroyed.
    connect(&EntryChanges(), &TEntryChanges::Changed, this, [this] {
        RefreshEntryRows(lvPasswords, FDb);
        UpdateActions();
    });
    // Has to come after the widgets and actions are made, as it writes to the list's header, and
    // before the window is fitted, so that the fit sees the real texts.
    RetranslateUi();
    UpdateActions();
    FitToContents(QSize(860, 520), false);
}

void TfrmSearhDuplicates::RetranslateUi() {
    ApplyFormTexts(this, kSearchDuplicatesTexts);
    QStringList captions;
    for (int i = 0; i < 9; ++i) captions << kSearchDuplicatesTexts("IDS_COL" + std::to_string(i));
    lvPasswords->setHeaderLabels(captions);
}

void TfrmSearhDuplicates::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Qt sends a show event again whenever the window reappears; without the flag, a later one
    // would throw away the results and search anew.
    if (FShown) return;
    FShown = true;
    acFindExecute();  // with nothing ticked it only clears the list
}

// Clears the list first, so a run without a database or without a ticked criterion leaves it
// empty. Otherwise it collects the groups behind a wait window and then builds the tree from them.
// A cancelled run is not an error: whatever groups holds by then is shown.
void TfrmSearhDuplicates::acFindExecute() {
    lvPasswords->clear();
    // Lets the emptied list be painted before the search takes over the thread.
    QApplication::processEvents();
    ProgressBar->setValue(0);
    if (!FDb) return;
    TDuplicateCriteria criteria;
    criteria.UserName = chkUserName->isChecked();
    criteria.Password = chkPassword->isChecked();
    criteria.URL = chkURL->isChecked();
    criteria.And = rbAND->isChecked();
    if (!criteria.Any()) return;
    // Override cursors stack, so this call needs exactly one restoreOverrideCursor at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowWaitMessage(kSearchDuplicatesTexts("IDS_00"), true);
    // The callback below runs pending events during the search; with the window enabled, a click
    // could start a second search or delete rows halfway through.
    setEnabled(false);
    // A cancel left over from an earlier wait would otherwise end this search at its first
    // callback.
    ClearWaitCancelled();
    TDuplicateHeaderTexts texts;
    texts.UserName = kSearchDuplicatesTexts("IDS_9").toStdString();
    texts.Password = kSearchDuplicatesTexts("IDS_10").toStdString();
    texts.URL = kSearchDuplicatesTexts("IDS_11").toStdString();
    std::vector<TDuplicateGroup> groups;
    int polled = 0;
    try {
        FindDuplicates(FDb->Passwords, criteria, HideExpiredSearch, texts, groups, [&] {
            // Pending events (the wait window's Cancel) every few entries.
            if (++polled % 64 == 0) QApplication::processEvents();
            // Throwing is the way out of FindDuplicates. The flag is read on each call, but a
            // click is delivered only when events run: one made during call 70 is handled at call
            // 128, and the search stops there.
            if (WaitCancelled()) throw EAbort();
        });
    } catch (const EAbort&) {
    }
    // Holds back painting until all rows are in and sorted.
    lvPasswords->setUpdatesEnabled(false);
    for (const TDuplicateGroup& g : groups) {
        // The item is created inside the tree because spanning and expanding take effect only for
        // an item that already belongs to a view.
        auto* group = new QTreeWidgetItem(lvPasswords, {QString::fromStdString(g.Header)});
        group->setFirstColumnSpanned(true);
        // Enabled but not selectable, so a header can't become part of a selection that is edited
        // or deleted.
        group->setFlags(Qt::ItemIsEnabled);
        for (TInfo2Item* e : g.Items) group->addChild(new TEntryRow(*e, FColumns, false));
        group->setExpanded(true);
    }
    // Sorts the rows within each group as well as the headers among themselves; headers carry text
    // in column 0 only.
    lvPasswords->sortItems(g_SortColumn, g_SortOrder);
    lvPasswords->setUpdatesEnabled(true);
    ProgressBar->setValue(ProgressBar->maximum());
    setEnabled(true);
    HideWaitScreen();
    QApplication::restoreOverrideCursor();
    // Refilling the list need not change the selection, so the export action has to be brought up
    // to date here.
    UpdateActions();
}

// Refreshes before it looks at the selection, because a refresh can remove rows and a pointer
// taken earlier would then dangle. Returns null when no entry row is selected.
TEntryRow* TfrmSearhDuplicates::FirstSelected() {
    RefreshEntryRows(lvPasswords, FDb);
    for (QTreeWidgetItem* item : lvPasswords->selectedItems())
        if (auto* row = dynamic_cast<TEntryRow*>(item)) return row;
    return nullptr;
}

void TfrmSearhDuplicates::UpdateActions() {
    bool selected = false;
    for (QTreeWidgetItem* item : lvPasswords->selectedItems()) selected = selected || dynamic_cast<TEntryRow*>(item);
    // One ticked criterion is enough. The buttons are set separately below, because a button that
    // merely triggers an action does not follow its enabled state.
    acFind->setEnabled(chkUserName->isChecked() || chkPassword->isChecked() || chkURL->isChecked());
    btnFind->setEnabled(acFind->isEnabled());
    acModify->setEnabled(selected);
    // Deleting needs the database's permission on top of a selection; editing and opening need the
    // selection alone.
    acDelete->setEnabled(selected && FDb && FDb->CanDelete);
    acOpenURL->setEnabled(selected);
    acExport->setEnabled(!EntryRows(lvPasswords).empty());
    btnExport->setEnabled(acExport->isEnabled());
}

// A row can outlive its entry, so both the row and the entry are checked for null. FChanged is set
// only when the editor reports a change, and an EAbort counts as a cancelled edit. The refresh at
// the end may remove rows, so row must not be used after it.
void TfrmSearhDuplicates::acModifyExecute() {
    TEntryRow* row = FirstSelected();
    TInfo2Item* e = row ? row->Entry(FDb) : nullptr;
    if (!e) return;
    try {
        if (PasswordToolsHost().EditInfoItem(*e)) FChanged = true;
    } catch (const EAbort&) {
    }
    RefreshEntryRows(lvPasswords, FDb);
}

// Collects the selected rows, asks, and deletes their entries through the session. A server
// database asks for a reason together with the question; a local one asks yes or no and passes the
// reason on empty.
void TfrmSearhDuplicates::acDeleteExecute() {
    // Must come before the rows are collected, as it can delete row objects.
    RefreshEntryRows(lvPasswords, FDb);
    std::vector<TEntryRow*> rows;
    for (TEntryRow* r : EntryRows(lvPasswords))
        if (r->isSelected()) rows.push_back(r);
    if (rows.empty() || !FDb) return;
    IEntryEditorHost& host = EntryEditorHost();
    const bool server = host.IsServerDatabase();
    std::string reason;
    if (server) {
        if (!host.AskReasonForDelete(kSearchDuplicatesTexts("txtWanttoDelete"), reason)) return;
        ShowWaitScreen();
        // Only the server path shows a wait window and blocks this one; the matching block after
        // the deletion undoes both.
        setEnabled(false);
    } else if (MessageDlg(kSearchDuplicatesTexts("txtWanttoDelete"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
               QMessageBox::Yes) {
        return;
    }
    // From the last row to the first; the groups stay. An entry standing in
    // two groups goes once; its other row then drops.
    std::vector<TInfo2Item*> items;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (TInfo2Item* e = (*it)->Entry(FDb)) items.push_back(e);
    if (DeleteThroughSession(FSession, items, reason, kSearchDuplicatesTexts("IDS_CouldNotDeleteObjects"))) {
        FChanged = true;
        for (TEntryRow* row : rows) delete row;
    }
    if (server) {
        setEnabled(true);
        HideWaitScreen();
    }
    // Runs after success and failure alike, so the list follows the database whatever the deletion
    // achieved.
    RefreshEntryRows(lvPasswords, FDb);
    UpdateActions();
}

void TfrmSearhDuplicates::acOpenURLExecute() {
    TEntryRow* row = FirstSelected();
    TInfo2Item* e = row ? row->Entry(FDb) : nullptr;
    if (!e) return;
    const QString url = QString::fromStdString(e->GetURL());
    // The action is enabled for any selected entry, with or without a URL, so the empty case ends
    // here without a message.
    if (url.isEmpty()) return;
    // The hook may be unset, in which case the command does nothing.
    if (const auto& open = EntryEditorDialogs().OpenURL) {
        try {
            open(url, *e);
        } catch (const EAbort&) {
        }
    }
}

void TfrmSearhDuplicates::acSelectAllExecute() {
    for (TEntryRow* r : EntryRows(lvPasswords)) r->setSelected(true);
}

// Builds the whole text in memory, writes it to a neighbouring temporary file and renames that to
// the final name. A failed write therefore leaves a file already standing under fileName
// untouched.
void TfrmSearhDuplicates::ExportTo(const std::string& fileName) {
    std::string out;
    const int columns = lvPasswords->columnCount();
    std::vector<std::string> fields;
    for (int c = 0; c < columns; ++c) fields.push_back(CsvField(lvPasswords->headerItem()->text(c)));
    out += DelimitedText(fields) + "\r\n";
    for (TEntryRow* r : EntryRows(lvPasswords)) {
        fields.clear();
        for (int c = 0; c < columns; ++c) fields.push_back(CsvField(r->text(c)));
        out += DelimitedText(fields) + "\r\n";
    }
    const std::string temp = fileName + ".tmp";
    {
        // Binary mode keeps the line ends as built; text mode on Windows would turn "\r\n" into
        // "\r\r\n".
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) throw EFCreateError("Cannot create file \"" + fileName + "\".");
        f << out;
        // Flushing here brings a write error, such as a full disk, to light; the stream's
        // destructor would swallow it.
        if (!f.flush()) throw EWriteError("Error writing file \"" + fileName + "\".");
    }
    // The block above has closed the stream by now, which Windows requires before a file can be
    // renamed.
    if (std::rename(temp.c_str(), fileName.c_str()) != 0) {
        std::remove(temp.c_str());
        throw EFCreateError("Cannot create file \"" + fileName + "\".");
    }
}

// Asks for permission before it asks for a name; an empty name means that nothing is written.
// EAbort ends the command silently, while other exceptions show their text.
void TfrmSearhDuplicates::acExportExecute() {
    try {
        if (!MayExportList()) return;
        const std::string file = AskCsvFileName(this, FLastExportName, windowTitle());
        if (!file.empty()) ExportTo(file);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning);
    }
}

bool ShowDuplicateSearch(TSession& session) {
    TModalDialogScope modal;
    TfrmSearhDuplicates frm(DialogParent(), session);
    frm.exec();
    // Resets a cancel made in this window, so that the next operation with a wait window does not
    // start out cancelled.
    ClearWaitCancelled();
    return frm.FChanged;
}

}  // namespace nv
