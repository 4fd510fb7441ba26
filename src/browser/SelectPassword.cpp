/*
 * Finds the entries that fit a page address or a set of files and settles on one, asking the user
 * only when the choice is open. The address and file functions let DecideWithoutPrompt try first
 * and otherwise run the list dialog through RunPrompt; the web form function gets its matches
 * ready made. In the dialog a countdown, a click elsewhere, Escape and Cancel all give the same
 * cancel result. Entries travel as plain pointers that nothing here owns, so they must outlive the
 * prompt.
 */
#include "browser/SelectPassword.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/StrUtils.h"
#include "browser/BrowserPrompts.h"
#include "browser/Permission.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/UrlScheme.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kSelectPasswordTexts("TfrmSelectPassword", {
    {"lblMainInstruction", "Which entry would you like to use?"},
    {"IDS_1", "Close this dialog box automatically in %d seconds"},
    {"btnNotNow", "Ignore this URL"},
    {"btnOK", "OK"},
    {"bbnCancel", "Cancel"},
    {"colDescription", "Description"},
    {"colUserName", "User name"},
    {"colModified", "Modified"},
    {"colURL", "URL"},
    {"colComments", "Comments"},
});

constexpr int kEntryRole = Qt::UserRole;
// Compared in event() with the time since the first show: a deactivation after 299 ms is ignored,
// one after 300 ms closes the prompt.
constexpr qint64 kSettleMs = 300;
constexpr int kColumnWidths[] = {150, 90, 120, 100, 100};
const char* const kColumnIds[] = {"colDescription", "colUserName", "colModified", "colURL", "colComments"};

// Column 1 is the user name, and a direction of -1 reverses the order. Both outlive the single
// dialog, so the next prompt opens with the sort the user last clicked.
int g_SortColumn = 1;
int g_SortDirection = 1;

// The pointer was stored as void* from a TInfo2Item*, so it must be cast back to exactly that
// type; a null row gives null.
TInfo2Item* RowEntry(const QTreeWidgetItem* row) {
    return row ? static_cast<TInfo2Item*>(row->data(0, kEntryRole).value<void*>()) : nullptr;
}

int CompareRows(const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    int result = 0;
    switch (g_SortColumn) {
        case 0:
        case 1:
        case 3:
        case 4:
            result = QString::localeAwareCompare(a->text(g_SortColumn), b->text(g_SortColumn));
            break;
        // Dates are compared as values, because the order of their display texts need not be the
        // order in time.
        case 2: {
            const TDateTime da = RowEntry(a)->CDate(), db = RowEntry(b)->CDate();
            result = da < db ? -1 : da > db ? 1 : 0;
            break;
        }
        default:
            break;
    }
    // Equal rows stay 0 in both directions, so the stable sort in SortRows keeps their order when
    // the direction is flipped.
    return result * g_SortDirection;
}

// The countdown's length: the setting when it is on, else 10 seconds.
int AutoCloseSeconds() {
    return AutoClosePasswordSelect > 0 ? AutoClosePasswordSelect : 10;
}

// The decision shared by the address and the file routines: the only
// candidate, none, the silent abort while a dialog is open, or the entry
// the program opened last. False when the prompt is to decide.
bool DecideWithoutPrompt(const std::vector<TInfo2Item*>& candidates, const std::string& lastLaunched,
                         TInfo2Item*& result) {
    // No candidate gives null and true, one gives that entry and true, both without looking at
    // open dialogs. With three candidates, an open dialog raises EAbort before the last opened
    // entry is considered; otherwise a matching fingerprint wins, and without one the answer is
    // false with a null result.
    result = nullptr;
    if (candidates.size() == 1) result = candidates.front();
    if (candidates.size() <= 1) return true;
    if (ModalDialogCount() > 0) throw EAbort();
    for (TInfo2Item* item : candidates)
        if (!lastLaunched.empty() && item->FingerPrint() == lastLaunched) {
            result = item;
            return true;
        }
    return false;
}

// The chosen entry is set in each case: it is null for every result but OK, so a value the caller
// had put there does not survive a Cancel. The selection can still be read after exec because the
// form lives until this function returns.
int RunPrompt(TOutsideWindow& outside, const std::vector<TInfo2Item*>& entries, TInfo2Item*& chosen) {
    TfrmSelectPassword frm;
    outside.Attach(frm);
    frm.SetEntries(entries);
    frm.SetPlace(outside.PromptRect(frm, false));
    outside.KeepMainWindowAway();
    const int result = frm.exec();
    chosen = result == mrPromptOK ? frm.SelectedEntry() : nullptr;
    return result;
}

}  // namespace

TfrmSelectPassword::TfrmSelectPassword(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmSelectPassword"));
    SetPosition(poDesigned);
    // A window of its own with a taskbar button, the close box only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    lblMainInstruction = NewMainInstruction(this, false);
    lvPasswords = NewNamed<QTreeWidget>(this, "lvPasswords");
    lvPasswords->setRootIsDecorated(false);
    lvPasswords->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvPasswords->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvPasswords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPasswords->setColumnCount(5);
    lvPasswords->header()->setSectionsClickable(true);
    lvPasswords->header()->setSortIndicatorShown(false);
    for (int i = 0; i < 5; ++i) lvPasswords->setColumnWidth(i, kColumnWidths[i]);
    chkAutoClosePasswordSelect = NewNamed<QCheckBox>(this, "chkAutoClosePasswordSelect");
    btnNotNow = NewNamed<QPushButton>(this, "btnNotNow");
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(lblMainInstruction);
    body->addWidget(lvPasswords, 1);
    body->addWidget(chkAutoClosePasswordSelect);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNotNow);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(bbnCancel);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);

    connect(chkAutoClosePasswordSelect, &QCheckBox::clicked, this, &TfrmSelectPassword::chkAutoClosePasswordSelectClick);
    connect(Timer1, &QTimer::timeout, this, &TfrmSelectPassword::Timer1Timer);
    connect(lvPasswords->header(), &QHeaderView::sectionClicked, this, &TfrmSelectPassword::lvPasswordsColumnClick);
    connect(lvPasswords, &QTreeWidget::itemDoubleClicked, this, &TfrmSelectPassword::lvPasswordsDblClick);
    connect(lvPasswords, &QTreeWidget::itemSelectionChanged, this, &TfrmSelectPassword::UpdateActions);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSelectPassword::btnOKClick);
    connect(btnNotNow, &QPushButton::clicked, this, [this] { done(mrPromptIgnore); });
    connect(bbnCancel, &QPushButton::clicked, this, [this] { done(mrPromptCancel); });
    FitToContents(QSize(611, 409), false);
    RetranslateUi();
    UpdateActions();
}

int TfrmSelectPassword::SortColumn() {
    return g_SortColumn;
}

int TfrmSelectPassword::SortDirection() {
    return g_SortDirection;
}

void TfrmSelectPassword::ResetSort() {
    g_SortColumn = 1;
    g_SortDirection = 1;
}

void TfrmSelectPassword::SetEntries(const std::vector<TInfo2Item*>& entries) {
    lvPasswords->clear();
    for (TInfo2Item* item : entries) {
        auto* row = new QTreeWidgetItem(lvPasswords);
        row->setText(0, QString::fromStdString(item->ID));
        row->setText(1, QString::fromStdString(item->GetLogin()));
        row->setText(2, QString::fromStdString(DateTimeToDisplayText(item->CDate())));
        row->setText(3, QString::fromStdString(item->GetURL()));
        // Line breaks and runs of spaces become single spaces, so a comment of several lines stays
        // on one line of the list.
        row->setText(4, QString::fromStdString(item->GetComment()).simplified());
        row->setIcon(0, MainListIcon(GetItemImageIndex(*item)));
        row->setData(0, kEntryRole, QVariant::fromValue(static_cast<void*>(item)));
    }
    // Sorted before the first row is picked, so the preselected entry is the top one on screen,
    // not the first of the vector.
    SortRows();
    if (QTreeWidgetItem* first = lvPasswords->topLevelItem(0)) {
        lvPasswords->setCurrentItem(first);
        first->setSelected(true);
    }
    UpdateActions();
}

TInfo2Item* TfrmSelectPassword::SelectedEntry() const {
    for (int i = 0; i < lvPasswords->topLevelItemCount(); ++i)
        if (lvPasswords->topLevelItem(i)->isSelected()) return RowEntry(lvPasswords->topLevelItem(i));
    return nullptr;
}

// takeTopLevelItem hands each row over to this code and addTopLevelItem gives it back to the list,
// so no row may be dropped in between. Rows taken out lose their selection, which the caller has
// to set again.
void TfrmSelectPassword::SortRows() {
    std::vector<QTreeWidgetItem*> rows;
    while (lvPasswords->topLevelItemCount() > 0) rows.push_back(lvPasswords->takeTopLevelItem(0));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return CompareRows(a, b) < 0; });
    for (QTreeWidgetItem* row : rows) lvPasswords->addTopLevelItem(row);
}

void TfrmSelectPassword::lvPasswordsColumnClick(int column) {
    // The old column must be compared before it is replaced. From column 1 with direction 1, a
    // click on 1 gives direction -1, and a click on 2 after that gives column 2 with direction 1.
    g_SortDirection = column == g_SortColumn ? -g_SortDirection : 1;
    g_SortColumn = column;
    // Remembered by entry, since SortRows changes the row numbers. With nothing selected it is
    // null and matches no row.
    TInfo2Item* selected = SelectedEntry();
    SortRows();
    for (int i = 0; i < lvPasswords->topLevelItemCount(); ++i)
        if (RowEntry(lvPasswords->topLevelItem(i)) == selected) lvPasswords->topLevelItem(i)->setSelected(true);
}

void TfrmSelectPassword::UpdateActions() {
    btnOK->setEnabled(SelectedEntry() != nullptr);
}

void TfrmSelectPassword::lvPasswordsDblClick() {
    UpdateActions();
    if (btnOK->isEnabled()) btnOK->click();
}

void TfrmSelectPassword::btnOKClick() {
    FSelected = SelectedEntry();
    if (FSelected) done(mrPromptOK);
}

void TfrmSelectPassword::ResetCounter() {
    FCounter = AutoCloseSeconds();
}

void TfrmSelectPassword::UpdateCounterCaption() {
    chkAutoClosePasswordSelect->setText(FormatText(kSelectPasswordTexts("IDS_1"), {FCounter}));
}

// A tick by the user starts a full countdown and an untick stops it. The setting is not written
// here, so the choice holds for this prompt.
void TfrmSelectPassword::chkAutoClosePasswordSelectClick() {
    ResetCounter();
    if (chkAutoClosePasswordSelect->isChecked())
        Timer1->start();
    else
        Timer1->stop();
    UpdateCounterCaption();
}

// Runs once a second. Starting at 5, the caption counts 4, 3, 2, 1, 0, and the fifth tick closes
// the prompt as Cancel, about five seconds after the start.
void TfrmSelectPassword::Timer1Timer() {
    if (!chkAutoClosePasswordSelect->isChecked()) return;
    --FCounter;
    UpdateCounterCaption();
    if (FCounter <= 0) {
        Timer1->stop();
        done(mrPromptCancel);
    }
}

void TfrmSelectPassword::RetranslateUi() {
    ApplyFormTexts(this, kSelectPasswordTexts);
    QStringList headers;
    for (const char* id : kColumnIds) headers << kSelectPasswordTexts(id);
    lvPasswords->setHeaderLabels(headers);
    // The caption holds a %d and its text is stored as IDS_1, not under the check box's name, so
    // it is filled in separately, like the column headers.
    UpdateCounterCaption();
}

void TfrmSelectPassword::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // Only the first show sets the prompt up; a later restore must not restart the countdown or
    // move the window.
    if (event->spontaneous() || FPlaced) return;
    FPlaced = true;
    FShownAt.start();
    setWindowTitle(ApplicationTitle());
    // setChecked does not emit clicked, so chkAutoClosePasswordSelectClick does not run and the
    // timer has to be started here.
    chkAutoClosePasswordSelect->setChecked(AutoClosePasswordSelect > 0);
    ResetCounter();
    if (chkAutoClosePasswordSelect->isChecked()) Timer1->start();
    UpdateCounterCaption();
    BringPromptToFront(*this, FRect);
    lvPasswords->setFocus();
}

// The visibility and timer tests leave out deactivations before the first show and those that
// follow from hiding the window, so a prompt that is already answered is not closed a second time.
bool TfrmSelectPassword::event(QEvent* event) {
    // Clicking elsewhere closes the prompt as Cancel. A deactivation while the
    // window system still settles the new window is not the user's.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && FShownAt.isValid() &&
        FShownAt.elapsed() >= kSettleMs) {
        done(mrPromptCancel);
        return true;
    }
    return TfrmDialogTemplate::event(event);
}

void TfrmSelectPassword::reject() {
    done(mrPromptCancel);
}

// The buttons, the countdown, a deactivation and Escape all pass here, so no later tick can change
// the result of an answered prompt.
void TfrmSelectPassword::done(int result) {
    Timer1->stop();
    TfrmDialogTemplate::done(result);
}

std::vector<TInfo2Item*> FindEntriesForURL(TPassFile* db, const std::string& url) {
    std::vector<TInfo2Item*> found;
    if (!db) return found;
    WalkPromptEntries(db->Passwords, [&](TInfo2Item& item) {
        if (!item.DoNotAddon && item.IsURLMatches(url) && item.CanRead(true) &&
            (!HideExpiredSearch || !item.GetExpired()))
            found.push_back(&item);
        return false;
    });
    return found;
}

std::vector<TInfo2Item*> FindEncryptedFileEntries(TPassFile* db, const std::string& files) {
    std::vector<TInfo2Item*> found;
    if (!db) return found;
    TStringList lines;
    lines.SetText(Trim(files));
    WalkPromptEntries(db->Passwords, [&](TInfo2Item& item) {
        if (item.InfoClass() != icEncryptedFile || !item.CanRead(true)) return false;
        for (int i = 0; i < item.Fields.Count(); ++i) {
            // A field's value is the folder and its name the file: C:\Docs and a.txt give
            // C:\Docs\a.txt, which is compared with each line.
            const std::string path = IncludeTrailingPathDelimiter(item.Fields[i].GetValue()) + item.Fields[i].name;
            for (int j = 0; j < lines.Count(); ++j)
                if (AnsiSameText(path, lines[j])) {
                    found.push_back(&item);
                    // Leaves at the first match, so an entry that lists several of the files is
                    // found once.
                    return false;
                }
        }
        return false;
    });
    return found;
}

// An https entry fills a page of another scheme only when the user confirms it.
TInfo2Item* ConfirmedForPage(TInfo2Item* item, const std::string& url) {
    // The conditions are tried from left to right: null passes through, the question appears only
    // when the address needs it, and a No turns the entry into null.
    return item && URLNeedsSchemeConfirmation(*item, url) && !ConfirmSchemeFill(*item, url) ? nullptr : item;
}

TInfo2Item* SelectEntryForWebForm(TPassFile& db, const std::string& url, const std::vector<TInfo2Item*>& matches) {
    TModalDialogScope modal;
    if (matches.size() == 1) return ConfirmedForPage(matches.front(), url);
    TOutsideWindow outside(0, TOutsideWindow::prNever, TOutsideWindow::mwHidden, true);
    TInfo2Item* chosen = nullptr;
    if (RunPrompt(outside, matches, chosen) == mrPromptIgnore) AddSiteToIgnore(db, url);
    return ConfirmedForPage(chosen, url);
}

TInfo2Item* SelectEntryForURL(TPassFile* db, TWindowId window, const std::string& url,
                              const std::string& lastLaunched) {
    if (!db) return nullptr;
    const std::vector<TInfo2Item*> candidates = FindEntriesForURL(db, url);
    TInfo2Item* result = nullptr;
    // Only filling needs the confirmation; showing the entry in the top bar does not.
    if (DecideWithoutPrompt(candidates, lastLaunched, result))
        return AddonFill ? ConfirmedForPage(result, url) : result;
    const TBrowserPromptServices& s = BrowserPromptServices();
    // With AddonFill off, this first candidate is the answer, or null outside the top bar mode.
    // With AddonFill on, RunPrompt overwrites it.
    if (AddonSelectTopbar && s.InTopBarMode && s.InTopBarMode()) result = candidates.front();
    if (!AddonFill) return result;
    TModalDialogScope modal;
    TOutsideWindow outside(window, TOutsideWindow::prInternetExplorer, TOutsideWindow::mwHidden, true);
    if (RunPrompt(outside, candidates, result) == mrPromptIgnore) AddSiteToIgnore(*db, url);
    return ConfirmedForPage(result, url);
}

TInfo2Item* SelectEncryptedFileEntry(TPassFile* db, TWindowId window, const std::string& files,
                                     const std::string& lastLaunched) {
    if (!db) return nullptr;
    const std::vector<TInfo2Item*> candidates = FindEncryptedFileEntries(db, files);
    TInfo2Item* result = nullptr;
    if (DecideWithoutPrompt(candidates, lastLaunched, result)) return result;
    TModalDialogScope modal;
    TOutsideWindow outside(window, TOutsideWindow::prAlways, TOutsideWindow::mwUntouched, false);
    // The result code is not used: Ignore has the same effect as Cancel here, a null result and no
    // change to the ignore list.
    RunPrompt(outside, candidates, result);
    return result;
}

}  // namespace nv
