/*
 * Finds the entries that suit a page's address and lets the user pick one in a small modal window.
 * ShowSuggestPasswords drives it: the form is built, FillList runs the search and makes one row
 * per hit, and Selected turns the chosen row back into an entry. Rows and FEntries share their
 * order, and a row's index is what links the two. The results are plain pointers to the database's
 * own items, so they are usable only while those items exist.
 */
#include "entries/SuggestPasswords.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/SettingsKeys.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "gui/DialogButtons.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kSuggestPasswordsTexts("TfrmSuggestPasswords", {
                                                    {"Caption", "Norvane - Suggest Password"},
                                                    {"IDS_COL0", "Description"},
                                                    {"IDS_COL1", "URL"},
                                                    {"btnOK", "OK"},
                                                    {"btnCancel", "Cancel"},
                                                });

// Recurses into a group at the point where it is met, so its hits stand between those of its
// siblings. A group itself is not tested or offered, and an entry must pass the address, read and
// expiry tests together.
void Collect(TInfo2Items& items, const std::string& url, bool hideExpired, std::vector<TInfo2Item*>& out) {
    for (int i = 0; i < items.Count(); ++i) {
        TInfo2Item& item = items[i];
        if (item.IsGroup()) {
            Collect(item.SubItems, url, hideExpired, out);
            continue;
        }
        if (item.IsURLMatches(url) && item.CanRead(true) && !(hideExpired && item.GetExpired())) out.push_back(&item);
    }
}

}  // namespace

std::vector<TInfo2Item*> FindSuggestedEntries(TPassFile& db, const std::string& url, bool hideExpired) {
    std::vector<TInfo2Item*> out;
    Collect(db.Passwords, url, hideExpired, out);
    return out;
}

TfrmSuggestPasswords::TfrmSuggestPasswords(QWidget* parent, TPassFile& db, const QString& url)
    : TForm(parent), FDb(db), FURL(url) {
    setObjectName(QStringLiteral("frmSuggestPasswords"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    lvPasswords = NewNamed<QTreeWidget>(this, "lvPasswords");
    lvPasswords->setColumnCount(2);
    lvPasswords->setRootIsDecorated(false);
    lvPasswords->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvPasswords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPasswords->header()->resizeSection(0, 200);
    lvPasswords->header()->setStretchLastSection(true);
    QHBoxLayout* buttons = NewOkCancelRow(this, btnOK, btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lvPasswords, 1);
    v->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvPasswords, &QTreeWidget::itemSelectionChanged, this, &TfrmSuggestPasswords::UpdateButtons);
    // Double-clicking goes through the OK button, so it does nothing while OK is disabled.
    connect(lvPasswords, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (btnOK->isEnabled()) btnOK->click();
    });
    // Must follow the creation of lvPasswords, whose header labels it sets.
    RetranslateUi();
    FitToContents(QSize(480, 260), false);
}

void TfrmSuggestPasswords::RetranslateUi() {
    ApplyFormTexts(this, kSuggestPasswordsTexts);
    lvPasswords->setHeaderLabels({kSuggestPasswordsTexts("IDS_COL0"), kSuggestPasswordsTexts("IDS_COL1")});
}

void TfrmSuggestPasswords::FillList() {
    lvPasswords->clear();
    // FEntries is refilled together with the rows. Sorting, adding or removing rows alone would
    // make Selected return the wrong entry.
    FEntries = FindSuggestedEntries(FDb, FURL.toStdString(), HideExpiredSearch);
    for (TInfo2Item* item : FEntries) {
        auto* row = new QTreeWidgetItem(lvPasswords);
        row->setText(0, QString::fromStdString(item->ID));
        row->setIcon(0, MainListIcon(GetItemImageIndex(*item)));
        row->setText(1, QString::fromStdString(item->GetURL()));
    }
    if (lvPasswords->topLevelItemCount() > 0) {
        lvPasswords->setCurrentItem(lvPasswords->topLevelItem(0));
        lvPasswords->topLevelItem(0)->setSelected(true);
    }
    // Called directly because an empty list need not raise a selection signal, and OK would then
    // stay enabled.
    UpdateButtons();
}

TInfo2Item* TfrmSuggestPasswords::Selected() const {
    QTreeWidgetItem* row = lvPasswords->currentItem();
    // A row can remain current after it is deselected, for example by Ctrl+click, so being current
    // is not enough.
    if (!row || !row->isSelected()) return nullptr;
    const int index = lvPasswords->indexOfTopLevelItem(row);
    return index >= 0 && index < static_cast<int>(FEntries.size()) ? FEntries[static_cast<size_t>(index)] : nullptr;
}

void TfrmSuggestPasswords::UpdateButtons() { btnOK->setEnabled(!lvPasswords->selectedItems().isEmpty()); }

TInfo2Item* ShowSuggestPasswords(TPassFile& db, const QString& url) {
    TModalDialogScope modal;
    TfrmSuggestPasswords frm(DialogParent(), db, url);
    frm.FillList();
    // Relies on FillList having run. No match gives the same null result as Cancel.
    if (frm.lvPasswords->topLevelItemCount() == 0) return nullptr;
    if (frm.exec() != QDialog::Accepted) return nullptr;
    return frm.Selected();
}

}  // namespace nv
