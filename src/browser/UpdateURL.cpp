/*
 * Finds the entry to which a captured login belongs and, when only the user name and password
 * agree with stored entries, asks the user what to do. AssociateURLWithEntry searches the database
 * in passes of falling strictness and opens the form only if the last pass collected something.
 * The form is a small wizard: page 0 chooses the way, page 1 picks an entry and an address, page 2
 * edits a new entry. The page chosen sets FForwardResult, the modal result that the forward button
 * later returns, and the caller reads the choice back from the widgets after exec.
 */
#include "browser/UpdateURL.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/SettingsKeys.h"
#include "base/StrUtils.h"
#include "browser/BrowserPrompts.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/QtText.h"
#include "gui/SitesToIgnore.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The IDS and col texts belong to no widget of that name: UpdateActions and RetranslateUi fetch
// them by key.
const TFormTexts kUpdateURLTexts("TfrmUpdateURL", {
    {"lblMainInstruction", "One or more entries have the same user name and password. Would you like to associate "
                           "this URL with one of them or create a new entry?"},
    {"btnAssociate", "Associate URL with an existing password entry"},
    {"btnCreate", "Create a new password entry"},
    {"Label3", "Entries with the same user name and password:"},
    {"colDescription", "Description"},
    {"colDefaultURL", "Default URL"},
    {"colLastModified", "Last modified"},
    {"Label4", "URL or Mask to associate:"},
    {"rbCustomMask", "Custom URL Mask:"},
    {"lblDescription", "Description:"},
    {"lblLogin", "User Name:"},
    {"lblPassword", "Password:"},
    {"lblURL", "URL:"},
    {"edtURL.Hint", "Enter the address of the Website for which the current password will be used"},
    {"lblGroup", "Folder:"},
    {"btnBack", "< &Back"},
    {"bbnCancel", "Cancel"},
    {"IDS_4", "&Finish"},
    {"IDS_5", "&Next >"},
});

// Column 0 of each row carries the entry's pointer under this role, so a row still leads to its
// entry after sorting.
constexpr int kUrlEntryRole = Qt::UserRole;

// 1 sorts upwards and -1 downwards. The direction is shared by all forms and outlives each of
// them, while the sort column belongs to one form and starts at 0.
int g_UrlSortDirection = -1;

TInfo2Item* UrlRowEntry(const QTreeWidgetItem* row) {
    return row ? static_cast<TInfo2Item*>(row->data(0, kUrlEntryRole).value<void*>()) : nullptr;
}

}  // namespace

TfrmUpdateURL::TfrmUpdateURL(TPassFile& db, QWidget* parent) : TfrmDialogTemplate(parent), FDb(db) {
    setObjectName(QStringLiteral("frmUpdateURL"));
    SetPosition(poDesigned);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PageControl = NewNamed<QStackedWidget>(this, "PageControl");
    ts0 = NewNamed<QWidget>(PageControl, "ts0");
    tsUpdate = NewNamed<QWidget>(PageControl, "tsUpdate");
    tsNew = NewNamed<QWidget>(PageControl, "tsNew");
    // The order of these three calls fixes the page numbers 0, 1 and 2 that UpdateActions tests.
    PageControl->addWidget(ts0);
    PageControl->addWidget(tsUpdate);
    PageControl->addWidget(tsNew);

    lblMainInstruction = NewMainInstruction(ts0);
    btnAssociate = NewNamed<QCommandLinkButton>(ts0, "btnAssociate");
    btnCreate = NewNamed<QCommandLinkButton>(ts0, "btnCreate");
    auto* page0 = new QVBoxLayout(ts0);
    page0->addWidget(lblMainInstruction);
    page0->addSpacing(12);
    page0->addWidget(btnAssociate);
    page0->addWidget(btnCreate);
    page0->addStretch(1);

    Label3 = NewNamed<QLabel>(tsUpdate, "Label3");
    lvItems = NewNamed<QTreeWidget>(tsUpdate, "lvItems");
    lvItems->setRootIsDecorated(false);
    lvItems->setSelectionMode(QAbstractItemView::SingleSelection);
    lvItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvItems->setColumnCount(3);
    lvItems->header()->setSectionsClickable(true);
    lvItems->header()->setStretchLastSection(false);
    lvItems->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lvItems->setColumnWidth(0, 150);
    lvItems->setColumnWidth(2, 120);
    Label4 = NewNamed<QLabel>(tsUpdate, "Label4");
    rbExact = NewNamed<QRadioButton>(tsUpdate, "rbExact");
    rbMask = NewNamed<QRadioButton>(tsUpdate, "rbMask");
    // Radio buttons with the same parent exclude each other, so the three choices stay one group
    // although the custom one sits in a nested layout.
    rbMask->setChecked(true);
    rbCustomMask = NewNamed<QRadioButton>(tsUpdate, "rbCustomMask");
    edtCustomMask = NewNamed<QLineEdit>(tsUpdate, "edtCustomMask");
    edtCustomMask->setEnabled(false);
    auto* page1 = new QVBoxLayout(tsUpdate);
    page1->addWidget(Label3);
    page1->addWidget(lvItems, 1);
    page1->addWidget(Label4);
    page1->addWidget(rbExact);
    page1->addWidget(rbMask);
    auto* custom = new QHBoxLayout;
    custom->addWidget(rbCustomMask);
    custom->addWidget(edtCustomMask, 1);
    page1->addLayout(custom);

    lblDescription = NewNamed<QLabel>(tsNew, "lblDescription");
    lblLogin = NewNamed<QLabel>(tsNew, "lblLogin");
    lblPassword = NewNamed<QLabel>(tsNew, "lblPassword");
    lblURL = NewNamed<QLabel>(tsNew, "lblURL");
    lblGroup = NewNamed<QLabel>(tsNew, "lblGroup");
    edtDescription = NewNamed<TPasswordEditXP>(tsNew, "edtDescription");
    edtLogin = NewNamed<TPasswordEditXP>(tsNew, "edtLogin");
    edtPassword = NewNamed<TPasswordEditXP>(tsNew, "edtPassword");
    edtPassword->SetPasswordCharXP(u'*');
    edtURL = NewNamed<TPasswordEditXP>(tsNew, "edtURL");
    for (TPasswordEditXP* plain : {edtDescription, edtLogin, edtURL}) plain->SetPasswordCharXP(QChar());
    cbGroup = NewNamed<QComboBox>(tsNew, "cbGroup");
    lblDescription->setBuddy(edtDescription);
    lblLogin->setBuddy(edtLogin);
    lblPassword->setBuddy(edtPassword);
    lblURL->setBuddy(edtURL);
    lblGroup->setBuddy(cbGroup);
    auto* page2 = new QGridLayout(tsNew);
    // Labels and fields are paired by index, so both arrays need the same order and length as the
    // loop's count.
    QLabel* labels[] = {lblDescription, lblLogin, lblPassword, lblURL, lblGroup};
    QWidget* fields[] = {edtDescription, edtLogin, edtPassword, edtURL, cbGroup};
    for (int i = 0; i < 5; ++i) {
        page2->addWidget(labels[i], i, 0);
        page2->addWidget(fields[i], i, 1);
    }
    page2->setColumnStretch(1, 1);
    page2->setRowStretch(5, 1);

    btnBack = NewNamed<QPushButton>(this, "btnBack");
    btnForward = NewNamed<QPushButton>(this, "btnForward");
    btnForward->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnBack);
    buttons->addWidget(btnForward);
    buttons->addWidget(bbnCancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(PageControl, 1);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);

    connect(btnAssociate, &QPushButton::clicked, this, &TfrmUpdateURL::btnAssociateClick);
    connect(btnCreate, &QPushButton::clicked, this, &TfrmUpdateURL::btnCreateClick);
    connect(btnBack, &QPushButton::clicked, this, &TfrmUpdateURL::btnBackClick);
    connect(btnForward, &QPushButton::clicked, this, &TfrmUpdateURL::btnForwardClick);
    connect(bbnCancel, &QPushButton::clicked, this, [this] { done(mrPromptCancel); });
    // The clicked signal comes from the user and not from setChecked, so code that ticks a button
    // itself must also update edtCustomMask.
    for (QRadioButton* rb : {rbExact, rbMask, rbCustomMask}) connect(rb, &QRadioButton::clicked, this, &TfrmUpdateURL::rbClick);
    connect(lvItems->header(), &QHeaderView::sectionClicked, this, &TfrmUpdateURL::lvItemsColumnClick);
    connect(lvItems, &QTreeWidget::itemSelectionChanged, this, &TfrmUpdateURL::UpdateActions);
    connect(edtCustomMask, &QLineEdit::textChanged, this, &TfrmUpdateURL::UpdateActions);
    connect(edtDescription, &QLineEdit::textChanged, this, &TfrmUpdateURL::UpdateActions);
    connect(edtURL, &QLineEdit::textChanged, this, &TfrmUpdateURL::UpdateActions);
    // Changing the page is enough to refresh the buttons; the click handlers need not call
    // UpdateActions themselves.
    connect(PageControl, &QStackedWidget::currentChanged, this, &TfrmUpdateURL::UpdateActions);

    FillGroupComboBox(&FDb.Passwords, cbGroup);
    cbGroup->setCurrentIndex(0);
    // The hook may be unset, and its collection may be null or absent from the box; in each case
    // the first folder stays chosen.
    const TBrowserPromptServices& s = BrowserPromptServices();
    if (TInfo2Items* selected = s.SelectedCollection ? s.SelectedCollection() : nullptr)
        if (const int at = IndexOfComboData(cbGroup, selected); at >= 0) cbGroup->setCurrentIndex(at);
    PageControl->setCurrentIndex(0);
    FitToContents(QSize(580, 511), false);
    // This reaches UpdateActions, which reads widgets on every page, so it has to follow their
    // creation.
    RetranslateUi();
}

int TfrmUpdateURL::SortDirection() {
    return g_UrlSortDirection;
}

void TfrmUpdateURL::ResetSort() {
    g_UrlSortDirection = -1;
}

// The address comes separately from the entry's own URL and supplies both the new entry's URL
// field and the three choices on page 1.
void TfrmUpdateURL::SetLogin(TInfo2Item& item, const std::string& url) {
    edtDescription->SetText(Q(item.ID));
    edtURL->SetText(Q(url));
    edtLogin->SetText(Q(item.GetLogin()));
    std::string secret = item.GetPass();
    edtPassword->SetText(Q(secret));
    std::fill(secret.begin(), secret.end(), '\0');
    TInfo2Items* owner = item.Collection();
    // A login that belongs to no collection, or to one not listed in the box, falls back to the
    // first folder.
    const int at = owner ? IndexOfComboData(cbGroup, owner) : -1;
    if (cbGroup->count() > 0) cbGroup->setCurrentIndex(at >= 0 ? at : 0);
    // The captions of rbExact and rbMask are data as well: ChosenAddress returns them as the
    // address to store, so nothing may be added to them for display.
    rbExact->setText(Q(StripURLParameters(url)));
    const std::string mask = MakeURLMask(url);
    rbMask->setText(Q(mask));
    edtCustomMask->setText(Q(mask));
}

// The rows borrow the entry pointers, so the entries must live as long as the list shows them.
void TfrmUpdateURL::SetEntries(const std::vector<TInfo2Item*>& entries) {
    lvItems->clear();
    for (TInfo2Item* item : entries) {
        auto* row = new QTreeWidgetItem(lvItems);
        row->setText(0, Q(item->ID));
        row->setText(1, Q(item->GetURL()));
        row->setText(2, Q(DateTimeToDisplayText(item->CDate())));
        row->setIcon(0, MainListIcon(GetItemImageIndex(*item)));
        row->setData(0, kUrlEntryRole, QVariant::fromValue(static_cast<void*>(item)));
    }
    SortRows();
    // The first row has the focus mark without being selected.
    if (QTreeWidgetItem* first = lvItems->topLevelItem(0)) {
        // As no row is selected, SelectedEntry gives null and page 1 opens with the forward button
        // disabled until the user picks an entry.
        lvItems->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
    }
    UpdateActions();
}

// Takes every row out of the tree, sorts the pointers and puts the rows back. Between the two
// loops the tree does not own the rows, so an early return there would leak them.
void TfrmUpdateURL::SortRows() {
    std::vector<QTreeWidgetItem*> rows;
    while (lvItems->topLevelItemCount() > 0) rows.push_back(lvItems->takeTopLevelItem(0));
    const int column = FSortColumn;
    // The comparison is multiplied by the direction. For "Bank" and "Mail" it is negative, so 1
    // puts Bank first, while -1 makes it positive and puts Mail first. Equal rows give 0 either
    // way, which keeps the ordering strict and lets the stable sort preserve their earlier order.
    std::stable_sort(rows.begin(), rows.end(), [column](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        int result = 0;
        if (column == 0 || column == 1) {
            result = QString::localeAwareCompare(a->text(column), b->text(column));
        } else if (column == 2) {
            // Dates are compared by value, because their display text need not sort in time order.
            const TDateTime da = UrlRowEntry(a)->CDate(), db = UrlRowEntry(b)->CDate();
            result = da < db ? -1 : da > db ? 1 : 0;
        }
        return result * g_UrlSortDirection < 0;
    });
    for (QTreeWidgetItem* row : rows) lvItems->addTopLevelItem(row);
}

// A click on the current column turns the direction round; another column starts upwards. From the
// initial column 0 and -1, clicking column 0 gives 1, then column 2 gives 1 with the oldest first,
// and column 2 again gives -1 with the newest first. The direction must be worked out before
// FSortColumn changes.
void TfrmUpdateURL::lvItemsColumnClick(int column) {
    g_UrlSortDirection = column == FSortColumn ? -g_UrlSortDirection : 1;
    FSortColumn = column;
    SortRows();
}

// Only a selected row counts; a row that merely has the focus mark gives null.
TInfo2Item* TfrmUpdateURL::SelectedEntry() const {
    const QList<QTreeWidgetItem*> selected = lvItems->selectedItems();
    return selected.isEmpty() ? nullptr : UrlRowEntry(selected.front());
}

// The custom text is returned as typed. UpdateActions has already refused an empty one.
std::string TfrmUpdateURL::ChosenAddress() const {
    if (rbCustomMask->isChecked()) return edtCustomMask->text().toStdString();
    return (rbExact->isChecked() ? rbExact : rbMask)->text().toStdString();
}

void TfrmUpdateURL::WriteInfoItem(TInfo2Item& item) const {
    item.ID = edtDescription->GetText().toStdString();
    item.SetURL(edtURL->GetText().toStdString());
    item.SetLogin(edtLogin->GetText().toStdString());
    std::string secret = edtPassword->GetText().toStdString();
    item.SetPass(secret);
    std::fill(secret.begin(), secret.end(), '\0');
}

// Never null: without a usable choice the database's root collection is returned.
TInfo2Items* TfrmUpdateURL::SelectedCollection() const {
    auto* chosen = cbGroup->currentIndex() >= 0 ? static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>())
                                                : nullptr;
    if (!chosen) chosen = &FDb.Passwords;
    return chosen;
}

int TfrmUpdateURL::PageIndex() const {
    return PageControl->currentIndex();
}

// Entering a page also decides what finishing it means: mrPromptOK here, mrPromptYes from
// btnCreateClick.
void TfrmUpdateURL::btnAssociateClick() {
    PageControl->setCurrentWidget(tsUpdate);
    FForwardResult = mrPromptOK;
}

void TfrmUpdateURL::btnCreateClick() {
    PageControl->setCurrentWidget(tsNew);
    FForwardResult = mrPromptYes;
}

// FForwardResult keeps its old value, which has no effect: forward is disabled on page 0, and
// entering either other page sets it again.
void TfrmUpdateURL::btnBackClick() {
    PageControl->setCurrentWidget(ts0);
}

// The state is worked out afresh before closing, and a result of 0, meaning that no way was chosen
// yet, never closes the form.
void TfrmUpdateURL::btnForwardClick() {
    UpdateActions();
    if (btnForward->isEnabled() && FForwardResult) done(FForwardResult);
}

void TfrmUpdateURL::rbClick() {
    edtCustomMask->setEnabled(rbCustomMask->isChecked());
    UpdateActions();
}

// Page 0 never allows forward, since its two link buttons lead on. Page 1 needs a selected entry,
// and a non-empty custom mask only if that choice is ticked. Page 2 needs a description and a URL,
// while user name and password may be empty.
void TfrmUpdateURL::UpdateActions() {
    const int page = PageControl->currentIndex();
    btnBack->setVisible(page == 1 || page == 2);
    bool forward = false;
    if (page == 1)
        forward = SelectedEntry() && (!rbCustomMask->isChecked() || !edtCustomMask->text().isEmpty());
    else if (page == 2)
        forward = !edtDescription->GetText().isEmpty() && !edtURL->GetText().isEmpty();
    btnForward->setEnabled(forward);
    btnForward->setText(kUpdateURLTexts(page == 0 ? "IDS_5" : "IDS_4"));
}

// Column headers are set by hand because they are not widgets, and UpdateActions then restores the
// forward button's caption, which depends on the page.
void TfrmUpdateURL::RetranslateUi() {
    ApplyFormTexts(this, kUpdateURLTexts);
    lvItems->setHeaderLabels({kUpdateURLTexts("colDescription"), kUpdateURLTexts("colDefaultURL"), kUpdateURLTexts("colLastModified")});
    UpdateActions();
}

// Placement and the return to page 0 happen on the first real show only, so restoring the window
// later does not throw the user back.
void TfrmUpdateURL::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    if (event->spontaneous() || FPlaced) return;
    FPlaced = true;
    setWindowTitle(ApplicationTitle());
    PageControl->setCurrentIndex(0);
    BringPromptToFront(*this, FRect);
}

void TfrmUpdateURL::reject() {
    done(mrPromptCancel);
}

TInfo2Item* AssociateURLWithEntry(TPassFile& db, TWindowId window, const std::string& url, TInfo2Item& item, int& modalResult,
                                  TInfo2Items*& collection) {
    // Set before any return, so 0 reliably means that no prompt was shown. The collection argument
    // is written only for mrPromptYes; callers must not read it otherwise.
    modalResult = 0;
    const std::string login = item.GetLogin();
    std::string pass = item.GetPass();
    struct TWipe {
        std::string& Text;
        ~TWipe() { std::fill(Text.begin(), Text.end(), '\0'); }
    } wipe{pass};
    const std::string address = item.GetURL();
    // Without both a user name and a password there is nothing to compare, so neither a match nor
    // a prompt follows.
    if (login.empty() || pass.empty()) return nullptr;
    TInfo2Items& root = db.Passwords;
    TInfo2Item* found = nullptr;
    // First pass: the same address and user name. The password is not compared, so an entry with
    // an outdated password is still found.
    WalkPromptEntries(root, [&](TInfo2Item& e) {
        if (e.CanRead(true) && SameURL(e.GetURL(), address) && AnsiSameText(e.GetLogin(), login)) found = &e;
        return found != nullptr;
    });
    if (found) return found;
    // The looser URL match runs only after the first pass has covered the entries without a hit,
    // so an entry with the address itself wins over one that merely matches it, whatever their
    // order.
    WalkPromptEntries(root, [&](TInfo2Item& e) {
        if (e.CanRead(true) && e.IsURLMatches(address) && AnsiSameText(e.GetLogin(), login)) found = &e;
        return found != nullptr;
    });
    if (found || !WarnSimilarPasswords) return found;
    std::vector<TInfo2Item*> similar;
    // This callback returns false for every entry, unlike the two above, because all entries with
    // the same credentials are to be collected.
    WalkPromptEntries(root, [&](TInfo2Item& e) {
        if (!e.CanRead(true) || !AnsiSameText(e.GetLogin(), login)) return false;
        std::string other = e.GetPass();
        if (other == pass) similar.push_back(&e);
        std::fill(other.begin(), other.end(), '\0');
        return false;
    });
    if (similar.empty()) return nullptr;

    TModalDialogScope modal;
    TOutsideWindow outside(window, TOutsideWindow::prInternetExplorer, TOutsideWindow::mwMinimised, true);
    TfrmUpdateURL frm(db);
    outside.Attach(frm);
    outside.KeepMainWindowAway();
    frm.SetLogin(item, url);
    frm.SetEntries(similar);
    // The form reads its place in showEvent, so this has to precede exec.
    frm.SetPlace(outside.PromptRect(frm, false));
    modalResult = frm.exec();
    if (modalResult == mrPromptOK) {
        TInfo2Item* chosen = frm.SelectedEntry();
        // The address is added to the entry's URL list; its other fields stay as they are.
        if (chosen) chosen->EditURLs().Add(frm.ChosenAddress());
        return chosen;
    }
    if (modalResult == mrPromptYes) {
        // The edited values go into the caller's entry, not into the database. Null is returned
        // here as for a cancelled prompt, so callers must look at modalResult to tell them apart.
        frm.WriteInfoItem(item);
        collection = frm.SelectedCollection();
    }
    return nullptr;
}

}  // namespace nv
