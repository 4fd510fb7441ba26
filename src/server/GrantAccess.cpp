/*
 * Runs a two-page wizard that grants another server user access to an entry. The first page picks
 * the user, the dates and the rights; the second can seal the access and names the approvers.
 * ShowGrantAccess drives it: SetEntry loads the users through FormCreate and limits the rights to
 * those on offer, the dialog runs, and FillPermission copies the choices into the permission after
 * it was accepted. UpdateActions decides which buttons are enabled and is called after changes to
 * the choices. Rows and combo items carry the server's user ID, which leads back to the loaded
 * user list.
 */
#include "server/GrantAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "base/DateTime.h"
#include "base/StrUtils.h"
#include "database/model/AccessRights.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/QtText.h"

namespace nv {

namespace {

// Most identifiers are the object names of the widgets, which ApplyFormTexts uses to place the
// texts. The "col" texts and the "IDS_" texts belong to no widget and are fetched by hand, in
// RetranslateUi, PageChanged and btnAddClick.
const TFormTexts kGrantAccessTexts("TfrmGrantAccess", {
    {"Caption", "Grant access"},
    {"lblHeading", "Grant access to another user of Norvane Enterprise Server."},
    {"lblInfo", "Select a user you want to authorize for the entry, specifying the time limit and access level."},
    {"colAccount", "Account"},
    {"colName", "Name"},
    {"colEmail", "Email"},
    {"colFullName", "Full name"},
    {"chkValidFrom", "Valid from:"},
    {"chkValidTo", "Valid to:"},
    {"chkUse", "Use"},
    {"chkRead", "Read"},
    {"chkModify", "Modify"},
    {"chkDelete", "Delete"},
    {"lblSealHeading", "Sealed access"},
    {"lblSealInfo",
     "You can optionally seal the entry. To access a sealed entry for the first time, the user will have to get "
     "approval from one of the specified persons."},
    {"chkSeal", "Seal access to the object"},
    {"grpApprovers", " Approval required from one of these users:"},
    {"btnAdd", "Add "},
    {"btnDelete", "Delete"},
    {"btnBack", "< &Back"},
    {"bbnCancel", "Cancel"},
    {"IDS_0", "%s has no Email address defined and will not receive notification. Do you really want to add the user?"},
    {"IDS_3", "&Next >"},
    {"IDS_4", "&Finish"},
});

constexpr int kUserImage = 61;
// Column 0 of each user row holds the user's ID under this role. FillPermission and the duplicate
// test in btnAddClick read it instead of the visible name.
constexpr int kIdRole = Qt::UserRole;

// Gives "Name (Full name)", or the name alone when there is no full name. The approver choice is
// also sorted by this caption.
QString UserCaption(const TSharingUser& u) {
    QString caption = Q(u.Name);
    if (!u.FullName.empty()) caption += QStringLiteral(" (") + Q(u.FullName) + u')';
    return caption;
}

// Drops the time of day; FromQDate goes the other way and yields a plain day.
QDate ToQDate(TDateTime day) {
    const TDateParts p = DecodeDateTime(day);
    return QDate(p.Year, p.Month, p.Day);
}

TDateTime FromQDate(const QDate& d) {
    return EncodeDate(d.year(), d.month(), d.day());
}

// Sorts by the cell texts, locale-aware and case-sensitive.
class TUserRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        // An item outside a tree has no sort column, so column 0 is used for it.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

// Single selection matters to the callers: FillPermission and btnDeleteClick take the first
// selected row as the whole choice. Sorting is left off here and switched on for vtUsers alone.
QTreeWidget* NewUserList(QWidget* parent, const char* name) {
    auto* t = NewNamed<QTreeWidget>(parent, name);
    t->setColumnCount(3);
    t->setRootIsDecorated(false);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

}  // namespace

// Builds both pages, then connects the signals, then sets the starting values. The connections
// come after the last widget because UpdateActions touches widgets of both pages and already runs
// when the boxes are ticked below.
TfrmGrantAccess::TfrmGrantAccess(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmGrantAccess"));
    CardPanel1 = NewNamed<QStackedWidget>(this, "CardPanel1");

    cardShare = NewNamed<QWidget>(CardPanel1, "cardShare");
    {
        auto* v = new QVBoxLayout(cardShare);
        v->setContentsMargins(16, 8, 16, 4);
        lblHeading = NewNamed<QLabel>(cardShare, "lblHeading");
        QFont bold = lblHeading->font();
        bold.setBold(true);
        lblHeading->setFont(bold);
        lblHeading->setWordWrap(true);
        lblInfo = NewNamed<QLabel>(cardShare, "lblInfo");
        lblInfo->setWordWrap(true);
        Image1 = NewNamed<QLabel>(cardShare, "Image1");
        Image1->setFixedSize(32, 32);
        lblObject = NewNamed<QLabel>(cardShare, "lblObject");
        lblObject->setFont(bold);
        lblType = NewNamed<QLabel>(cardShare, "lblType");
        auto* object = new QGridLayout;
        object->addWidget(Image1, 0, 0, 2, 1);
        object->addWidget(lblObject, 0, 1);
        object->addWidget(lblType, 1, 1);
        object->setColumnStretch(1, 1);
        vtUsers = NewUserList(cardShare, "vtUsers");
        vtUsers->setSortingEnabled(true);
        vtUsers->sortByColumn(0, Qt::AscendingOrder);
        chkValidFrom = NewNamed<QCheckBox>(cardShare, "chkValidFrom");
        dtValidFrom = NewNamed<QDateEdit>(cardShare, "dtValidFrom");
        dtValidFrom->setCalendarPopup(true);
        chkValidTo = NewNamed<QCheckBox>(cardShare, "chkValidTo");
        dtExpiryDate = NewNamed<QDateEdit>(cardShare, "dtExpiryDate");
        dtExpiryDate->setCalendarPopup(true);
        auto* dates = new QGridLayout;
        dates->addWidget(chkValidFrom, 0, 0);
        dates->addWidget(dtValidFrom, 0, 1);
        dates->addWidget(chkValidTo, 1, 0);
        dates->addWidget(dtExpiryDate, 1, 1);
        grpAccess = NewNamed<QGroupBox>(cardShare, "grpAccess");
        auto* access = new QVBoxLayout(grpAccess);
        chkUse = NewNamed<QCheckBox>(grpAccess, "chkUse");
        chkRead = NewNamed<QCheckBox>(grpAccess, "chkRead");
        chkModify = NewNamed<QCheckBox>(grpAccess, "chkModify");
        chkDelete = NewNamed<QCheckBox>(grpAccess, "chkDelete");
        for (QCheckBox* c : {chkUse, chkRead, chkModify, chkDelete}) access->addWidget(c);
        // The usual grant is preset; SetEntry takes the tick away again when the entry does not
        // offer this right.
        chkUse->setChecked(true);
        auto* bottom = new QHBoxLayout;
        bottom->addLayout(dates);
        bottom->addStretch(1);
        bottom->addWidget(grpAccess);
        v->addWidget(lblHeading);
        v->addWidget(lblInfo);
        v->addLayout(object);
        v->addWidget(vtUsers, 1);
        v->addLayout(bottom);
    }
    cardSeal = NewNamed<QWidget>(CardPanel1, "cardSeal");
    {
        auto* v = new QVBoxLayout(cardSeal);
        v->setContentsMargins(16, 8, 16, 4);
        lblSealHeading = NewNamed<QLabel>(cardSeal, "lblSealHeading");
        QFont bold = lblSealHeading->font();
        bold.setBold(true);
        lblSealHeading->setFont(bold);
        lblSealInfo = NewNamed<QLabel>(cardSeal, "lblSealInfo");
        lblSealInfo->setWordWrap(true);
        chkSeal = NewNamed<QCheckBox>(cardSeal, "chkSeal");
        grpApprovers = NewNamed<QGroupBox>(cardSeal, "grpApprovers");
        auto* g = new QGridLayout(grpApprovers);
        cbUser2 = NewNamed<QComboBox>(grpApprovers, "cbUser2");
        // Lets eventFilter see the focus entering and leaving the choice.
        cbUser2->installEventFilter(this);
        btnAdd = NewNamed<QPushButton>(grpApprovers, "btnAdd");
        btnDelete = NewNamed<QPushButton>(grpApprovers, "btnDelete");
        lvSealApprovers = NewUserList(grpApprovers, "lvSealApprovers");
        g->addWidget(cbUser2, 0, 0);
        g->addWidget(btnAdd, 0, 1);
        g->addWidget(btnDelete, 0, 2);
        g->addWidget(lvSealApprovers, 1, 0, 1, 3);
        g->setColumnStretch(0, 1);
        v->addWidget(lblSealHeading);
        v->addWidget(lblSealInfo);
        v->addWidget(chkSeal);
        v->addWidget(grpApprovers, 1);
    }
    CardPanel1->addWidget(cardShare);
    CardPanel1->addWidget(cardSeal);

    auto* buttons = new QWidget(this);
    auto* h = new QHBoxLayout(buttons);
    h->setContentsMargins(16, 8, 16, 12);
    btnBack = NewNamed<QPushButton>(buttons, "btnBack");
    btnNext = NewNamed<QPushButton>(buttons, "btnNext");
    btnNext->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(buttons, "bbnCancel");
    h->addStretch(1);
    h->addWidget(btnBack);
    h->addWidget(btnNext);
    h->addWidget(bbnCancel);
    FormLayout()->addWidget(CardPanel1, 1);
    FormLayout()->addWidget(buttons);

    connect(btnBack, &QPushButton::clicked, this, &TfrmGrantAccess::btnBackClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmGrantAccess::btnNextClick);
    connect(bbnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal is sent for the user's clicks and not for setChecked, so code that
    // changes the box has to call chkSealClick itself, as SetEntry does.
    connect(chkSeal, &QCheckBox::clicked, this, &TfrmGrantAccess::chkSealClick);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmGrantAccess::btnAddClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmGrantAccess::btnDeleteClick);
    connect(CardPanel1, &QStackedWidget::currentChanged, this, &TfrmGrantAccess::PageChanged);
    for (QTreeWidget* t : {vtUsers, lvSealApprovers})
        connect(t, &QTreeWidget::itemSelectionChanged, this, &TfrmGrantAccess::UpdateActions);
    for (QCheckBox* c : {chkUse, chkRead, chkModify, chkDelete, chkValidFrom, chkValidTo})
        connect(c, &QCheckBox::toggled, this, &TfrmGrantAccess::UpdateActions);
    connect(cbUser2, &QComboBox::currentIndexChanged, this, &TfrmGrantAccess::UpdateActions);
    // Connected before the boxes are ticked below, so each date field follows its box from the
    // start.
    connect(chkValidFrom, &QCheckBox::toggled, dtValidFrom, &QWidget::setEnabled);
    connect(chkValidTo, &QCheckBox::toggled, dtExpiryDate, &QWidget::setEnabled);

    const QDate today = ToQDate(Date());
    chkValidFrom->setChecked(true);
    chkValidTo->setChecked(true);
    // Neither date can lie before today. The proposed period is 30 days: opened on 1 March, it
    // ends on 31 March.
    dtValidFrom->setMinimumDate(today);
    dtExpiryDate->setMinimumDate(today);
    dtValidFrom->setDate(today);
    dtExpiryDate->setDate(today.addDays(30));
    FitToContents(QSize(520, 440), false);
    RetranslateUi();
    // The first page became current when it was added to the stack, before the signal was
    // connected, so the button texts and states are set by hand once.
    PageChanged();
}

// Also runs from the constructor, when no entry is set yet; hence the test of FEntry. The column
// headings are set here because they are not widgets with names of their own.
void TfrmGrantAccess::RetranslateUi() {
    ApplyFormTexts(this, kGrantAccessTexts);
    vtUsers->setHeaderLabels({kGrantAccessTexts("colAccount"), kGrantAccessTexts("colName"), kGrantAccessTexts("colEmail")});
    lvSealApprovers->setHeaderLabels({kGrantAccessTexts("colAccount"), kGrantAccessTexts("colFullName"), kGrantAccessTexts("colEmail")});
    if (FEntry) lblType->setText(QString::fromStdString(EntryTypeName(FEntry->InfoClass())));
    UpdateActions();
}

// The pointer leads into FUsers and is valid until FormCreate loads the list again. The result is
// null for an unknown ID, an empty FMyUserID for instance.
const TSharingUser* TfrmGrantAccess::UserById(const std::string& id) const {
    for (const TSharingUser& u : FUsers)
        if (SameText(u.ID, id)) return &u;
    return nullptr;
}

// Loads the server's users and fills both pages. The first list leaves out the current user and
// the super admins; the choice of approvers goes by role alone and may contain either.
void TfrmGrantAccess::FormCreate(const TPassFile& database) {
    FUsers = SharingServer().ServerUsers();
    FMyUserID.clear();
    vtUsers->clear();
    cbUser2->clear();
    lvSealApprovers->clear();
    for (const TSharingUser& u : FUsers) {
        // Tested before the super admin check, so FMyUserID is recorded even when the current user
        // is one. It stays empty when the server's list lacks the database's user.
        if (SameText(u.ID, database.UserID)) {
            FMyUserID = u.ID;
            continue;
        }
        if (u.SuperAdmin) continue;
        auto* row = new TUserRow(vtUsers);
        row->setText(0, Q(u.Name));
        row->setText(1, Q(u.FullName));
        row->setText(2, Q(u.Email));
        row->setData(0, kIdRole, Q(u.ID));
        if (dmStorage) row->setIcon(0, dmStorage->svgSmall->Icon(kUserImage));
    }
    // The pointers stay valid because FUsers does not change until the combo box is filled.
    std::vector<const TSharingUser*> approvers;
    for (const TSharingUser& u : FUsers)
        if (u.Roles & kApproverRoles) approvers.push_back(&u);
    std::sort(approvers.begin(), approvers.end(), [](const TSharingUser* a, const TSharingUser* b) {
        return QString::localeAwareCompare(UserCaption(*a), UserCaption(*b)) < 0;
    });
    for (const TSharingUser* u : approvers) cbUser2->addItem(UserCaption(*u), Q(u->ID));
    // A combo box selects its first item by itself when it is filled. Clearing that forces a
    // deliberate choice and keeps btnAdd disabled until then.
    cbUser2->setCurrentIndex(-1);
    // A current user who holds an approver role starts out as an approver, so sealing can be
    // finished without adding anyone.
    if (const TSharingUser* me = UserById(FMyUserID); me && (me->Roles & kApproverRoles)) {
        auto* row = new QTreeWidgetItem(lvSealApprovers);
        row->setText(0, Q(me->Name));
        row->setText(1, Q(me->FullName));
        row->setText(2, Q(me->Email));
        row->setData(0, kIdRole, Q(me->ID));
    }
}

// Has to run before the dialog is shown. The entry is borrowed and must outlive the dialog, since
// FillPermission reads it again at the end.
void TfrmGrantAccess::SetEntry(TInfo2Item& entry, const TPassFile& database) {
    FEntry = &entry;
    FormCreate(database);
    lblObject->setText(Q(entry.ID));
    lblType->setText(QString::fromStdString(EntryTypeName(entry.InfoClass())));
    // A negative image index stands for no icon of its own and falls back to kEntryImage;
    // otherwise ImageCustom tells which of the two icon sets the index belongs to.
    Image1->setPixmap(MainListIcon(entry.ImageIndex >= 0 ? (entry.ImageCustom ? CustomIconImage(entry.ImageIndex)
                                                                              : BuiltinIconImage(entry.ImageIndex))
                                                         : kEntryImage)
                          .pixmap(32, 32));
    chkSeal->setEnabled(entry.CanSeal());
    // A disabled box would keep its tick, and UpdateActions would go on asking for an approver.
    if (!entry.CanSeal()) chkSeal->setChecked(false);
    // Only rights the granting user holds can be given.
    const uint32_t offered = OfferedGrantRights(entry);
    // Pairs each box with its right. If the entry offers arUse and arRead, the boxes for modify
    // and delete are disabled and lose their ticks.
    const struct {
        QCheckBox* Box;
        uint32_t Right;
    } levels[] = {{chkUse, arUse}, {chkRead, arRead}, {chkModify, arModify}, {chkDelete, arDelete}};
    for (const auto& l : levels) {
        l.Box->setEnabled((offered & l.Right) != 0);
        if (!(offered & l.Right)) l.Box->setChecked(false);
    }
    // The seal box was changed by code, which sends no clicked signal, so the approver group is
    // brought into line here.
    chkSealClick();
    UpdateActions();
}

int TfrmGrantAccess::PageIndex() const {
    return CardPanel1->currentIndex();
}

// The same button reads "Next" on page 0 and "Finish" on page 1, and its enabled state depends on
// the page too.
void TfrmGrantAccess::PageChanged() {
    btnNext->setText(kGrantAccessTexts(PageIndex() == 0 ? "IDS_3" : "IDS_4"));
    chkSealClick();
    UpdateActions();
}

void TfrmGrantAccess::chkSealClick() {
    const bool on = chkSeal->isChecked();
    grpApprovers->setEnabled(on);
    UpdateActions();
}

// Keeps the rules of the wizard. Page 0 needs a selected user and at least one ticked right that
// is also enabled; page 1 needs an approver, but only when the access is sealed.
void TfrmGrantAccess::UpdateActions() {
    if (PageIndex() == 0) {
        const QCheckBox* levels[] = {chkUse, chkRead, chkModify, chkDelete};
        const bool level = std::any_of(std::begin(levels), std::end(levels),
                                       [](const QCheckBox* c) { return c->isChecked() && c->isEnabled(); });
        btnNext->setEnabled(!vtUsers->selectedItems().isEmpty() && level);
        btnBack->setEnabled(false);
        return;
    }
    const bool sealing = chkSeal->isChecked();
    btnAdd->setEnabled(sealing && cbUser2->currentIndex() >= 0);
    btnDelete->setEnabled(sealing && !lvSealApprovers->selectedItems().isEmpty());
    // Without a seal the wizard can be finished at once; with one, an empty approver list blocks
    // it.
    btnNext->setEnabled(!sealing || lvSealApprovers->topLevelItemCount() > 0);
    btnBack->setEnabled(true);
}

// While the user choice has the focus, btnNext is not the default button; it becomes so again when
// the focus leaves. The event is still passed on, so the combo box behaves as usual.
bool TfrmGrantAccess::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the user choice must not finish the wizard.
    if (watched == cbUser2 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        btnNext->setDefault(event->type() == QEvent::FocusOut);
    return TfrmDialogTemplate::eventFilter(watched, event);
}

void TfrmGrantAccess::btnBackClick() {
    if (PageIndex() > 0) CardPanel1->setCurrentIndex(PageIndex() - 1);
}

// Checks the rules afresh before acting on them. The dialog is accepted from page 1 alone, so the
// seal page is always shown before a grant is made.
void TfrmGrantAccess::btnNextClick() {
    UpdateActions();
    if (!btnNext->isEnabled()) return;
    if (PageIndex() == 0) {
        CardPanel1->setCurrentIndex(1);
        return;
    }
    accept();
}

void TfrmGrantAccess::btnAddClick() {
    if (cbUser2->currentIndex() < 0) return;
    const TSharingUser* u = UserById(cbUser2->currentData().toString().toStdString());
    if (!u) return;
    // Such a user gets no notification of a request for approval, so the choice has to be
    // confirmed; any answer but Yes leaves the list as it is.
    if (u->Email.empty() &&
        MessageDlg(FormatText(kGrantAccessTexts("IDS_0"), {Q(u->Name)}), QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A user who is already listed is not added twice.
    for (int i = 0; i < lvSealApprovers->topLevelItemCount(); ++i)
        if (SameText(lvSealApprovers->topLevelItem(i)->data(0, kIdRole).toString().toStdString(), u->ID)) return;
    auto* row = new QTreeWidgetItem(lvSealApprovers);
    row->setText(0, Q(u->Name));
    row->setText(1, Q(u->FullName));
    row->setText(2, Q(u->Email));
    row->setData(0, kIdRole, Q(u->ID));
    UpdateActions();
}

void TfrmGrantAccess::btnDeleteClick() {
    const QList<QTreeWidgetItem*> rows = lvSealApprovers->selectedItems();
    // Deleting the item also takes it out of its tree.
    if (!rows.isEmpty()) delete rows.first();
    UpdateActions();
}

// Copies the choices into the permission. A date whose box is not ticked leaves the field as the
// caller passed it, and so does a missing seal for SealStatus and Approvers.
void TfrmGrantAccess::FillPermission(TPWDAccessRights& p) const {
    const QList<QTreeWidgetItem*> users = vtUsers->selectedItems();
    if (!users.isEmpty()) p.UserID = users.first()->data(0, kIdRole).toString().toStdString();
    p.Issuer = FMyUserID;
    if (chkValidFrom->isChecked()) p.ValidFrom = FromQDate(dtValidFrom->date());
    if (chkValidTo->isChecked()) p.ExpiryDate = FromQDate(dtExpiryDate->date());
    // Attr is the same for each grant; the rights ticked by the user go into ItemAllowRights
    // instead.
    p.Attr = arUse;
    uint32_t level = 0;
    const uint32_t offered = FEntry ? OfferedGrantRights(*FEntry) : arUse;
    if (chkUse->isChecked()) level |= arUse;
    if (chkRead->isChecked()) level |= arRead;
    if (chkModify->isChecked()) level |= arModify;
    if (chkDelete->isChecked()) level |= arDelete;
    // Masks the ticks with the rights on offer, as a second barrier behind the disabled boxes.
    // With Use and Modify ticked but only Use and Read offered, arUse remains.
    level &= offered;
    p.ItemAllowRights.Clear();
    // One line per entry in the form fingerprint=level, the level being the combined right bits as
    // a decimal number. The list was cleared just before, so this entry is the only one in it.
    if (FEntry) p.ItemAllowRights.Add(FEntry->FingerPrint() + "=" + std::to_string(level));
    if (chkSeal->isChecked() && chkSeal->isEnabled()) {
        p.SealStatus = 1;
        for (int i = 0; i < lvSealApprovers->topLevelItemCount(); ++i)
            p.Approvers.Add(lvSealApprovers->topLevelItem(i)->data(0, kIdRole).toString().toStdString());
    }
}

// Returns false on cancel and leaves the permission untouched. On true the permission is filled in
// but not yet stored or sent; that is up to the caller.
bool ShowGrantAccess(const TPassFile& db, TInfo2Item& entry, TPWDAccessRights& permission) {
    TModalDialogScope modal;
    TfrmGrantAccess frm(DialogParent());
    frm.SetEntry(entry, db);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.FillPermission(permission);
    return true;
}

}  // namespace nv
