/*
 * Shows and edits a folder's name, comment, icon and category. EditGroupProperties checks the
 * rights, runs the dialog and, after OK, takes a TFolderUndo before Save writes the fields into
 * the folder. For a server database the changed folder is then sent, and a refusal puts the old
 * state back. While the dialog is open the icon choice lives in FImageIndex and FImageCustom, and
 * closing passes through FormCloseQuery, which settles whether Save also gives the category to the
 * sub-items. Icons and server access come through shared hooks that may be unset.
 */
#include "gui/GroupProperties.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "app/Utilities.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/StringList.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/ListEditor.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// Identifiers that match an object name given in the constructor are applied by ApplyFormTexts, so
// the two must be renamed together. The IDS_ entries name no control and are fetched by the code
// that needs them.
const TFormTexts kGroupPropertiesTexts("TfrmGroupProps",
                        {
                            {"Caption", "%s Properties"},
                            {"lblName", "Name:"},
                            {"lblLocationCaption", "Location:"},
                            {"lblContainsCaption", "Contains:"},
                            {"lblCategory", "Category:"},
                            {"lblComments", "Comments:"},
                            {"btnChangeIcon", "Change icon"},
                            {"btnDefIcon", "Reset icon"},
                            {"btnSelCat", "Select"},
                            {"bbnOk", "OK"},
                            {"bbnCancel", "Cancel"},
                            {"IDS_0", "%d folders, %d passwords [%d expired]"},
                            {"IDS_1", "The following parameter is being changed:\n  Category\nWould you like to apply "
                                      "the change to all sub-items?"},
                            {"IDS_2", "Edit categories"},
                            {"IDS_3", "Categories"},
                            {"IDS_3a", "Error updating item on server."},
                        });

constexpr int kDefaultFolderImage = 6;

struct TCounts {
    int Folders = 0, Entries = 0, Expired = 0;
};

// Adds to counts, so the caller starts from zeros. The folder itself is not counted: a subfolder
// holding two passwords, one of them expired, gives 1 folder, 2 passwords and 1 expired.
void Count(const TInfo2Items& items, TCounts& counts) {
    for (int i = 0; i < items.Count(); ++i) {
        const TInfo2Item& item = items[i];
        if (item.IsGroup()) {
            ++counts.Folders;
            Count(item.SubItems, counts);
        } else {
            ++counts.Entries;
            if (item.GetExpired()) ++counts.Expired;
        }
    }
}

// Overwrites the category of entries and folders alike, at every depth.
void ApplyCategory(TInfo2Items& items, const std::string& category) {
    for (int i = 0; i < items.Count(); ++i) {
        items[i].Category = category;
        ApplyCategory(items[i].SubItems, category);
    }
}

// What Save changes, to be put back when the server refuses it.
class TFolderUndo {
public:
    // Must be built before Save changes anything. It keeps pointers to the items rather than
    // copies, so no item may be removed or moved until Restore has run or the undo is dropped.
    TFolderUndo(TInfo2Item& folder, TPassFile* db)
        : FFolder(folder),
          FID(folder.ID),
          FComment(folder.GetComment()),
          FImageIndex(folder.ImageIndex),
          FImageCustom(folder.ImageCustom),
          FImageCRC(folder.ImageCRC),
          FCategory(folder.Category),
          FDb(db),
          FCategories(db ? db->Categories.Items() : std::vector<std::string>{}) {
        // Dates are kept for the folder and all its ancestors, from the inside out.
        for (TInfo2Item* f = &folder; f; f = f->ParentItem()) FDates.emplace_back(f, f->CDate());
        Collect(folder.SubItems);
    }
    // The dates go back after the other fields, and an ancestor's after its child's, so a date
    // touched by an earlier step still ends at its saved value.
    void Restore() {
        FFolder.ID = FID;
        FFolder.SetComment(FComment);
        FFolder.ImageIndex = FImageIndex;
        FFolder.ImageCustom = FImageCustom;
        FFolder.ImageCRC = FImageCRC;
        FFolder.Category = FCategory;
        for (auto& [item, category] : FSubCategories) item->Category = category;
        for (auto& [item, date] : FDates) item->SetCDate(date);
        if (FDb) {
            // The list is emptied and filled again, which takes out a category that Save added and
            // keeps the former order.
            FDb->Categories.Clear();
            for (const std::string& c : FCategories) FDb->Categories.Add(c);
        }
    }

private:
    void Collect(TInfo2Items& items) {
        for (int i = 0; i < items.Count(); ++i) {
            FSubCategories.emplace_back(&items[i], items[i].Category);
            Collect(items[i].SubItems);
        }
    }
    TInfo2Item& FFolder;
    std::string FID, FComment;
    int FImageIndex;
    bool FImageCustom;
    uint32_t FImageCRC;
    std::string FCategory;
    TPassFile* FDb;
    std::vector<std::string> FCategories;
    std::vector<std::pair<TInfo2Item*, TDateTime>> FDates;
    std::vector<std::pair<TInfo2Item*, std::string>> FSubCategories;
};

QStringList CategoryList(const TPassFile* db) {
    QStringList list;
    if (db)
        for (const std::string& c : db->Categories) list << QString::fromStdString(c);
    return list;
}

}  // namespace

// One set of hooks serves the whole program; the reference lets callers set them in place. Each
// use here tests a hook first, since an unset one is allowed.
TGroupPropertiesHooks& GroupPropertiesHooks() {
    static TGroupPropertiesHooks hooks;
    return hooks;
}

TfrmGroupProps::TfrmGroupProps(TInfo2Item& folder, TPassFile* database, QWidget* parent)
    : TForm(parent), FGroup(folder), FDatabase(database) {
    setObjectName(QStringLiteral("frmGroupProps"));
    setProperty("HelpContext", 805);
    PassIDEdit = NewNamed<QLineEdit>(this, "PassIDEdit");
    lblLocation = NewNamed<QLabel>(this, "lblLocation");
    lblContains = NewNamed<QLabel>(this, "lblContains");
    for (QLabel* l : {lblLocation, lblContains}) {
        // Folder and database names are free text; without this QLabel could take a name that
        // looks like markup for rich text.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    imgIcon = NewNamed<QLabel>(this, "imgIcon");
    imgIcon->setFixedSize(36, 36);
    btnChangeIcon = NewNamed<QPushButton>(this, "btnChangeIcon");
    btnDefIcon = NewNamed<QPushButton>(this, "btnDefIcon");
    cbCategory = NewNamed<QComboBox>(this, "cbCategory");
    cbCategory->setEditable(true);
    // Typed text stays out of the drop-down list; a new category enters the database only through
    // Save.
    cbCategory->setInsertPolicy(QComboBox::NoInsert);
    btnSelCat = NewNamed<QPushButton>(this, "btnSelCat");
    memComments = NewNamed<QPlainTextEdit>(this, "memComments");
    bbnOk = NewNamed<QPushButton>(this, "bbnOk");
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");
    bbnOk->setDefault(true);
    // Read once, so the SelectIcon hook must be set before the dialog is created.
    btnChangeIcon->setEnabled(static_cast<bool>(GroupPropertiesHooks().SelectIcon));
    connect(btnChangeIcon, &QPushButton::clicked, this, [this] { btnChangeIconClick(); });
    connect(btnDefIcon, &QPushButton::clicked, this, [this] { btnDefIconClick(); });
    connect(btnSelCat, &QPushButton::clicked, this, [this] { btnSelCatClick(); });
    connect(bbnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(imgIcon, 0, 0, 2, 1, Qt::AlignTop);
    // Labels without a member are reached only by object name, when ApplyFormTexts sets their
    // captions.
    grid->addWidget(NewNamed<QLabel>(this, "lblName"), 0, 1);
    grid->addWidget(PassIDEdit, 0, 2, 1, 2);
    grid->addWidget(NewNamed<QLabel>(this, "lblLocationCaption"), 1, 1);
    grid->addWidget(lblLocation, 1, 2, 1, 2);
    grid->addWidget(NewNamed<QLabel>(this, "lblContainsCaption"), 2, 1);
    grid->addWidget(lblContains, 2, 2, 1, 2);
    auto* icons = new QHBoxLayout;
    icons->addWidget(btnChangeIcon);
    icons->addWidget(btnDefIcon);
    icons->addStretch(1);
    grid->addLayout(icons, 3, 2, 1, 2);
    grid->addWidget(NewNamed<QLabel>(this, "lblCategory"), 4, 1);
    grid->addWidget(cbCategory, 4, 2);
    grid->addWidget(btnSelCat, 4, 3);
    grid->addWidget(NewNamed<QLabel>(this, "lblComments"), 5, 1, Qt::AlignTop);
    grid->addWidget(memComments, 5, 2, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbnOk);
    buttons->addWidget(bbnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    // The size is fitted last because it depends on the loaded values and the translated captions.
    Load();
    RetranslateUi();
    FitToContents(QSize(460, 400), false);
}

void TfrmGroupProps::RetranslateUi() {
    ApplyFormTexts(this, kGroupPropertiesTexts);
    // ApplyFormTexts has just set the title with its bare "%s", so the folder's name must be
    // filled in afterwards. The name is the stored one, not the text being edited.
    setWindowTitle(FormatText(kGroupPropertiesTexts("Caption"), {QString::fromStdString(FGroup.ID)}));
    TCounts counts;
    Count(FGroup.SubItems, counts);
    lblContains->setText(FormatText(kGroupPropertiesTexts("IDS_0"), {counts.Folders, counts.Entries, counts.Expired}));
}

void TfrmGroupProps::Load() {
    PassIDEdit->setText(QString::fromStdString(FGroup.ID));
    // "\A\B\" below the database's name; "\" at the top.
    const std::string location = FGroup.GetLocation();
    lblLocation->setText(QString::fromStdString(GetCurrentDatabaseName() + location));
    memComments->setPlainText(QString::fromStdString(FGroup.GetComment()));
    // The list is filled before the text is set, because adding items to an empty combo box
    // selects the first one and would replace the folder's category in the edit.
    cbCategory->addItems(CategoryList(FDatabase));
    cbCategory->setEditText(QString::fromStdString(FGroup.Category));
    FImageIndex = FGroup.ImageIndex;
    FImageCustom = FGroup.ImageCustom;
    ShowIcon();
}

void TfrmGroupProps::ShowIcon() {
    // The folder rule of the lists, on the dialog's choice; every negative index is the default.
    int listIndex = kDefaultFolderImage;
    if (FImageIndex >= 0) {
        // GetItemImageIndex works on an item, so the folder lends its two fields for the call and
        // gets them back at once. The choice reaches the folder for good only in Save.
        const int storedIndex = FGroup.ImageIndex;
        const bool storedCustom = FGroup.ImageCustom;
        FGroup.ImageIndex = FImageIndex;
        FGroup.ImageCustom = FImageCustom;
        listIndex = GetItemImageIndex(FGroup);
        FGroup.ImageIndex = storedIndex;
        FGroup.ImageCustom = storedCustom;
    }
    QIcon icon;
    // Without the hook, or when it has no image for the index, the desktop theme's folder icon
    // stands in.
    if (auto& image = GroupPropertiesHooks().LargeImage) icon = image(listIndex);
    if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("folder"));
    imgIcon->setPixmap(icon.pixmap(imgIcon->size()));
}

// The text fields become read-only rather than disabled, so their text can still be selected and
// copied. OK stays enabled; EditGroupProperties checks ReadOnly and writes nothing.
void TfrmGroupProps::SetReadOnly() {
    FReadOnly = true;
    PassIDEdit->setReadOnly(true);
    memComments->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{btnChangeIcon, btnDefIcon, btnSelCat, cbCategory})
        w->setEnabled(false);
}

void TfrmGroupProps::btnChangeIconClick() {
    auto& select = GroupPropertiesHooks().SelectIcon;
    if (!select) return;
    // A negative index means the default icon and is no position in a list, so the selection
    // starts at 3 then.
    int index = FImageIndex < 0 ? 3 : FImageIndex;
    bool custom = FImageCustom, listsChanged = false;
    if (select(index, custom, listsChanged)) {
        FImageIndex = index;
        FImageCustom = custom;
        if (FDatabase) FGroup.UpdateImage(FDatabase->IconItems);
    }
    // Checked whether or not an icon was chosen, because the lists may have been edited before the
    // selection was cancelled.
    if (listsChanged)
        if (auto& changed = GroupPropertiesHooks().IconsChanged) changed();
    ShowIcon();
}

void TfrmGroupProps::btnDefIconClick() {
    FImageIndex = -1;
    FImageCustom = false;
    ShowIcon();
}

void TfrmGroupProps::btnSelCatClick() {
    if (FDatabase) EditCategories(FDatabase->Categories, *cbCategory, kGroupPropertiesTexts("IDS_2"), kGroupPropertiesTexts("IDS_3"));
}

// Decides whether the dialog may close and whether Save passes the category on. No question is
// asked when the category is empty, the folder has no sub-items, or only the case differs: "Web"
// changed to "web" closes directly, "Web" changed to "Bank" asks. Yes sets FMustApplyCategory, No
// limits the change to the folder, and Cancel keeps the dialog open.
bool TfrmGroupProps::FormCloseQuery() {
    if (ClosingModalDialogs()) return true;
    // Cleared on each attempt, so a Yes from an earlier one does not linger.
    FMustApplyCategory = false;
    if (FReadOnly) return true;
    const QString category = cbCategory->currentText();
    if (category.isEmpty() || FGroup.SubItems.Count() == 0) return true;
    const QString stored = QString::fromStdString(FGroup.Category);
    if (!stored.isEmpty() && category.compare(stored, Qt::CaseInsensitive) == 0) return true;
    switch (MessageDlg(kGroupPropertiesTexts("IDS_1"), QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: FMustApplyCategory = true; return true;
        case QMessageBox::No: return true;
        default: return false;
    }
}

// QDialog's accept and reject both arrive here; returning without the base call leaves the dialog
// open.
void TfrmGroupProps::done(int result) {
    if (!FormCloseQuery()) return;
    TForm::done(result);
}

// Writes the dialog's values into the folder, to be called after the dialog has closed, when
// FMustApplyCategory is settled. Returns the category if it was new to the database and has been
// added, otherwise the empty text; the caller uses this to add it on the server too.
std::string TfrmGroupProps::Save() {
    FGroup.SetComment(memComments->toPlainText().toStdString());
    FGroup.ImageIndex = FImageIndex;
    FGroup.ImageCustom = FImageCustom;
    FGroup.ID = PassIDEdit->text().toStdString();
    FGroup.SetCDate(Now());
    const std::string category = cbCategory->currentText().toStdString();
    FGroup.Category = category;
    std::string added;
    if (!category.empty() && FDatabase && FDatabase->Categories.IndexOf(category) < 0) {
        FDatabase->Categories.Add(category);
        added = category;
    }
    if (FMustApplyCategory) ApplyCategory(FGroup.SubItems, category);
    return added;
}

bool EditGroupProperties(TPassFile& db, TInfo2Item& item) {
    try {
        // A refusal arrives as EAbort and ends the edit without a further message from here.
        ItemPolicyCheck(&item, arRead | arModify);
    } catch (const EAbort&) {
        return false;
    }
    TModalDialogScope modal;
    TfrmGroupProps frm(item, &db, DialogParent());
    if (!item.CanModify()) frm.SetReadOnly();
    if (frm.exec() != QDialog::Accepted) return false;
    // Without the right to modify, OK writes nothing (not even the change date).
    if (frm.ReadOnly()) return false;
    // Taken after the dialog closes and before Save, so it holds the values the server still has
    // if it refuses the change.
    TFolderUndo undo(item, &db);
    const std::string added = frm.Save();
    const TGroupPropertiesHooks& hooks = GroupPropertiesHooks();
    // With the hook unset the database counts as local, and the saved values stand without any
    // server call.
    if (hooks.IsServerDatabase && hooks.IsServerDatabase()) {
        // A server database without an UpdateFolder hook counts as a refusal, so the local folder
        // does not drift from the server's.
        if (!hooks.UpdateFolder || !hooks.UpdateFolder(item)) {
            undo.Restore();
            const QString answer = hooks.LastServerResponse ? hooks.LastServerResponse() : QString();
            MessageDlg(answer, QMessageBox::Warning, QMessageBox::Ok, kGroupPropertiesTexts("IDS_3a"));
            return false;
        }
        // Only once the server took the folder, so that a refusal leaves no new category there.
        if (!added.empty() && hooks.AddCategory) hooks.AddCategory(added);
    }
    return true;
}

}  // namespace nv
