/*
 * Lists the grants the current user has issued on a database and lets the user revoke them. Load
 * keeps a pointer to the database and Fill makes one row per grant, with the grant's address
 * stored in the row. Revoking follows that address to ask the sharing server first, and only on
 * its consent removes the row and the grant from the database's list. The sort column and
 * direction are shared by all instances of the form, so a newly opened list keeps the last order
 * until ResetSort.
 */
#include "server/Shares.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>

#include "base/DateTime.h"
#include "base/Log.h"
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

namespace nv {

namespace {

const TFormTexts kSharesTexts("TfrmShares", {
    {"Caption", "Shared entries"},
    {"lblHeading", "Entries and folders shared with other users of Norvane Enterprise Server."},
    {"colDescription", "Description"},
    {"colPath", "Path"},
    {"colSharedWith", "Shared with"},
    {"colValidFrom", "Valid from"},
    {"colValidTo", "Valid to"},
    {"colRights", "Rights"},
    {"acRevoke", "Revoke permissions"},
    {"acClose", "Close"},
    {"IDS_0", "Revoke permissions"},
    {"IDS_1", "Are you sure you want to stop access of other Norvane Server users to the selected entries?"},
    {"IDS_2", "Database"},
    {"IDS_3", "<Entry not found>"},
    {"IDS_5", "<User not found>"},
});

constexpr int kHeadingImage = 27;
// Holds the address of the row's TPWDAccessRights in column 0. It is valid only while that grant
// stays in AccessPermissions.
constexpr int kPermissionRole = Qt::UserRole;

// Column 1 is the path. Both values live outside the form and so outlast it.
int g_SortColumn = 1;
bool g_SortAscending = true;

// A day of 1 or less means no date is set and leaves the cell empty.
QString DateText(TDateTime day) {
    return day > 1 ? QString::fromStdString(FormatDateTime(ShortDateFormat(), day)) : QString();
}

class TPermissionRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Compares the displayed text by the rules of the user's locale, in the column the tree is
    // sorted by; an item outside a tree compares by column 0.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

// A grant without item lines covers the database and carries its rights in Attr. Otherwise the
// number after the first '=' of the first line counts: "A=5" gives 5. A line without '=' gives 0,
// and so does one like "A=", where stoul throws and the failure is logged.
uint32_t RightsOf(const TPWDAccessRights& p) {
    if (p.ItemAllowRights.Count() == 0) return p.Attr;
    const std::string line = p.ItemAllowRights[0];
    const size_t eq = line.find('=');
    try {
        return eq == std::string::npos ? 0u : static_cast<uint32_t>(std::stoul(line.substr(eq + 1)));
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "rights of a grant not read as a number", LogLevel::Debug);
        return 0;
    }
}

}  // namespace

TfrmShares::TfrmShares(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmShares"));
    imgHeading = NewNamed<QLabel>(this, "imgHeading");
    imgHeading->setFixedSize(32, 32);
    if (dmStorage) imgHeading->setPixmap(dmStorage->svgLarge->Icon(kHeadingImage).pixmap(32, 32));
    lblHeading = NewNamed<QLabel>(this, "lblHeading");
    lblHeading->setWordWrap(true);
    lvPermissions = NewNamed<QTreeWidget>(this, "lvPermissions");
    lvPermissions->setColumnCount(6);
    lvPermissions->setRootIsDecorated(false);
    lvPermissions->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvPermissions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPermissions->header()->setSectionsClickable(true);
    lvPermissions->header()->setSortIndicatorShown(true);
    acRevoke = new QAction(this);
    acRevoke->setObjectName(QStringLiteral("acRevoke"));
    acClose = new QAction(this);
    acClose->setObjectName(QStringLiteral("acClose"));
    btnRevoke = NewNamed<QPushButton>(this, "btnRevoke");
    btnClose = NewNamed<QPushButton>(this, "btnClose");
    btnClose->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(imgHeading);
    top->addWidget(lblHeading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRevoke);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvPermissions, 1);
    layout->addLayout(buttons);

    connect(acRevoke, &QAction::triggered, this, &TfrmShares::acRevokeExecute);
    connect(acClose, &QAction::triggered, this, &QDialog::accept);
    // The buttons act only through their actions, and the handlers below copy the action's state
    // and text back to the button. They must be connected before UpdateActions runs at the end, or
    // the Revoke button would miss its first disabling.
    connect(btnRevoke, &QPushButton::clicked, acRevoke, &QAction::trigger);
    connect(btnClose, &QPushButton::clicked, acClose, &QAction::trigger);
    connect(acRevoke, &QAction::changed, this, [this] {
        btnRevoke->setEnabled(acRevoke->isEnabled());
        btnRevoke->setText(acRevoke->text());
    });
    connect(acClose, &QAction::changed, this, [this] { btnClose->setText(acClose->text()); });
    connect(lvPermissions, &QTreeWidget::itemSelectionChanged, this, &TfrmShares::UpdateActions);
    connect(lvPermissions->header(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c, true); });
    FitToContents(QSize(640, 360), false);
    RetranslateUi();
    UpdateActions();
}

int TfrmShares::SortColumn() {
    return g_SortColumn;
}

void TfrmShares::ResetSort() {
    g_SortColumn = 1;
    g_SortAscending = true;
}

void TfrmShares::RetranslateUi() {
    ApplyFormTexts(this, kSharesTexts);
    lvPermissions->setHeaderLabels({kSharesTexts("colDescription"), kSharesTexts("colPath"), kSharesTexts("colSharedWith"),
                                    kSharesTexts("colValidFrom"), kSharesTexts("colValidTo"), kSharesTexts("colRights")});
    btnRevoke->setText(acRevoke->text());
    btnClose->setText(acClose->text());
    // The constructor calls this before Load, when there is no database to list. After a language
    // change the refill translates the placeholder cells too.
    if (FPasswordFile) Fill();
}

// Keeps only the address, so the database must outlive the form.
void TfrmShares::Load(TPassFile& database) {
    FPasswordFile = &database;
    Fill();
}

void TfrmShares::Fill() {
    // Asked for once per fill, not once per grant; the names in the third column are looked up in
    // this list.
    const std::vector<TSharingUser> users = SharingServer().ServerUsers();
    lvPermissions->setUpdatesEnabled(false);
    lvPermissions->clear();
    for (const auto& owned : FPasswordFile->AccessPermissions) {
        TPWDAccessRights& p = *owned;
        // Grants issued by others are left out, since only the user's own can be revoked here.
        if (!SameText(p.Issuer, FPasswordFile->UserID)) continue;
        auto* row = new TPermissionRow(lvPermissions);
        row->setData(0, kPermissionRole, QVariant::fromValue(static_cast<void*>(&p)));
        if (p.ItemAllowRights.Count() > 0) {
            const std::string line = p.ItemAllowRights[0];
            // The part before '=' identifies the item; without '=' find returns npos and the whole
            // line is taken. Only the first line of a grant is shown.
            const std::string finger = line.substr(0, line.find('='));
            if (TInfo2Item* item = FPasswordFile->FindItem(finger)) {
                row->setText(0, QString::fromStdString(item->ID));
                row->setText(1, QString::fromStdString(item->GetLocation()));
                const int image = item->ImageIndex >= 0 ? (item->ImageCustom ? CustomIconImage(item->ImageIndex)
                                                                             : BuiltinIconImage(item->ImageIndex))
                                                        : (item->IsGroup() ? kFolderImage : kEntryImage);
                row->setIcon(0, MainListIcon(image));
            } else {
                // The grant can name an item this database does not hold. The row still appears,
                // with an empty path, so that it can be revoked.
                row->setText(0, kSharesTexts("IDS_3"));
            }
        } else {
            row->setText(0, kSharesTexts("IDS_2"));
        }
        // Stands unless a server user with the grant's ID is found. A full name is added in
        // brackets, as in "user1 (First User)".
        QString with = kSharesTexts("IDS_5");
        for (const TSharingUser& u : users)
            if (u.ID == p.UserID) {
                with = QString::fromStdString(u.Name);
                if (!u.FullName.empty()) with += QStringLiteral(" (") + QString::fromStdString(u.FullName) + u')';
                break;
            }
        row->setText(2, with);
        row->setText(3, DateText(p.ValidFrom));
        row->setText(4, DateText(p.ExpiryDate));
        row->setText(5, RightsText(RightsOf(p)));
    }
    // Puts the new rows in the remembered order; false keeps the direction from being flipped by a
    // mere refill.
    SortBy(g_SortColumn, false);
    lvPermissions->setUpdatesEnabled(true);
    UpdateActions();
}

// With toggle, a click on the current column reverses the direction and a click on another starts
// ascending. From column 1 ascending, clicking 1 gives descending, then clicking 3 gives column 3
// ascending.
void TfrmShares::SortBy(int column, bool toggle) {
    if (toggle) {
        g_SortAscending = column == g_SortColumn ? !g_SortAscending : true;
        g_SortColumn = column;
    }
    lvPermissions->sortItems(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TfrmShares::UpdateActions() {
    acRevoke->setEnabled(!lvPermissions->selectedItems().isEmpty());
}

void TfrmShares::acRevokeExecute() {
    if (lvPermissions->selectedItems().isEmpty()) return;
    if (MessageDlg(kSharesTexts("IDS_1"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel, kSharesTexts("IDS_0")) !=
        QMessageBox::Yes)
        return;
    // Runs from the end, because deleting a row moves up those after it, and the indexes still to
    // visit must stay right.
    for (int i = lvPermissions->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* row = lvPermissions->topLevelItem(i);
        if (!row->isSelected()) continue;
        auto* p = static_cast<TPWDAccessRights*>(row->data(0, kPermissionRole).value<void*>());
        // The server decides first. A refusal shows its answer and stops the loop: this row and
        // the remaining ones stay, while those revoked before it remain removed.
        if (!SharingServer().DeletePermission(*p)) {
            MessageDlg(SharingServer().LastServerResponse(), QMessageBox::Warning, QMessageBox::Close);
            break;
        }
        // The row goes before its grant, so no row is left holding the address of a removed one.
        // The list is then searched by address, which finds exactly this grant even if another has
        // equal contents; p must not be used after Delete.
        delete row;
        TPWDAccessUsers& list = FPasswordFile->AccessPermissions;
        for (int k = 0; k < list.Count(); ++k)
            if (&list.GetItem(k) == p) {
                list.Delete(k);
                break;
            }
    }
    // Reached after a refusal as well, when rows still selected keep the action enabled for
    // another try.
    UpdateActions();
}

// Runs the dialog modally and returns when it closes. Revoked grants are then already gone from
// database, which is changed in place.
void ShowSharedEntries(TPassFile& database) {
    TModalDialogScope modal;
    TfrmShares frm(DialogParent());
    frm.Load(database);
    frm.exec();
}

}  // namespace nv
