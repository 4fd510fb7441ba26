/*
 * Lists the entries that match clean-up criteria and lets the user edit, delete or strip the
 * ticked ones. A change to a filter control runs applyFilter, which passes the criteria collected
 * by Filter to the search and rebuilds the rows of the tree. The actions first refresh the rows,
 * then take the ticked ones and look up each entry in the working file through its row.
 * UpdateActions and ShowStatus bring the buttons and the count into line after such steps. Changes
 * take effect at once, and FChanged gathers them for the caller of ShowCleanUpPasswords.
 */
#include "entries/OldPasswords.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/PasswordToolsServices.h"
#include "entries/core/EntrySearch.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "session/Session.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/TreeExport.h"
#include "gui/WaitScreen.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

// IDS_COL0 to IDS_COL9 are the column headings in the order of FColumns. IDS_2, IDS_3 and IDS_4
// are the questions that BulkChange picks by the kind of change.
const TFormTexts kOldPasswordsTexts(
    "TfrmOldPasswords",
    {
        {"Caption", "Clean-Up Passwords"},
        {"lblInfo",
         "Set the desired filter options to find required entries. Then select the corresponding entries and select "
         "the desired actions."},
        {"chkShowExpired", "Show entries expired before:"},
        {"chkShowNeverUsed", "Never used entries"},
        {"chkAttachments", "With attachments, bigger than (KB):"},
        {"chkWithHistory", "With History"},
        {"chkShowNotUsed", "Entries not used after:"},
        {"chkWithIcon", "With custom icon"},
        {"rbAND", "AND"},
        {"rbOR", "OR"},
        {"chkAll", "All"},
        {"acModify", "Edit"},
        {"acModify.Hint", "Modifies the selected password"},
        {"acDelete", "Delete"},
        {"acDelete.Hint", "Deletes selected item(s) from the list"},
        {"acDeleteAttach", "Delete Attachments"},
        {"acDeleteAttach.Hint", "Deletes file attachments from the selected entry"},
        {"acDeleteHistory", "Delete History"},
        {"acDeleteHistory.Hint", "Clear history of the selected entries"},
        {"acResetIcon", "Reset Icon"},
        {"acResetIcon.Hint", "Resets icon to default for the selected entries"},
        {"acOpenURL", "Open URL"},
        {"acOpenURL.Hint", "Opens associated URL or file"},
        {"acExport", "Export"},
        {"acClose", "Close"},
        {"IDS_COL0", "!"},
        {"IDS_COL1", "Description"},
        {"IDS_COL2", "Modified"},
        {"IDS_COL3", "Expires on"},
        {"IDS_COL4", "User name"},
        {"IDS_COL5", "URL"},
        {"IDS_COL6", "Path"},
        {"IDS_COL7", "Last accessed"},
        {"IDS_COL8", "Frequency of use"},
        {"IDS_COL9", "Attachments"},
        {"IDS_1a", "Error locking the item."},
        {"IDS_2", "Are you sure you want to delete all file attachments from the selected entries?"},
        {"IDS_3", "Are you sure you want to delete changes history for the selected entries?"},
        {"IDS_3a", "Error updating item on server."},
        {"IDS_4", "Are you sure you want to reset icon for the selected entries?"},
        {"IDS_7", "Matching entries: %d of total %d"},
        {"IDS_8", "No matching entries found"},
        {"txtWanttoDelete", "Do you want to delete the selected item(s)?"},
        {"IDS_CouldNotDeleteObjects", "Could not delete one or more objects. Error:"},
    });

// Keeps the calendar day and drops the time of day.
QDate ToQDate(TDateTime d) {
    const TDateParts p = DecodeDateTime(d);
    return QDate(p.Year, p.Month, p.Day);
}

// The result carries a date without a time, so a limit taken from a picker stands for the start of
// that day.
TDateTime FromQDate(const QDate& d) { return EncodeDate(d.year(), d.month(), d.day()); }

}  // namespace

// The working file may be null, so the methods that need it test FDb first. expiryMode only
// chooses which criterion showEvent ticks at the start.
TfrmOldPasswords::TfrmOldPasswords(QWidget* parent, TSession& session, bool expiryMode)
    : TForm(parent), FDb(session.WorkingFile()), FSession(session), FExpiryMode(expiryMode) {
    setObjectName(QStringLiteral("frmOldPasswords"));
    imgInfo = NewNamed<QLabel>(this, "imgInfo");
    imgInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64));
    lblInfo = NewNamed<QLabel>(this, "lblInfo");
    lblInfo->setWordWrap(true);
    chkShowExpired = NewNamed<QCheckBox>(this, "chkShowExpired");
    dtExpiredBefore = NewNamed<QDateEdit>(this, "dtExpiredBefore");
    chkShowNeverUsed = NewNamed<QCheckBox>(this, "chkShowNeverUsed");
    chkAttachments = NewNamed<QCheckBox>(this, "chkAttachments");
    seAttachments = NewNamed<QSpinBox>(this, "seAttachments");
    seAttachments->setRange(0, 10000000);
    // Set before the signals are connected, as is the choice of OR below, so neither starts a
    // search.
    seAttachments->setValue(10);
    chkWithHistory = NewNamed<QCheckBox>(this, "chkWithHistory");
    chkShowNotUsed = NewNamed<QCheckBox>(this, "chkShowNotUsed");
    dtNotUsedAfter = NewNamed<QDateEdit>(this, "dtNotUsedAfter");
    for (QDateEdit* d : {dtExpiredBefore, dtNotUsedAfter}) {
        d->setCalendarPopup(true);
        SetLanguageDateFormat(d);
    }
    chkWithIcon = NewNamed<QCheckBox>(this, "chkWithIcon");
    rbAND = NewNamed<QRadioButton>(this, "rbAND");
    rbOR = NewNamed<QRadioButton>(this, "rbOR");
    rbOR->setChecked(true);
    chkAll = NewNamed<QCheckBox>(this, "chkAll");
    vtEntries = NewNamed<QTreeWidget>(this, "vtEntries");
    // Must stay in step with the IDS_COL texts: position 0 is the importance under "!", position 9
    // the attachments. A new column needs a heading and a higher count in RetranslateUi.
    FColumns = {rcImportance, rcDescription, rcModified, rcExpiry, rcUserName,
                rcURL,        rcPath,        rcLastAccessed, rcFrequency, rcAttachments};
    SetupEntryTree(vtEntries, FColumns, {});
    vtEntries->setContextMenuPolicy(Qt::CustomContextMenu);
    StatusBar = NewNamed<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);

    // Creates an action, stores it in the given member and connects its handler. Adding it to the
    // window makes the shortcut work without the menu being open; an empty key sequence means no
    // shortcut.
    auto action = [this](QAction*& a, const char* name, QKeySequence key, void (TfrmOldPasswords::*handler)()) {
        a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        addAction(a);
        connect(a, &QAction::triggered, this, handler);
    };
    action(acModify, "acModify", QKeySequence(Qt::CTRL | Qt::Key_M), &TfrmOldPasswords::acModifyExecute);
    action(acDelete, "acDelete", QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfrmOldPasswords::acDeleteExecute);
    action(acDeleteAttach, "acDeleteAttach", {}, &TfrmOldPasswords::acDeleteAttachExecute);
    action(acDeleteHistory, "acDeleteHistory", {}, &TfrmOldPasswords::acDeleteHistoryExecute);
    action(acResetIcon, "acResetIcon", {}, &TfrmOldPasswords::acResetIconExecute);
    action(acOpenURL, "acOpenURL", QKeySequence(Qt::Key_F5), &TfrmOldPasswords::acOpenURLExecute);
    action(acExport, "acExport", {}, &TfrmOldPasswords::acExportExecute);
    acClose = new QAction(this);
    acClose->setObjectName(QStringLiteral("acClose"));
    connect(acClose, &QAction::triggered, this, &TfrmOldPasswords::reject);
    pmEntries = new QMenu(this);
    pmEntries->setObjectName(QStringLiteral("pmEntries"));
    pmEntries->addActions({acModify, acDelete});
    pmEntries->addSeparator();
    pmEntries->addActions({acDeleteAttach, acDeleteHistory, acResetIcon});
    pmEntries->addSeparator();
    pmEntries->addAction(acOpenURL);

    auto* filters = new QGridLayout;
    filters->addWidget(chkShowExpired, 0, 0);
    filters->addWidget(dtExpiredBefore, 0, 1);
    filters->addWidget(chkShowNotUsed, 0, 2);
    filters->addWidget(dtNotUsedAfter, 0, 3);
    filters->addWidget(chkAttachments, 1, 0);
    filters->addWidget(seAttachments, 1, 1);
    filters->addWidget(chkShowNeverUsed, 1, 2);
    filters->addWidget(chkWithIcon, 2, 0);
    filters->addWidget(chkWithHistory, 2, 2);
    auto* andOr = new QHBoxLayout;
    andOr->addWidget(rbAND);
    andOr->addWidget(rbOR);
    andOr->addStretch(1);
    filters->addLayout(andOr, 3, 0, 1, 4);
    filters->setColumnStretch(4, 1);
    auto* info = new QHBoxLayout;
    info->addWidget(imgInfo, 0, Qt::AlignTop);
    info->addWidget(lblInfo, 1);
    auto* buttons = new QHBoxLayout;
    for (QAction* a : {acModify, acDelete, acDeleteAttach, acDeleteHistory, acResetIcon, acOpenURL, acExport}) {
        auto* b = new QToolButton(this);
        // Replaces the two-letter prefix of the action's name, so "acModify" gives "btnModify".
        b->setObjectName(QStringLiteral("btn") + a->objectName().mid(2));
        // The button takes its text and enabled state from the action, so UpdateActions has to
        // deal with the actions only.
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // This button has no default action and so gets no caption from acClose; RetranslateUi finds
    // it by name and sets the text.
    auto* btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, acClose, &QAction::trigger);
    buttons->addWidget(btnClose);
    auto* v = new QVBoxLayout(this);
    v->addLayout(info);
    v->addLayout(filters);
    v->addWidget(chkAll);
    v->addWidget(vtEntries, 1);
    v->addLayout(buttons);
    v->addWidget(StatusBar);

    for (QCheckBox* c : {chkShowExpired, chkShowNeverUsed, chkAttachments, chkWithHistory, chkShowNotUsed, chkWithIcon})
        connect(c, &QCheckBox::toggled, this, &TfrmOldPasswords::applyFilter);
    // The two radio buttons exclude each other, so choosing either one toggles rbAND. Connecting
    // rbOR as well would run each search twice.
    connect(rbAND, &QRadioButton::toggled, this, &TfrmOldPasswords::applyFilter);
    connect(seAttachments, &QSpinBox::valueChanged, this, &TfrmOldPasswords::applyFilter);
    connect(dtExpiredBefore, &QDateEdit::dateChanged, this, &TfrmOldPasswords::applyFilter);
    connect(dtNotUsedAfter, &QDateEdit::dateChanged, this, &TfrmOldPasswords::applyFilter);
    // The clicked signal reports only the user's own action, not a change of the box made by code.
    // The explicit update at the end also covers an empty list, where no row changes.
    connect(chkAll, &QCheckBox::clicked, this, [this](bool on) {
        for (TEntryRow* r : EntryRows(vtEntries)) r->SetChecked(on);
        UpdateActions();
    });
    // Ticking a row counts as an item change, so this keeps the actions in line with the ticks.
    connect(vtEntries, &QTreeWidget::itemChanged, this, &TfrmOldPasswords::UpdateActions);
    connect(vtEntries, &QTreeWidget::itemDoubleClicked, this, &TfrmOldPasswords::acModifyExecute);
    connect(vtEntries, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateActions();
        pmEntries->popup(vtEntries->viewport()->mapToGlobal(at));
    });
    // Entries can also change outside this window; the rows, the count and the actions then follow
    // without a new search.
    connect(&EntryChanges(), &TEntryChanges::Changed, this, [this] {
        RefreshEntryRows(vtEntries, FDb);
        ShowStatus();
        UpdateActions();
    });

    // The pickers are set before the filter runs on showing.
    const QSignalBlocker b1(dtExpiredBefore), b2(dtNotUsedAfter);
    // Dates count in whole days. The first picker looks ahead by the warning period, so passwords
    // about to expire are included; the second looks back 90 days.
    dtExpiredBefore->setDate(ToQDate(Date() + DaysWarnExpired));
    dtNotUsedAfter->setDate(ToQDate(Date() - 90));
    RetranslateUi();
    UpdateActions();
    FitToContents(QSize(900, 560), false);
}

void TfrmOldPasswords::RetranslateUi() {
    ApplyFormTexts(this, kOldPasswordsTexts);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("btnClose"))) b->setText(kOldPasswordsTexts("acClose"));
    QStringList captions;
    // The limit of 10 is the number of columns in FColumns.
    for (int i = 0; i < 10; ++i) captions << kOldPasswordsTexts("IDS_COL" + std::to_string(i));
    vtEntries->setHeaderLabels(captions);
    // The status text is built from translated parts, so it has to be made again after a change of
    // language.
    ShowStatus();
}

void TfrmOldPasswords::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // A window can receive more than one show event; the flag keeps a later one from ticking a
    // criterion that the user has switched off.
    if (FShown) return;
    // The first search starts here: ticking the box emits toggled, which calls applyFilter.
    FShown = true;
    (FExpiryMode ? chkShowExpired : chkShowNotUsed)->setChecked(true);
}

// Dates and sizes are copied even when their check boxes are off; the On flags tell the search
// whether to use them. And is false when OR is chosen.
TCleanUpFilter TfrmOldPasswords::Filter() const {
    TCleanUpFilter f;
    f.ExpiredOn = chkShowExpired->isChecked();
    f.ExpiredBefore = FromQDate(dtExpiredBefore->date());
    f.NeverUsed = chkShowNeverUsed->isChecked();
    f.AttachmentsOn = chkAttachments->isChecked();
    f.AttachmentsKB = seAttachments->value();
    f.NotUsedOn = chkShowNotUsed->isChecked();
    f.NotUsedAfter = FromQDate(dtNotUsedAfter->date());
    f.CustomIcon = chkWithIcon->isChecked();
    f.And = rbAND->isChecked();
    return f;
}

void TfrmOldPasswords::applyFilter() {
    if (!FDb) return;
    // A limit can be edited only while its criterion is ticked.
    dtExpiredBefore->setEnabled(chkShowExpired->isChecked());
    dtNotUsedAfter->setEnabled(chkShowNotUsed->isChecked());
    seAttachments->setEnabled(chkAttachments->isChecked());
    vtEntries->setUpdatesEnabled(false);
    vtEntries->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The search handles pending events as it runs, so the window is disabled to keep a click from
    // starting a second search or an action inside this one.
    setEnabled(false);
    // Drops a cancellation left from an earlier operation, which would otherwise stop this search
    // at its first check.
    ClearWaitCancelled();
    std::vector<TInfo2Item*> found;
    try {
        // The callback keeps the program responding and turns a cancellation into an EAbort, which
        // leaves the search from any depth. It is caught just below, and whatever is in found by
        // then is still listed.
        RunCleanUpFilter(FDb->Passwords, Filter(), found, [] {
            QApplication::processEvents();
            if (WaitCancelled()) throw EAbort();
        });
    } catch (const EAbort&) {
    }
    // With sorting on, each new row would be sorted in as it is added; switching it back on
    // afterwards sorts the list once.
    vtEntries->setSortingEnabled(false);
    for (TInfo2Item* e : found) vtEntries->addTopLevelItem(new TEntryRow(*e, FColumns, true));
    vtEntries->setSortingEnabled(true);
    vtEntries->setUpdatesEnabled(true);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    // Comes after setEnabled, because a disabled widget cannot take the focus.
    vtEntries->setFocus();
    ShowStatus();
    UpdateActions();
}

void TfrmOldPasswords::ShowStatus() {
    // Counts the rows in the tree, not the last search result, so removed rows are reflected at
    // once. With 12 rows and 340 entries the text reads "Matching entries: 12 of total 340".
    const int n = vtEntries->topLevelItemCount();
    StatusBar->showMessage(n == 0 ? kOldPasswordsTexts("IDS_8")
                                  : FormatText(kOldPasswordsTexts("IDS_7"), {n, FDb ? FDb->PasswordsCount() : 0}));
}

// The rows belong to the tree. The pointers are good only until the tree is cleared or a row is
// deleted, so callers fetch them anew for each action.
std::vector<TEntryRow*> TfrmOldPasswords::TickedRows() const {
    std::vector<TEntryRow*> rows;
    for (TEntryRow* r : EntryRows(vtEntries))
        if (r->IsChecked()) rows.push_back(r);
    return rows;
}

// Deleting and the three bulk changes also need the matching permission of the database. Export
// depends on there being rows at all, ticked or not.
void TfrmOldPasswords::UpdateActions() {
    const bool ticked = !TickedRows().empty();
    acModify->setEnabled(ticked);
    acDelete->setEnabled(ticked && FDb && FDb->CanDelete);
    for (QAction* a : {acDeleteAttach, acDeleteHistory, acResetIcon}) a->setEnabled(ticked && FDb && FDb->CanModify);
    acOpenURL->setEnabled(ticked);
    acExport->setEnabled(vtEntries->topLevelItemCount() > 0);
}

void TfrmOldPasswords::acModifyExecute() {
    // Refreshed before the ticked rows are collected, so the pointers come from the tree in its
    // current state. The other actions keep the same order.
    RefreshEntryRows(vtEntries, FDb);
    const auto rows = TickedRows();
    if (rows.empty()) return;
    // Only the first ticked row is edited, even when several are ticked. The entry is looked up in
    // the database and may be null, in which case nothing happens.
    TInfo2Item* e = rows.front()->Entry(FDb);
    if (!e) return;
    try {
        if (PasswordToolsHost().EditInfoItem(*e)) FChanged = true;
    } catch (const EAbort&) {
    }
    RefreshEntryRows(vtEntries, FDb);
    UpdateActions();
}

void TfrmOldPasswords::acDeleteExecute() {
    RefreshEntryRows(vtEntries, FDb);
    const auto rows = TickedRows();
    if (rows.empty() || !FDb) return;
    IEntryEditorHost& host = EntryEditorHost();
    const bool server = host.IsServerDatabase();
    std::string reason;
    if (server) {
        // On a server database this prompt takes the place of the Yes/No question and also
        // supplies the reason; on a local one the reason stays empty.
        if (!host.AskReasonForDelete(kOldPasswordsTexts("txtWanttoDelete"), reason)) return;
        ShowWaitScreen();
        setEnabled(false);
    } else if (MessageDlg(kOldPasswordsTexts("txtWanttoDelete"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
               QMessageBox::Yes) {
        return;
    }
    std::vector<TInfo2Item*> items;
    for (TEntryRow* row : rows)
        if (TInfo2Item* e = row->Entry(FDb)) items.push_back(e);
    if (DeleteThroughSession(FSession, items, reason, kOldPasswordsTexts("IDS_CouldNotDeleteObjects"))) {
        FChanged = true;
        // Deleting a tree item also takes it out of its tree. After a failure the rows stay, so
        // the user still sees what was selected.
        for (TEntryRow* row : rows) delete row;
    }
    if (server) {
        setEnabled(true);
        HideWaitScreen();
    }
    ShowStatus();
    UpdateActions();
}

// Common path of the three bulk actions: ask once, then check, lock, change and, on a server, send
// each ticked entry in turn. The first refusal ends the run; entries handled before it keep their
// change.
void TfrmOldPasswords::BulkChange(TBulkChange change) {
    RefreshEntryRows(vtEntries, FDb);
    const auto rows = TickedRows();
    if (rows.empty() || !FDb || !FDb->CanModify) return;
    // Indexed by the kind of change, so the values of TBulkChange must follow this order:
    // attachments, history, icon. bcHistory, for example, has to give "IDS_3".
    const char* question[] = {"IDS_2", "IDS_3", "IDS_4"};
    if (MessageDlg(kOldPasswordsTexts(question[change]), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    IEntryEditorHost& host = EntryEditorHost();
    const bool server = host.IsServerDatabase();
    if (server) {
        ShowWaitScreen();
        setEnabled(false);
    }
    try {
        for (TEntryRow* row : rows) {
            TInfo2Item* e = row->Entry(FDb);
            if (!e) continue;
            // The policy is checked before the entry is locked or altered.
            ItemPolicyCheck(e, arRead | arModify);
            // Every entry locked here is unlocked again, whatever the update does.
            TServerLocks locks(server ? &host : nullptr);
            // The guard lives for one pass of the loop, so one entry is locked at a time and is
            // released before the next, also when EAbort is thrown.
            if (!locks.Lock(*e)) {
                MessageDlg(host.LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kOldPasswordsTexts("IDS_1a"));
                throw EAbort();
            }
            // The entry as it was, for a refusal of the server.
            TInfo2Item before;
            if (server) e->AssignTo(before);
            switch (change) {
                case bcAttachments: e->EditAttachments().Clear(); break;
                case bcHistory: e->EditHistoryItems().Clear(); break;
                case bcIcon:
                    e->ImageCustom = false;
                    // Both fields are reset together: no custom image, and -1 in place of an image
                    // number, which gives the default icon.
                    e->ImageIndex = -1;
                    break;
            }
            // The local entry is restored before the message appears and the run is aborted, so it
            // does not keep a change that the server refused.
            if (server && !host.UpdateItem(*e)) {
                before.AssignTo(*e);
                MessageDlg(host.LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kOldPasswordsTexts("IDS_3a"));
                throw EAbort();
            }
            // Reached only after the server, if there is one, has accepted the change. The row is
            // then filled again to show the new state.
            FChanged = true;
            row->Fill(*e);
        }
    } catch (const EAbort&) {
    }
    // Also reached after an abort, since EAbort is caught above; otherwise the window would stay
    // disabled behind the wait screen.
    if (server) {
        setEnabled(true);
        HideWaitScreen();
    }
    if (change == bcHistory) ShowStatus();
    UpdateActions();
}

void TfrmOldPasswords::acDeleteAttachExecute() { BulkChange(bcAttachments); }
void TfrmOldPasswords::acDeleteHistoryExecute() { BulkChange(bcHistory); }
void TfrmOldPasswords::acResetIconExecute() { BulkChange(bcIcon); }

void TfrmOldPasswords::acOpenURLExecute() {
    RefreshEntryRows(vtEntries, FDb);
    const auto rows = TickedRows();
    if (rows.empty()) return;
    TInfo2Item* e = rows.front()->Entry(FDb);
    if (!e) return;
    const QString url = QString::fromStdString(e->GetURL());
    if (url.isEmpty()) return;
    // The handler for opening addresses is optional. If none is set, the action does nothing.
    if (const auto& open = EntryEditorDialogs().OpenURL) {
        try {
            open(url, *e);
        } catch (const EAbort&) {
        }
    }
}

void TfrmOldPasswords::ExportTo(const std::string& fileName) {
    ExportTreeToCSV(vtEntries, fileName, true);
}

void TfrmOldPasswords::acExportExecute() {
    try {
        // Permission is settled before a file name is asked for. An empty name means that there is
        // nothing to write to, and the export is skipped.
        if (!MayExportList()) return;
        const std::string file = AskCsvFileName(this, FLastExportName, windowTitle());
        if (!file.empty()) ExportTo(file);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning);
    }
}

bool ShowCleanUpPasswords(TSession& session, bool expiryMode) {
    TModalDialogScope modal;
    TfrmOldPasswords frm(DialogParent(), session, expiryMode);
    frm.exec();
    // A cancelled search leaves its mark set; clearing it keeps it from stopping the next
    // operation that checks it.
    ClearWaitCancelled();
    // The result of exec is ignored: there is no OK button, and closing the window does not undo
    // changes already made.
    return frm.FChanged;
}

}  // namespace nv
