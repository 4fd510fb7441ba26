/*
 * Edits the category, importance and comment of several entries or folders in one dialog.
 * EditMultipleEntries locks the items, runs the dialog and calls ApplyChanges only after OK, while
 * the locks are still held. Fill compares the items with the first one and shows either the common
 * value or a placeholder text. ApplyChanges later compares the controls with the same placeholder
 * texts to decide which properties to write, so the wording shown and the wording tested must come
 * from the same table keys. Until ApplyChanges runs, the edits exist only in the controls and the
 * items are untouched.
 */
#include "entries/MultipleObjects.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Utilities.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "gui/EntryTexts.h"
#include "gui/ListEditor.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

// The keys that equal object names belong to controls made in the constructor, so renaming a
// control means renaming its key here. The strSMultiple texts do double duty: they are shown to
// the user and also serve as the "leave unchanged" marks that ApplyChanges tests.
const TFormTexts kMultipleObjectsTexts("TfrmMultipleObjects", {
                                                   {"Caption", "Multiple Objects Properties"},
                                                   {"tsGeneral", "General"},
                                                   {"lblTypeCaption", "Type:"},
                                                   {"lblLocationCaption", "Location:"},
                                                   {"lblCategory", "Category:"},
                                                   {"btnSelCat", "Select..."},
                                                   {"lblImportance", "Importance:"},
                                                   {"lblComment", "Comment:"},
                                                   {"btnOK", "OK"},
                                                   {"btnCancel", "Cancel"},
                                                   {"IDS_High", "High"},
                                                   {"IDS_Medium", "Medium"},
                                                   {"IDS_Low", "Low"},
                                                   {"IDS_1a", "Error locking the item."},
                                                   {"IDS_3a", "Error updating item on server."},
                                                   {"IDS_5", "%d objects"},
                                                   {"IDS_6", "All of the type %s"},
                                                   {"strSMultipleTypes", "Multiple types"},
                                                   {"strSMultipleCategories", "Multiple categories"},
                                                   {"strSMultipleImportances", "Multiple importances"},
                                                   {"strSMultipleComments", "Multiple comments"},
                                                   {"IDS_2", "Edit Categories"},
                                                   {"IDS_3", "Categories"},
                                               });

}  // namespace

// The list of pointers is copied, but the items are not: they and the database must outlive the
// dialog.
TfrmMultipleObjects::TfrmMultipleObjects(QWidget* parent, TPassFile& db, const std::vector<TInfo2Item*>& items)
    : TForm(parent), FDb(db), FItems(items) {
    setObjectName(QStringLiteral("frmMultipleObjects"));
    PageControl = NewNamed<QTabWidget>(this, "PageControl");
    auto* page = NewNamed<QWidget>(PageControl, "tsGeneral");
    PageControl->addTab(page, QString());
    imgHeader = NewNamed<QLabel>(page, "imgHeader");
    imgHeader->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    lblDescription = NewNamed<QLabel>(page, "lblDescription");
    QFont bold = lblDescription->font();
    bold.setBold(true);
    lblDescription->setFont(bold);
    lblType = NewNamed<QLabel>(page, "lblType");
    lblLocation = NewNamed<QLabel>(page, "lblLocation");
    cbCategory = NewNamed<QComboBox>(page, "cbCategory");
    // Being editable lets the box take a category that is not in the list, and also show the
    // placeholder without making it a list entry.
    cbCategory->setEditable(true);
    btnSelCat = NewNamed<QPushButton>(page, "btnSelCat");
    cbImportance = NewNamed<QComboBox>(page, "cbImportance");
    memComments = NewNamed<QPlainTextEdit>(page, "memComments");
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");

    auto* header = new QHBoxLayout;
    header->addWidget(imgHeader);
    header->addWidget(lblDescription, 1);
    auto* form = new QFormLayout;
    // These captions have no member pointer; the object name is their only link to the text table.
    // The labels that hold values have other names (lblType beside lblTypeCaption), so Fill can
    // set them independently.
    auto label = [page](const char* name) { return NewNamed<QLabel>(page, name); };
    form->addRow(label("lblTypeCaption"), lblType);
    form->addRow(label("lblLocationCaption"), lblLocation);
    auto* category = new QHBoxLayout;
    category->addWidget(cbCategory, 1);
    category->addWidget(btnSelCat);
    form->addRow(label("lblCategory"), category);
    form->addRow(label("lblImportance"), cbImportance);
    form->addRow(label("lblComment"), memComments);
    auto* pv = new QVBoxLayout(page);
    pv->addLayout(header);
    pv->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl, 1);
    v->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMultipleObjects::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMultipleObjects::reject);
    connect(btnSelCat, &QPushButton::clicked, this, &TfrmMultipleObjects::btnSelCatClick);
    // Captions first, then the values of the items, and the size last, because it depends on both.
    RetranslateUi();
    Fill();
    FitToContents(QSize(440, 400), false);
}

void TfrmMultipleObjects::RetranslateUi() {
    ApplyFormTexts(this, kMultipleObjectsTexts);
    // A tab's title belongs to the tab widget and not to the page, so it is set here by index; the
    // constructor added the page with an empty title.
    PageControl->setTabText(0, kMultipleObjectsTexts("tsGeneral"));
}

void TfrmMultipleObjects::Fill() {
    if (FItems.empty()) return;
    const TInfo2Item& first = *FItems.front();
    lblDescription->setText(FormatText(kMultipleObjectsTexts("IDS_5"), {static_cast<int>(FItems.size())}));
    FMultiTypes = FMultiCategories = FMultiImportance = FMultiComments = false;
    // Each flag, once set, stays set, and the first item compared with itself sets none. A single
    // item therefore shows its own values. With importances 0, 0 and 2 the third item sets
    // FMultiImportance.
    for (const TInfo2Item* e : FItems) {
        // A folder and an entry count as different types, as do two items with different info
        // classes.
        FMultiTypes = FMultiTypes || e->IsGroup() != first.IsGroup() || e->InfoClass() != first.InfoClass();
        FMultiCategories = FMultiCategories || e->Category != first.Category;
        FMultiImportance = FMultiImportance || e->Importance != first.Importance;
        FMultiComments = FMultiComments || e->Comment() != first.Comment();
    }
    lblType->setText(FMultiTypes ? kMultipleObjectsTexts("strSMultipleTypes")
                                 : FormatText(kMultipleObjectsTexts("IDS_6"), {QString::fromStdString(GetItemTypeName(first))}));
    // The path shown is that of the first item, with the database name in front.
    lblLocation->setText(QString::fromStdString(GetCurrentDatabaseName() + "\\" + first.GetLocation()));
    cbCategory->clear();
    for (int i = 0; i < FDb.Categories.Count(); ++i) cbCategory->addItem(QString::fromStdString(FDb.Categories[i]));
    // Set after the list is filled, because adding the first entry to an empty combo box selects
    // it and would overwrite the text.
    cbCategory->setEditText(FMultiCategories ? kMultipleObjectsTexts("strSMultipleCategories") : QString::fromStdString(first.Category));
    cbImportance->clear();
    // The order matters: the position in the list is the stored importance, 0 for High, 1 for
    // Medium and 2 for Low.
    for (const char* id : {"IDS_High", "IDS_Medium", "IDS_Low"}) cbImportance->addItem(kMultipleObjectsTexts(id));
    if (FMultiImportance) {
        // The fourth choice exists only for a mixed selection. Its index 3 lies outside the range
        // that ApplyChanges accepts, so leaving it selected keeps each item's own importance.
        cbImportance->addItem(kMultipleObjectsTexts("strSMultipleImportances"));
        cbImportance->setCurrentIndex(3);
    } else {
        // A value outside 0 to 2 selects nothing; the index is then -1 and ApplyChanges leaves the
        // importance as it is.
        cbImportance->setCurrentIndex(first.Importance);
    }
    memComments->setPlainText(FMultiComments ? kMultipleObjectsTexts("strSMultipleComments")
                                             : QString::fromStdString(first.GetComment()));
}

void TfrmMultipleObjects::btnSelCatClick() {
    // Uses the same category list that Fill put into the drop-down; the two texts are passed on
    // for the category editor.
    EditCategories(FDb.Categories, *cbCategory, kMultipleObjectsTexts("IDS_2"), kMultipleObjectsTexts("IDS_3"));
}

void TfrmMultipleObjects::ApplyChanges() {
    IEntryEditorHost& host = EntryEditorHost();
    const bool server = host.IsServerDatabase();
    const std::string category = cbCategory->currentText().toStdString();
    // An emptied box is not the placeholder, so it clears the category of every item. Only the
    // placeholder text itself means "unchanged".
    const bool setCategory = !SameText(category, kMultipleObjectsTexts("strSMultipleCategories").toStdString());
    const int importance = cbImportance->currentIndex();
    // The range test rejects -1 (nothing selected) and 3 (the placeholder); the comparison of the
    // text guards the same rule a second time.
    const bool setImportance =
        importance >= 0 && importance <= 2 && cbImportance->currentText() != kMultipleObjectsTexts("strSMultipleImportances");
    const QString comment = memComments->toPlainText();
    // As with the category, an emptied field removes the comments, while the untouched placeholder
    // keeps each item's own.
    const bool setComment = comment != kMultipleObjectsTexts("strSMultipleComments");
    for (TInfo2Item* e : FItems) {
        // The try block is inside the loop, so a failure with one item is reported and the
        // remaining items are still processed. An EAbort passes without a message.
        try {
            // The values as they were, for a refusal of the server.
            TInfo2Item before;
            if (server) e->CopyPropsTo(before);
            if (setCategory) e->Category = category;
            if (setImportance) e->Importance = importance;
            if (setComment) e->SetComment(comment.toStdString());
            // The item is changed first because the update call sends the item itself. When the
            // server refuses, the saved properties are copied back, so that the local item does
            // not keep values the server has not accepted.
            if (server && !(e->IsGroup() ? host.UpdateFolder(*e) : host.UpdateItem(*e))) {
                before.CopyPropsTo(*e);
                MessageDlg(host.LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kMultipleObjectsTexts("IDS_3a"));
            }
        } catch (const EAbort&) {
        } catch (const std::exception& ex) {
            MessageDlg(QString::fromUtf8(ex.what()), QMessageBox::Warning);
        }
    }
}

bool EditMultipleEntries(TPassFile& db, const std::vector<TInfo2Item*>& items) {
    if (items.empty()) return false;
    IEntryEditorHost& host = EntryEditorHost();
    // Every lock taken here is released again, whatever happens in between.
    TServerLocks locks(host.IsServerDatabase() ? &host : nullptr);
    for (TInfo2Item* e : items) {
        // All the locks are taken before the dialog opens, so nobody types changes that could not
        // be stored. The first refusal ends the call; with three items and a refusal on the third,
        // the first two are released by the guard.
        if (!locks.Lock(*e)) {
            MessageDlg(host.LastServerResponse(), QMessageBox::Warning, QMessageBox::Ok, kMultipleObjectsTexts("IDS_1a"));
            return false;
        }
    }
    TModalDialogScope modal;
    TfrmMultipleObjects frm(DialogParent(), db, items);
    if (frm.exec() != QDialog::Accepted) return false;
    // Must run before the function returns, because the destructor of locks then releases the
    // items. The result is true even if the server refused some of them; ApplyChanges has already
    // reported those.
    frm.ApplyChanges();
    return true;
}

}  // namespace nv
