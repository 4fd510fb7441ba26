/*
 * Lets the user edit a database's list of global fields in a modal window, and holds the hooks
 * that plug a field editor and a password generator into the dialogs. EditGlobalFields loads a
 * copy into FFields, runs the window and assigns the copy back on OK. Tree row i stands for
 * FFields[i], so a handler that adds, deletes or moves must change both alike. FFilling is true
 * while code writes rows, which keeps lvFieldsItemChanged from taking those writes for clicks on a
 * check box. Whether values are masked is held in acHide's data: 1 masked, 0 shown.
 */
#include "locations/GlobalFields.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "base/SecureMemory.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/DatabaseDialogServices.h"

namespace nv {

namespace {

const TFormTexts kGlobalFieldsTexts("TfrmGlobalFields", {
    {"Caption", "Global fields"},
    {"acAdd", "Add"},
    {"acEDit", "Edit"},
    {"acDelete", "Delete"},
    {"acUp", "Up"},
    {"acUp.Hint", "Move up"},
    {"acDown", "Down"},
    {"acDown.Hint", "Move down"},
    {"acHide", "Hide"},
    {"bbnOk", "OK"},
    {"bbnCancel", "Cancel"},
    {"colName", "Name"},
    {"colValue", "Value"},
    {"IDS_4", "This will delete the selected custom field (%s). Continue?"},
    {"IDS_8", "New field"},
});

constexpr int kMaskedImage = 54;
constexpr int kShownImage = 53;
constexpr int kIndexRole = Qt::UserRole;

}  // namespace

// The hooks are one function-local static, made on the first call. Callers get a reference, so a
// hook set later is seen by the next caller.
TDatabaseDialogHooks& DatabaseDialogHooks() {
    static TDatabaseDialogHooks hooks;
    return hooks;
}

// Puts the same generated text into both boxes, so the retyped password matches. Without a
// generator, or when it returns false, both boxes keep what they had.
bool FillWithEasyPassword(TPasswordEditXP& password, TPasswordEditXP& retyped) {
    auto& generate = DatabaseDialogHooks().EasyPasswordGenerator;
    QString text;
    if (!generate || !generate(text)) return false;
    password.SetText(text);
    retyped.SetText(text);
    if (!text.isEmpty()) SecureZero(text.data(), size_t(text.size()) * sizeof(QChar));
    return true;
}

TfrmGlobalFields::TfrmGlobalFields(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmGlobalFields"));
    ToolBar1 = NewNamed<QToolBar>(this, "ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto action = [this](QAction*& a, const char* name) {
        a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        addAction(a);
    };
    action(acAdd, "acAdd");
    action(acEDit, "acEDit");
    action(acDelete, "acDelete");
    action(acUp, "acUp");
    action(acDown, "acDown");
    action(acHide, "acHide");
    // Values start masked until Load puts the database's own setting here.
    acHide->setData(1);
    ToolBar1->addActions({acAdd, acEDit, acDelete});
    ToolBar1->addSeparator();
    ToolBar1->addActions({acUp, acDown});
    auto* spacer = new QWidget(ToolBar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spacer);
    ToolBar1->addAction(acHide);

    lvFields = NewNamed<QTreeWidget>(this, "lvFields");
    lvFields->setColumnCount(2);
    lvFields->setRootIsDecorated(false);
    lvFields->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFields->header()->setStretchLastSection(true);
    lvFields->setColumnWidth(0, 120);

    bbnOk = NewNamed<QPushButton>(this, "bbnOk");
    bbnOk->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbnOk);
    buttons->addWidget(bbnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(lvFields, 1);
    layout->addLayout(buttons);

    connect(acAdd, &QAction::triggered, this, &TfrmGlobalFields::acAddExecute);
    connect(acEDit, &QAction::triggered, this, &TfrmGlobalFields::acEDitExecute);
    connect(acDelete, &QAction::triggered, this, &TfrmGlobalFields::acDeleteExecute);
    connect(acUp, &QAction::triggered, this, [this] { MoveSelected(-1); });
    connect(acDown, &QAction::triggered, this, [this] { MoveSelected(1); });
    connect(acHide, &QAction::triggered, this, &TfrmGlobalFields::acHideExecute);
    connect(lvFields, &QTreeWidget::itemDoubleClicked, this, [this] { acEDitExecute(); });
    connect(lvFields, &QTreeWidget::itemChanged, this, &TfrmGlobalFields::lvFieldsItemChanged);
    connect(lvFields, &QTreeWidget::itemSelectionChanged, this, &TfrmGlobalFields::UpdateActions);
    connect(bbnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FitToContents(QSize(440, 300), false);
    RetranslateUi();
    UpdateActions();
}

void TfrmGlobalFields::RetranslateUi() {
    ApplyFormTexts(this, kGlobalFieldsTexts);
    lvFields->setHeaderLabels({kGlobalFieldsTexts("colName"), kGlobalFieldsTexts("colValue")});
}

void TfrmGlobalFields::Load(const TPassFile& database) {
    // LastShowEditPass true gives 0, so values are shown. This has to come before Fill, which
    // reads it for the icon and the rows. A later toggle in the dialog is not written back to the
    // database.
    acHide->setData(database.LastShowEditPass ? 0 : 1);
    FFields.Assign(database.GlobalFields);
    Fill();
}

// Callers set FFilling first. Setting the text of column 0 already raises itemChanged, and a new
// row's box still reads as unchecked at that moment, so without the guard lvFieldsItemChanged
// would clear field.Visible before the last line here reads it.
void TfrmGlobalFields::ShowRow(QTreeWidgetItem* row, const TPswField& field) {
    const bool masked = acHide->data().toInt() == 1;
    row->setText(0, QString::fromStdString(field.name));
    // Masked, the run follows the stored (encrypted) text, so its length tells nothing of the value.
    row->setText(1, masked ? QString(static_cast<int>(field.Value().size()), u'*') : QString::fromStdString(field.GetValue()));
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, field.Visible ? Qt::Checked : Qt::Unchecked);
}

// Rebuilds the rows from FFields. Clearing the tree drops the selection, so its index is taken
// first and selected again afterwards if that row still exists.
void TfrmGlobalFields::Fill() {
    const int selected = SelectedIndex();
    FFilling = true;
    lvFields->clear();
    if (dmStorage) acHide->setIcon(dmStorage->svgSmall->Icon(acHide->data().toInt() == 1 ? kMaskedImage : kShownImage));
    for (int i = 0; i < FFields.Count(); ++i) {
        auto* row = new QTreeWidgetItem(lvFields);
        row->setData(0, kIndexRole, i);
        ShowRow(row, FFields[i]);
    }
    if (selected >= 0 && selected < lvFields->topLevelItemCount())
        lvFields->setCurrentItem(lvFields->topLevelItem(selected));
    FFilling = false;
    UpdateActions();
}

int TfrmGlobalFields::SelectedIndex() const {
    const QList<QTreeWidgetItem*> rows = lvFields->selectedItems();
    return rows.isEmpty() ? -1 : lvFields->indexOfTopLevelItem(rows.first());
}

// Adding and editing need the EditCustomField hook; deleting and moving do not. With three fields
// and the first selected, i is 0: Up is off (0 > 0 fails) and Down is on (0 < 2). With no
// selection i is -1 and only Add can be on.
void TfrmGlobalFields::UpdateActions() {
    const int i = SelectedIndex();
    const bool editor = static_cast<bool>(DatabaseDialogHooks().EditCustomField);
    acAdd->setEnabled(editor);
    acEDit->setEnabled(editor && i >= 0);
    acDelete->setEnabled(i >= 0);
    acUp->setEnabled(i > 0);
    acDown->setEnabled(i >= 0 && i < FFields.Count() - 1);
}

void TfrmGlobalFields::acAddExecute() {
    auto& edit = DatabaseDialogHooks().EditCustomField;
    if (!edit) return;
    // The name is chosen before the new field joins the list, so the search does not meet the
    // still unnamed field.
    const std::string name = FFields.GetUniqueItemName(kGlobalFieldsTexts("IDS_8").toStdString());
    TPswField& field = FFields.Add();
    field.name = name;
    if (!edit(field)) {
        // The field is already in the list while it is edited, so a refused edit must take it out
        // again. It is the last one and has no row yet.
        FFields.Delete(FFields.Count() - 1);
        return;
    }
    FFilling = true;
    auto* row = new QTreeWidgetItem(lvFields);
    ShowRow(row, field);
    FFilling = false;
    // Selecting the new row raises itemSelectionChanged, which runs UpdateActions.
    lvFields->setCurrentItem(row);
}

void TfrmGlobalFields::acEDitExecute() {
    auto& edit = DatabaseDialogHooks().EditCustomField;
    const int i = SelectedIndex();
    if (!edit || i < 0) return;
    if (!edit(FFields[i])) return;
    FFilling = true;
    ShowRow(lvFields->topLevelItem(i), FFields[i]);
    FFilling = false;
}

void TfrmGlobalFields::acDeleteExecute() {
    const int i = SelectedIndex();
    if (i < 0) return;
    const QString text = FormatText(kGlobalFieldsTexts("IDS_4"), {lvFields->topLevelItem(i)->text(0)});
    if (MessageDlg(text, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
    FFields.Delete(i);
    // takeTopLevelItem hands the row over to the caller, hence the delete. Field and row go at the
    // same index, which keeps the two lists parallel.
    delete lvFields->takeTopLevelItem(i);
    UpdateActions();
}

// Swaps the contents of two neighbours through a temporary field. For i = 2 and by = -1, fields 2
// and 1 change places. With no selection i is -1 and by = 1 would give a valid j of 0, so i is
// tested on its own.
void TfrmGlobalFields::MoveSelected(int by) {
    const int i = SelectedIndex();
    const int j = i + by;
    if (i < 0 || j < 0 || j >= FFields.Count()) return;
    TPswFields swap;
    TPswField& held = swap.Add();
    FFields[i].AssignTo(held);
    FFields[j].AssignTo(FFields[i]);
    held.AssignTo(FFields[j]);
    // Fill restores the selected index, not the field, so the target row is selected first to make
    // the selection follow the moved field.
    lvFields->setCurrentItem(lvFields->topLevelItem(j));
    Fill();
    lvFields->setFocus();
}

void TfrmGlobalFields::acHideExecute() {
    acHide->setData(acHide->data().toInt() == 1 ? 0 : 1);
    Fill();
}

// Column 0 carries the check box, the one thing a user can change in a row because edit triggers
// are off.
void TfrmGlobalFields::lvFieldsItemChanged(QTreeWidgetItem* row, int column) {
    if (FFilling || column != 0) return;
    const int i = lvFields->indexOfTopLevelItem(row);
    if (i >= 0 && i < FFields.Count()) FFields[i].Visible = row->checkState(0) == Qt::Checked;
}

// True means OK was pressed, even if no field was changed.
bool EditGlobalFields(TPassFile& database) {
    TModalDialogScope modal;
    TfrmGlobalFields frm(DialogParent());
    frm.Load(database);
    if (frm.exec() != QDialog::Accepted) return false;
    database.GlobalFields.Assign(frm.Fields());
    return true;
}

}  // namespace nv
