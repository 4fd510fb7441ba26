/*
 * Searches one folder of the database by text masks, dates, importance, category and attachment
 * size, and lists the hits in a flat table. Criteria packs the input fields into one structure,
 * bbnSearchClick runs the search with it and refills the list, and the context menu acts on the
 * first selected row. Rows find their entry through FDb, so an entry that has gone meanwhile
 * yields null instead of a stale pointer. Two results leave the window: FItem, the entry whose
 * folder is to be opened, and FChanged, set by edits. ShowSearchDialog returns the first and
 * reports the second to the host.
 */
#include "entries/SearchPass.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/PasswordToolsServices.h"
#include "entries/core/EntrySearch.h"
#include "entries/core/WildcardMask.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// IDS_COL0 to IDS_COL8 are fetched by number and have to keep the order of FColumns. The %d in ID2
// takes the number of hits.
const TFormTexts kSearchPassTexts(
    "TfrmSearchPass",
    {
        {"Caption", "Search Entries"},
        {"lblGroup", "Search in:"},
        {"chkSubGroups", "Include Sub-Folders"},
        {"ckbExpired", "All expired passwords"},
        {"chkHistory", "With history"},
        {"lblTip",
         "Tip: To get more precise search results, use wildcards in the text fields. Wildcards are asterisks (*) or "
         "question marks (?). An asterisk matches any number of characters. A question mark matches a single "
         "arbitrary character."},
        {"lblDescription", "Description:"},
        {"lblUserName", "User name:"},
        {"lblURL", "URL:"},
        {"lblComments", "Comments:"},
        {"lblTags", "Tags:"},
        {"chkCDatePicker", "Modified after:"},
        {"chkCDatePicker2", "Modified before:"},
        {"chkEDatePicker", "Expired after:"},
        {"chkEDatePicker2", "Expired before:"},
        {"chkAttachments", "With attachments larger than (KB):"},
        {"lblImportance", "Importance:"},
        {"lblCategory", "Category:"},
        {"bbnSearch", "Start search"},
        {"bbnClear", "New search"},
        {"bbnClose", "Close"},
        {"pmiOpen", "Open containing folder"},
        {"pmiModify", "Properties"},
        {"pmiCopyPass", "Copy password"},
        {"pmiCopyUser", "Copy user name"},
        {"pmiCopyURL", "Copy URL"},
        {"pmiOpenURL", "Open URL"},
        {"IDS_Any", "Any"},
        {"IDS_High", "High"},
        {"IDS_Medium", "Medium"},
        {"IDS_Low", "Low"},
        {"IDS_COL0", "!"},
        {"IDS_COL1", "Description"},
        {"IDS_COL2", "Modified"},
        {"IDS_COL3", "Expiry date"},
        {"IDS_COL4", "User name"},
        {"IDS_COL5", "URL"},
        {"IDS_COL6", "Path"},
        {"IDS_COL7", "Comments"},
        {"IDS_COL8", "Tags"},
        {"ID1", "No entries matching your search criteria could be found!"},
        {"ID2", "%d passwords found."},
    });

// Converts field by field, down to the millisecond, without a time zone step: a picker showing
// 14:30 gives 14:30.
TDateTime SearchDateTime(const QDateTime& dt) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

// The label gets no text here; that arrives by object name when RetranslateUi runs. The buddy
// receives the focus when the label's shortcut key is pressed.
QLabel* Caption(QWidget* parent, const char* name, QWidget* buddy) {
    auto* l = NewNamed<QLabel>(parent, name);
    l->setBuddy(buddy);
    return l;
}

QDateTimeEdit* NewPicker(QWidget* parent, const char* name) {
    auto* p = NewNamed<QDateTimeEdit>(parent, name);
    p->setCalendarPopup(true);
    SetLanguageDateFormat(p, true);
    return p;
}

}  // namespace

// db may be null: the folder and category lists then stay empty and a search finds nothing. It is
// not owned and has to outlive the window.
TfrmSearchPass::TfrmSearchPass(QWidget* parent, TPassFile* db) : TForm(parent), FDb(db) {
    setObjectName(QStringLiteral("frmSearchPass"));
    cbGroup = NewNamed<QComboBox>(this, "cbGroup");
    chkSubGroups = NewNamed<QCheckBox>(this, "chkSubGroups");
    chkSubGroups->setChecked(true);
    ckbExpired = NewNamed<QCheckBox>(this, "ckbExpired");
    chkHistory = NewNamed<QCheckBox>(this, "chkHistory");
    imgInfo = NewNamed<QLabel>(this, "imgInfo");
    imgInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64));
    lblTip = NewNamed<QLabel>(this, "lblTip");
    lblTip->setWordWrap(true);
    edtDescription = NewNamed<QLineEdit>(this, "edtDescription");
    edtUserName = NewNamed<QLineEdit>(this, "edtUserName");
    edtURL = NewNamed<QLineEdit>(this, "edtURL");
    edtComments = NewNamed<QLineEdit>(this, "edtComments");
    edtTags = NewNamed<QLineEdit>(this, "edtTags");
    chkCDatePicker = NewNamed<QCheckBox>(this, "chkCDatePicker");
    CDatePicker = NewPicker(this, "CDatePicker");
    chkCDatePicker2 = NewNamed<QCheckBox>(this, "chkCDatePicker2");
    CDatePicker2 = NewPicker(this, "CDatePicker2");
    chkEDatePicker = NewNamed<QCheckBox>(this, "chkEDatePicker");
    EDatePicker = NewPicker(this, "EDatePicker");
    chkEDatePicker2 = NewNamed<QCheckBox>(this, "chkEDatePicker2");
    EDatePicker2 = NewPicker(this, "EDatePicker2");
    chkAttachments = NewNamed<QCheckBox>(this, "chkAttachments");
    seAttachments = NewNamed<QSpinBox>(this, "seAttachments");
    // A spin box stops at 99 by default, far too low for a size in KB.
    seAttachments->setRange(0, 10000000);
    cboxImportance = NewNamed<QComboBox>(this, "cboxImportance");
    cbCategory = NewNamed<QComboBox>(this, "cbCategory");
    // Any category can be typed, not just those the database lists; Criteria reads the text and
    // not the index.
    cbCategory->setEditable(true);
    bbnSearch = NewNamed<QPushButton>(this, "bbnSearch");
    bbnClear = NewNamed<QPushButton>(this, "bbnClear");
    bbnClose = NewNamed<QPushButton>(this, "bbnClose");
    // In a dialog, push buttons are auto-default and would answer the Enter key themselves; here
    // keyPressEvent decides what Enter does.
    for (QPushButton* b : {bbnSearch, bbnClear, bbnClose}) b->setAutoDefault(false);
    vtEntries = NewNamed<QTreeWidget>(this, "vtEntries");
    StatusBar = NewNamed<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    // The order has to match the IDS_COL captions; importance at 0 stands under "!" and gets the
    // narrow width set below.
    FColumns = {rcImportance, rcDescription, rcModified, rcExpiry, rcUserName, rcURL, rcPath, rcComments, rcTags};
    SetupEntryTree(vtEntries, FColumns, {});
    vtEntries->setColumnWidth(0, 24);
    vtEntries->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see Enter before the list handles it.
    vtEntries->installEventFilter(this);

    pmEntries = new QMenu(this);
    pmEntries->setObjectName(QStringLiteral("pmEntries"));
    // The menu items start without text and are named, so that RetranslateUi can fill them in.
    auto add = [this](QAction*& a, const char* name, void (TfrmSearchPass::*handler)()) {
        a = pmEntries->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
    };
    add(pmiOpen, "pmiOpen", &TfrmSearchPass::pmiOpenClick);
    pmEntries->addSeparator();
    add(pmiModify, "pmiModify", &TfrmSearchPass::pmiModifyClick);
    pmEntries->addSeparator();
    add(pmiCopyPass, "pmiCopyPass", &TfrmSearchPass::pmiCopyPassClick);
    add(pmiCopyUser, "pmiCopyUser", &TfrmSearchPass::pmiCopyUserClick);
    add(pmiCopyURL, "pmiCopyURL", &TfrmSearchPass::pmiCopyURLClick);
    pmEntries->addSeparator();
    add(pmiOpenURL, "pmiOpenURL", &TfrmSearchPass::pmiOpenURLClick);

    // Four columns, caption and field twice over. r is the current row: the folder is in row 0,
    // the check boxes in 1, the tip in 2, and the fields run from 3 to 9. Wide widgets span
    // several columns.
    auto* grid = new QGridLayout;
    int r = 0;
    grid->addWidget(Caption(this, "lblGroup", cbGroup), r, 0);
    grid->addWidget(cbGroup, r, 1, 1, 3);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkSubGroups);
    checks->addWidget(ckbExpired);
    checks->addWidget(chkHistory);
    checks->addStretch(1);
    grid->addLayout(checks, ++r, 1, 1, 3);
    auto* tip = new QHBoxLayout;
    tip->addWidget(imgInfo, 0, Qt::AlignTop);
    tip->addWidget(lblTip, 1);
    grid->addLayout(tip, ++r, 0, 1, 4);
    ++r;
    grid->addWidget(Caption(this, "lblDescription", edtDescription), r, 0);
    grid->addWidget(edtDescription, r, 1);
    grid->addWidget(Caption(this, "lblUserName", edtUserName), r, 2);
    grid->addWidget(edtUserName, r, 3);
    ++r;
    grid->addWidget(Caption(this, "lblURL", edtURL), r, 0);
    grid->addWidget(edtURL, r, 1, 1, 3);
    ++r;
    grid->addWidget(Caption(this, "lblComments", edtComments), r, 0);
    grid->addWidget(edtComments, r, 1);
    grid->addWidget(Caption(this, "lblTags", edtTags), r, 2);
    grid->addWidget(edtTags, r, 3);
    ++r;
    grid->addWidget(chkCDatePicker, r, 0);
    grid->addWidget(CDatePicker, r, 1);
    grid->addWidget(chkCDatePicker2, r, 2);
    grid->addWidget(CDatePicker2, r, 3);
    ++r;
    grid->addWidget(chkEDatePicker, r, 0);
    grid->addWidget(EDatePicker, r, 1);
    grid->addWidget(chkEDatePicker2, r, 2);
    grid->addWidget(EDatePicker2, r, 3);
    ++r;
    grid->addWidget(chkAttachments, r, 0, 1, 2);
    grid->addWidget(seAttachments, r, 2);
    ++r;
    grid->addWidget(Caption(this, "lblImportance", cboxImportance), r, 0);
    grid->addWidget(cboxImportance, r, 1);
    grid->addWidget(Caption(this, "lblCategory", cbCategory), r, 2);
    grid->addWidget(cbCategory, r, 3);
    // Only the two field columns take up extra width; the caption columns keep their natural size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(bbnSearch);
    buttons->addWidget(bbnClear);
    buttons->addStretch(1);
    buttons->addWidget(bbnClose);
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(vtEntries, 1);
    v->addWidget(StatusBar);

    connect(bbnSearch, &QPushButton::clicked, this, &TfrmSearchPass::bbnSearchClick);
    connect(bbnClear, &QPushButton::clicked, this, &TfrmSearchPass::bbnClearClick);
    connect(bbnClose, &QPushButton::clicked, this, &TfrmSearchPass::reject);
    connect(ckbExpired, &QCheckBox::toggled, this, &TfrmSearchPass::ckbExpiredClick);
    // toggled fires on a change only, so the starting state of the spin box is set by hand further
    // down.
    connect(chkAttachments, &QCheckBox::toggled, seAttachments, &QWidget::setEnabled);
    connect(vtEntries, &QTreeWidget::itemDoubleClicked, this, &TfrmSearchPass::pmiModifyClick);
    connect(vtEntries, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateActions();
        pmEntries->popup(vtEntries->viewport()->mapToGlobal(at));
    });
    connect(vtEntries, &QTreeWidget::itemSelectionChanged, this, &TfrmSearchPass::UpdateActions);
    // Keeps the list current when entries change elsewhere while the window is open.
    connect(&EntryChanges(), &TEntryChanges::Changed, this, [this] { RefreshEntryRows(vtEntries, FDb); });

    if (FDb) {
        // Each folder's pointer is stored with its item; bbnSearchClick and SelectFolder rely on
        // that.
        FillGroupComboBox(&FDb->Passwords, cbGroup);
        cbGroup->setCurrentIndex(0);
        for (int i = 0; i < FDb->Categories.Count(); ++i)
            cbCategory->addItem(QString::fromStdString(FDb->Categories[i]));
    }
    // Fills the importance list, so it has to precede bbnClearClick, which selects index 0 in it
    // and gives the date pickers their first values.
    RetranslateUi();
    bbnClearClick();
    seAttachments->setEnabled(chkAttachments->isChecked());
    UpdateActions();
    FitToContents(QSize(800, 528), false);
    setMinimumSize(800, 528);
    edtDescription->setFocus();
}

void TfrmSearchPass::RetranslateUi() {
    ApplyFormTexts(this, kSearchPassTexts);
    QStringList captions;
    for (int i = 0; i < 9; ++i) captions << kSearchPassTexts("IDS_COL" + std::to_string(i));
    vtEntries->setHeaderLabels(captions);
    // Refilling the list loses the selection, so the index is kept across it. On the first call
    // the list is empty and the index is -1, which becomes 0, "Any".
    const int importance = std::max(0, cboxImportance->currentIndex());
    cboxImportance->clear();
    // The order carries meaning: Criteria works out the importance from the index.
    for (const char* id : {"IDS_Any", "IDS_High", "IDS_Medium", "IDS_Low"}) cboxImportance->addItem(kSearchPassTexts(id));
    cboxImportance->setCurrentIndex(importance);
}

// Called after construction, since the constructor selects the first folder. With no matching item
// and an index of -1, no folder would be chosen and a search would list nothing.
void TfrmSearchPass::SelectFolder(TInfo2Items* folder) {
    cbGroup->setCurrentIndex(IndexOfComboData(cbGroup, folder));
}

// Empties the inputs, the list and the pending result. The check boxes for subfolders and history
// are left as they are.
void TfrmSearchPass::bbnClearClick() {
    // Without a database the combo box has no items, and -1 is the only valid index.
    cbGroup->setCurrentIndex(cbGroup->count() > 0 ? 0 : -1);
    for (QLineEdit* e : {edtDescription, edtUserName, edtURL, edtComments, edtTags}) e->clear();
    cbCategory->setEditText(QString());
    ckbExpired->setChecked(false);
    cboxImportance->setCurrentIndex(0);
    const QDateTime now = QDateTime::currentDateTime();
    // The dates are only suggestions, the past month for changes and the coming month for expiry;
    // they count once their check box is ticked, and all four are unticked below.
    CDatePicker->setDateTime(now.addMonths(-1));
    CDatePicker2->setDateTime(now);
    EDatePicker->setDateTime(now);
    EDatePicker2->setDateTime(now.addMonths(1));
    for (QCheckBox* c : {chkCDatePicker, chkCDatePicker2, chkEDatePicker, chkEDatePicker2}) c->setChecked(false);
    chkAttachments->setChecked(false);
    seAttachments->setValue(0);
    vtEntries->clear();
    StatusBar->clearMessage();
    // The list it was chosen from is gone, so the choice goes with it.
    FItem = nullptr;
}

// Ticking the box for all expired entries disables the four expiry controls, unticking enables
// them again. bbnClearClick gets here too, through the toggled signal, if the box was ticked.
void TfrmSearchPass::ckbExpiredClick() {
    // A bound ticked before stays in force while its picker is disabled.
    const bool on = !ckbExpired->isChecked();
    // The casts give the braced list one element type; check boxes and pickers mixed would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(chkEDatePicker), static_cast<QWidget*>(EDatePicker),
                       static_cast<QWidget*>(chkEDatePicker2), static_cast<QWidget*>(EDatePicker2)})
        w->setEnabled(on);
}

// Reads the widgets and changes nothing. Texts are passed on as typed, wildcards included; a
// broken mask shows up only in the search. The dates are filled in even when unused, and the flag
// beside each one tells whether it applies.
TAdvancedSearchCriteria TfrmSearchPass::Criteria() const {
    TAdvancedSearchCriteria c;
    c.Description = edtDescription->text().toStdString();
    c.UserName = edtUserName->text().toStdString();
    c.URL = edtURL->text().toStdString();
    c.Comments = edtComments->text().toStdString();
    c.Tags = edtTags->text().toStdString();
    c.Category = cbCategory->currentText().toStdString();
    c.ModifiedAfterOn = chkCDatePicker->isChecked();
    c.ModifiedAfter = SearchDateTime(CDatePicker->dateTime());
    c.ModifiedBeforeOn = chkCDatePicker2->isChecked();
    c.ModifiedBefore = SearchDateTime(CDatePicker2->dateTime());
    c.ExpiredAfterOn = chkEDatePicker->isChecked();
    c.ExpiredAfter = SearchDateTime(EDatePicker->dateTime());
    c.ExpiredBeforeOn = chkEDatePicker2->isChecked();
    c.ExpiredBefore = SearchDateTime(EDatePicker2->dateTime());
    // Shifts the list index so that "Any" becomes -1: High is 0, Medium 1 and Low 2.
    c.Importance = cboxImportance->currentIndex() - 1;
    c.AllExpired = ckbExpired->isChecked();
    c.AttachmentsOn = chkAttachments->isChecked();
    // Stays in KB, as entered, and matters only together with AttachmentsOn.
    c.AttachmentsKB = seAttachments->value();
    c.WithHistory = chkHistory->isChecked();
    c.SubFolders = chkSubGroups->isChecked();
    return c;
}

// Collects the hits in a local vector first and replaces the list only once the search has
// succeeded, so a mistyped mask costs the user nothing already found.
void TfrmSearchPass::bbnSearchClick() {
    bbnSearch->setEnabled(false);
    StatusBar->clearMessage();
    // Paints at once, because no events are handled while the search runs and the disabled button
    // would otherwise not be seen.
    repaint();
    // With no current item the data is an invalid variant, which converts to a null pointer; the
    // search is then skipped and the list ends up empty.
    auto* folder = static_cast<TInfo2Items*>(cbGroup->itemData(cbGroup->currentIndex(), kComboDataRole).value<void*>());
    std::vector<TInfo2Item*> found;
    try {
        const TAdvancedSearchCriteria criteria = Criteria();
        if (folder) {
            // A broken mask stops here, before the list is touched.
            AdvancedSearch(*folder, criteria, found);
        }
    } catch (const EInvalidMask& e) {
        // This exit skips the code at the end, so the button has to be enabled here as well.
        bbnSearch->setEnabled(true);
        MessageDlg(QString::fromStdString(e.Message()), QMessageBox::Critical);
        return;
    }
    vtEntries->clear();
    // Dropped together with the rows, so an earlier choice can't outlast its result list.
    FItem = nullptr;
    // With sorting on, each inserted row would be put in place singly; switching it on again after
    // the loop sorts the list once.
    vtEntries->setSortingEnabled(false);
    for (TInfo2Item* item : found) vtEntries->addTopLevelItem(new TEntryRow(*item, FColumns, false));
    vtEntries->setSortingEnabled(true);
    const int n = vtEntries->topLevelItemCount();
    // 12 hits give "12 passwords found."; none gives the separate text ID1.
    StatusBar->showMessage(n == 0 ? kSearchPassTexts("ID1") : FormatText(kSearchPassTexts("ID2"), {n}));
    bbnSearch->setEnabled(true);
    if (n > 0) {
        // Moves the focus to the list, so that the next Enter opens the first hit instead of
        // repeating the search.
        vtEntries->setFocus();
        vtEntries->setCurrentItem(vtEntries->topLevelItem(0));
    }
    // Needed when nothing was found, as no row is selected then that could trigger it.
    UpdateActions();
}

// Refreshes before it reads the selection, because a refresh may remove rows. Null means that
// nothing is selected or that the row's entry no longer exists, so callers have to check.
TInfo2Item* TfrmSearchPass::FirstSelected() {
    RefreshEntryRows(vtEntries, FDb);
    const QList<QTreeWidgetItem*> rows = vtEntries->selectedItems();
    if (rows.isEmpty()) return nullptr;
    auto* row = dynamic_cast<TEntryRow*>(rows.first());
    return row ? row->Entry(FDb) : nullptr;
}

// Works on the rows as they stand, without the refresh that FirstSelected does, and enables the
// menu items for the first selected entry.
void TfrmSearchPass::UpdateActions() {
    const QList<QTreeWidgetItem*> rows = vtEntries->selectedItems();
    auto* row = rows.isEmpty() ? nullptr : dynamic_cast<TEntryRow*>(rows.first());
    TInfo2Item* e = row ? row->Entry(FDb) : nullptr;
    pmiOpen->setEnabled(e);
    pmiModify->setEnabled(e);
    // Takes the string by value and wipes it after the test, so that a password fetched only to
    // see whether there is one does not linger in memory.
    auto has = [](std::string s) {
        const bool any = !s.empty();
        WipeBytes(s);
        return any;
    };
    pmiCopyPass->setEnabled(e && has(e->GetPass()));
    pmiCopyUser->setEnabled(e && has(e->GetLogin()));
    pmiCopyURL->setEnabled(e && has(e->GetURL()));
    // Opening and copying a URL have the same condition, so the result is reused.
    pmiOpenURL->setEnabled(pmiCopyURL->isEnabled());
}

// Closes the window with the entry as its result; FItem has to be set before accept, because
// ShowSearchDialog reads it once exec returns.
void TfrmSearchPass::pmiOpenClick() {
    TInfo2Item* e = FirstSelected();
    if (!e) return;
    FItem = e;
    accept();
}

void TfrmSearchPass::pmiModifyClick() {
    TInfo2Item* e = FirstSelected();
    if (!e) return;
    try {
        // The check for read access comes before the editor opens. It stands inside the try, so an
        // EAbort from it ends the command as quietly as one from the editor.
        ItemPolicyCheck(e, arRead);
        if (PasswordToolsHost().EditInfoItem(*e)) FChanged = true;
    } catch (const EAbort&) {
    }
    RefreshEntryRows(vtEntries, FDb);
}

// Shared by the three copy commands below, where 1 is the user name, 2 the password and 3 the URL.
// The clipboard hook may be unset, and then nothing is copied.
void TfrmSearchPass::CopyField(int field) {
    TInfo2Item* e = FirstSelected();
    if (!e) return;
    if (const auto& copy = EntryEditorDialogs().CopyItemFieldToClipboard) {
        try {
            copy(*e, field, QString());
        } catch (const EAbort&) {
        }
    }
}

void TfrmSearchPass::pmiCopyPassClick() { CopyField(2); }
void TfrmSearchPass::pmiCopyUserClick() { CopyField(1); }
void TfrmSearchPass::pmiCopyURLClick() { CopyField(3); }

void TfrmSearchPass::pmiOpenURLClick() {
    TInfo2Item* e = FirstSelected();
    if (!e) return;
    const QString url = QString::fromStdString(e->GetURL());
    // The menu item is disabled for an empty URL, but its state dates from the last update and the
    // entry may have changed since.
    if (url.isEmpty()) return;
    if (const auto& open = EntryEditorDialogs().OpenURL) {
        try {
            open(url, *e);
        } catch (const EAbort&) {
        }
    }
}

// Text fields let Enter through to the window, where it starts the search. The event is accepted
// and not passed on, since the base dialog has its own use for Enter.
void TfrmSearchPass::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (vtEntries->hasFocus())
            pmiModifyClick();
        else
            bbnSearchClick();
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TfrmSearchPass::eventFilter(QObject* watched, QEvent* event) {
    if (watched == vtEntries && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pmiModifyClick();
            // Returning true ends the event here; otherwise the list would handle Enter as well,
            // and it could reach keyPressEvent and open the entry a second time.
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

// Returns the entry chosen with "Open containing folder", or null if the window was closed in
// another way. The pointer leads into the database and not into the window, so it stays usable
// after the window is destroyed.
TInfo2Item* ShowSearchDialog(TPassFile& db, TInfo2Items& folder) {
    TModalDialogScope modal;
    TfrmSearchPass frm(DialogParent(), &db);
    frm.SelectFolder(&folder);
    const bool ok = frm.exec() == QDialog::Accepted;
    // Edits take effect while the window is open, so the database is marked as modified even when
    // no entry was chosen.
    if (frm.FChanged) PasswordToolsHost().SetModified();
    return ok ? frm.FItem : nullptr;
}

}  // namespace nv
