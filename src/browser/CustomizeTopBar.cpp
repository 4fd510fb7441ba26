/*
 * Lets the user move top bar buttons between a list of hidden and a list of shown ones, and
 * reorder the shown ones. ShowTopBarCustomizer passes the caller's TTopBarToolbarEdit to
 * LoadButtons, which must run before the click handlers have anything to work on. Its Order is the
 * master copy and the two list boxes mirror it, so a handler changes Order and the lists together
 * and then calls Changed. Rows carry the button id, which leads to caption and image through a
 * table. The text-button settings are globals, written straight from the check boxes and the spin
 * box.
 */
#include "browser/CustomizeTopBar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "browser/TopBarToolbar.h"
#include "gui/MainWindowServices.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// Apart from Caption, each key is also the object name of a widget made in the constructor.
const TFormTexts kCustomizeTopBarTexts("TfrmCustomizeTopBar",
                                       {
                                           {"Caption", "Customize Top Bar"},
                                           {"lblAvailable", "Available toolbar buttons:"},
                                           {"lblCurrent", "Current toolbar buttons:"},
                                           {"btnAdd", "Add ->"},
                                           {"btnRemove", "<- Remove"},
                                           {"btnClose", "Close"},
                                           {"btnReset", "Reset"},
                                           {"btnMoveUp", "Move Up"},
                                           {"btnMoveDown", "Move Down"},
                                           {"chkTopBarUserTextButton", "User name as text button"},
                                           {"chkTopBarPasswordTextButton", "Password as text button"},
                                           {"lblMaxTextLength", "Max. text length:"},
                                       });

// The bar's buttons: their actions' captions (texts of the top bar) and images.
const TFormTexts kTopBarButtonTexts("TfrmTopBar", {
                                                      {"acSearch", "Search"},
                                                      {"acOptions", "Program Options"},
                                                      {"acOpenList", "Database Manager"},
                                                      {"acSaveList", "Save Database"},
                                                      {"acNewPassword", "New Password"},
                                                      {"acModifyPassword", "Modify Password"},
                                                      {"tbGlobalFields", "Global custom fields"},
                                                      {"tbFavorites", "Favorites"},
                                                      {"acUser", "Username"},
                                                      {"acPassword", "Password"},
                                                      {"tbCustomFields", "Custom fields"},
                                                      {"tbTAN", "TAN"},
                                                      {"acCopyURL", "Copy URL"},
                                                      {"acPartialPassword", "Partial Password"},
                                                      {"acInsertData", "Insert Data"},
                                                      {"tbSuggest", "Suggest"},
                                                      {"acOpenURL", "Open URL"},
                                                      {"acRandom", "Password Generator"},
                                                      {"acAutocomplete", "Auto-complete"},
                                                      {"acProtectedLogin", "Protected Sign-On"},
                                                      {"acRestore", "Restore"},
                                                      {"acLock", "Lock"},
                                                      {"acMinimize", "Minimize"},
                                                      {"acClose", "Close"},
                                                  });

// One button of the bar. Caption is a key into kTopBarButtonTexts, not the text shown, so a new
// entry needs a text there as well.
struct TTopBarButtonDef {
    int Id;
    const char* Caption;
    int Image;
};
// Images of the program's main list (share/icons/ui/images.txt), chosen by what each button does.
constexpr TTopBarButtonDef kTopBarButtons[] = {
    {1, "acSearch", 63},        {2, "acOptions", 7},           {3, "acOpenList", 4},
    {4, "acSaveList", 2},       {5, "acNewPassword", 9},       {6, "acModifyPassword", 11},
    {24, "tbGlobalFields", 126}, {22, "tbFavorites", 42},      {7, "acUser", 31},
    {8, "acPassword", 30},      {11, "tbCustomFields", 71},    {9, "tbTAN", 116},
    {16, "acCopyURL", 106},     {10, "acPartialPassword", 119}, {12, "acInsertData", 120},
    {13, "tbSuggest", 83},      {14, "acOpenURL", 38},         {15, "acRandom", 48},
    {17, "acAutocomplete", 121}, {23, "acProtectedLogin", 57}, {18, "acRestore", 78},
    {19, "acLock", 24},         {20, "acMinimize", 41},        {21, "acClose", 8},
};

// Searches by Id, because ids do not follow the table's order: 24 stands between 6 and 22. The
// pointer refers to the static table and stays valid.
const TTopBarButtonDef* FindTopBarButton(int id) {
    for (const TTopBarButtonDef& b : kTopBarButtons)
        if (b.Id == id) return &b;
    return nullptr;
}

// Item data slot that holds a row's button id. The handlers identify a row by it, never by its
// caption, which changes with the language.
constexpr int kButtonIdRole = Qt::UserRole;

}  // namespace

// An id that is not in the table gives an empty string.
QString TopBarButtonCaption(int id) {
    const TTopBarButtonDef* b = FindTopBarButton(id);
    return b ? kTopBarButtonTexts(b->Caption) : QString();
}

// An id that is not in the table gives -1; 0 is not used as the "none" value.
int TopBarButtonImage(int id) {
    const TTopBarButtonDef* b = FindTopBarButton(id);
    return b ? b->Image : -1;
}

TfrmCustomizeTopBar::TfrmCustomizeTopBar(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmCustomizeTopBar"));
    lblAvailable = NewNamed<QLabel>(this, "lblAvailable");
    lblCurrent = NewNamed<QLabel>(this, "lblCurrent");
    lbAvailable = NewNamed<QListWidget>(this, "lbAvailable");
    lbCurrent = NewNamed<QListWidget>(this, "lbCurrent");
    lblAvailable->setBuddy(lbAvailable);
    lblCurrent->setBuddy(lbCurrent);
    btnAdd = NewNamed<QPushButton>(this, "btnAdd");
    btnRemove = NewNamed<QPushButton>(this, "btnRemove");
    btnClose = NewNamed<QPushButton>(this, "btnClose");
    btnReset = NewNamed<QPushButton>(this, "btnReset");
    btnMoveUp = NewNamed<QPushButton>(this, "btnMoveUp");
    btnMoveDown = NewNamed<QPushButton>(this, "btnMoveDown");
    chkTopBarUserTextButton = NewNamed<QCheckBox>(this, "chkTopBarUserTextButton");
    chkTopBarPasswordTextButton = NewNamed<QCheckBox>(this, "chkTopBarPasswordTextButton");
    seTopBarLengthTextButton = NewNamed<QSpinBox>(this, "seTopBarLengthTextButton");
    // Set before valueChanged is connected below: the new minimum moves the fresh box from 0 to 4,
    // and that must not overwrite TopBarLengthTextButton.
    seTopBarLengthTextButton->setRange(4, 20);
    lblMaxTextLength = NewNamed<QLabel>(this, "lblMaxTextLength");
    lblMaxTextLength->setBuddy(seTopBarLengthTextButton);
    for (QListWidget* list : {lbAvailable, lbCurrent}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setIconSize(QSize(16, 16));
        list->setMinimumSize(200, 260);
        // Row changes made by code arrive here too, so the buttons follow the selection while a
        // handler is still moving rows.
        connect(list, &QListWidget::currentRowChanged, this, [this] { UpdateActions(); });
    }

    auto* grid = new QGridLayout;
    grid->addWidget(lblAvailable, 0, 0);
    grid->addWidget(lblCurrent, 0, 2);
    grid->addWidget(lbAvailable, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(btnAdd);
    middle->addWidget(btnRemove);
    middle->addStretch(1);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(lbCurrent, 1, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(btnClose);
    side->addWidget(btnReset);
    side->addSpacing(16);
    side->addWidget(btnMoveUp);
    side->addWidget(btnMoveDown);
    side->addStretch(1);
    grid->addLayout(side, 1, 3);
    auto* bottom = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(chkTopBarUserTextButton);
    checks->addWidget(chkTopBarPasswordTextButton);
    bottom->addLayout(checks);
    bottom->addStretch(1);
    bottom->addWidget(lblMaxTextLength);
    bottom->addWidget(seTopBarLengthTextButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
    connect(btnMoveUp, &QPushButton::clicked, this, [this] { btnMoveUpClick(); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { btnMoveDownClick(); });
    connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
    // Close is the one button that accepts the dialog; ShowTopBarCustomizer returns true for that
    // result.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lbAvailable, &QListWidget::itemDoubleClicked, this, [this] { btnAddClick(); });
    connect(lbCurrent, &QListWidget::itemDoubleClicked, this, [this] { btnRemoveClick(); });
    // QCheckBox::clicked is not emitted by setChecked, so LoadButtons can set both boxes without
    // coming through these two handlers.
    connect(chkTopBarUserTextButton, &QCheckBox::clicked, this, [this] {
        TopBarUserTextButton = chkTopBarUserTextButton->isChecked();
        TextButtonsChanged();
    });
    connect(chkTopBarPasswordTextButton, &QCheckBox::clicked, this, [this] {
        TopBarPasswordTextButton = chkTopBarPasswordTextButton->isChecked();
        TextButtonsChanged();
    });
    // Unlike clicked, valueChanged also fires for setValue. A stored length of 30 loaded into a
    // fresh box is clamped to 20, and this handler writes the 20 back to the setting; FLoading
    // then keeps Changed from being called.
    connect(seTopBarLengthTextButton, &QSpinBox::valueChanged, this, [this](int value) {
        TopBarLengthTextButton = value;
        TextButtonsChanged();
    });
    RetranslateUi();
    FitToContents(QSize(560, 420), false);
}

// Rows get their captions again from the stored ids, so a language change keeps order and
// selection. On the call from the constructor both lists are still empty.
void TfrmCustomizeTopBar::RetranslateUi() {
    ApplyFormTexts(this, kCustomizeTopBarTexts);
    for (QListWidget* list : {lbAvailable, lbCurrent})
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setText(TopBarButtonCaption(RowButton(list, row)));
}

// Keeps a pointer to toolbar, which must therefore outlive the dialog's use of it. Also serves as
// the refresh after a reset. FLoading is raised around the filling because setting the spin box
// emits valueChanged, which would otherwise report a change the user did not make.
void TfrmCustomizeTopBar::LoadButtons(TTopBarToolbarEdit& toolbar) {
    FLoading = true;
    FToolbar = &toolbar;
    FillLists();
    chkTopBarUserTextButton->setChecked(TopBarUserTextButton);
    chkTopBarPasswordTextButton->setChecked(TopBarPasswordTextButton);
    seTopBarLengthTextButton->setValue(TopBarLengthTextButton);
    FLoading = false;
    UpdateActions();
}

// One pass over Order deals each slot to one of the lists, so both keep the relative sequence of
// Order. btnAddClick and btnRemoveClick rely on that when they look for the row to insert at.
void TfrmCustomizeTopBar::FillLists() {
    lbAvailable->clear();
    lbCurrent->clear();
    for (const TTopBarSlot& slot : FToolbar->Order) {
        QListWidget* list = slot.Visible ? lbCurrent : lbAvailable;
        AddRow(list, list->count(), slot.Button);
    }
}

void TfrmCustomizeTopBar::AddRow(QListWidget* list, int row, int id) {
    // Created without a parent list; insertItem hands the item over to the list, which then owns
    // it.
    auto* item = new QListWidgetItem(TopBarImage(TopBarButtonImage(id)), TopBarButtonCaption(id));
    item->setData(kButtonIdRole, id);
    list->insertItem(row, item);
}

// Gives 0 for a row that does not exist. No button in the table has that id.
int TfrmCustomizeTopBar::RowButton(QListWidget* list, int row) const {
    QListWidgetItem* item = list->item(row);
    return item ? item->data(kButtonIdRole).toInt() : 0;
}

// Shows the selected hidden button at the place it already has in Order; the slot itself does not
// move, only its Visible flag changes.
void TfrmCustomizeTopBar::btnAddClick() {
    const int i = lbAvailable->currentRow();
    if (!FToolbar || i < 0) return;
    const int id = RowButton(lbAvailable, i);
    const int p = ToolButtonPosition(FToolbar->Order, id);
    if (p < 0) return;
    // takeItem gives up the list's ownership, so the item has to be deleted here. The id was read
    // above because the row is gone afterwards.
    delete lbAvailable->takeItem(i);
    FToolbar->Order[p].Visible = true;
    // The row goes before the first shown button that comes later in Order, or to the end if there
    // is none. With Order 1, 2, 3, 4 and buttons 1 and 4 shown, adding 3 (p = 2) passes button 1
    // at position 0 and stops at button 4 at position 3, so at = 1 and the list reads 1, 3, 4.
    int at = lbCurrent->count();
    for (int row = 0; row < lbCurrent->count(); ++row)
        if (ToolButtonPosition(FToolbar->Order, RowButton(lbCurrent, row)) > p) {
            at = row;
            break;
        }
    AddRow(lbCurrent, at, id);
    lbCurrent->setCurrentRow(at);
    if (FToolbar->Changed) FToolbar->Changed();
    // Selects the row above the one taken, so that Add can be pressed repeatedly. From row 0 it
    // goes to the last row; in an emptied list count() - 1 is -1, which means no selection.
    lbAvailable->setCurrentRow(i > 0 ? i - 1 : lbAvailable->count() - 1);
    UpdateActions();
}

// Counterpart of btnAddClick: hides the selected button but leaves its slot in Order, so adding it
// again brings it back to the same place among the others.
void TfrmCustomizeTopBar::btnRemoveClick() {
    const int i = lbCurrent->currentRow();
    if (!FToolbar || i < 0) return;
    const int id = RowButton(lbCurrent, i);
    const int p = ToolButtonPosition(FToolbar->Order, id);
    if (p < 0) return;
    delete lbCurrent->takeItem(i);
    FToolbar->Order[p].Visible = false;
    // Ends up just below the last hidden button that comes earlier in Order. With Order 1, 2, 3, 4
    // and buttons 1 and 4 hidden, removing 3 (p = 2) sets at to 1 after button 1, and button 4 at
    // position 3 leaves it there.
    int at = 0;
    for (int row = 0; row < lbAvailable->count(); ++row)
        if (ToolButtonPosition(FToolbar->Order, RowButton(lbAvailable, row)) < p) at = row + 1;
    AddRow(lbAvailable, at, id);
    lbAvailable->setCurrentRow(at);
    if (FToolbar->Changed) FToolbar->Changed();
    lbCurrent->setCurrentRow(i > 0 ? i - 1 : lbCurrent->count() - 1);
    UpdateActions();
}

void TfrmCustomizeTopBar::btnMoveUpClick() {
    const int i = lbCurrent->currentRow();
    if (!FToolbar || i <= 0) return;
    // Order is changed first, and the row follows only if that succeeded; otherwise list and bar
    // would show different sequences.
    if (!MoveToolButtonUp(FToolbar->Order, RowButton(lbCurrent, i))) return;
    lbCurrent->insertItem(i - 1, lbCurrent->takeItem(i));
    lbCurrent->setCurrentRow(i - 1);
    if (FToolbar->Changed) FToolbar->Changed();
    UpdateActions();
}

void TfrmCustomizeTopBar::btnMoveDownClick() {
    const int i = lbCurrent->currentRow();
    if (!FToolbar || i < 0 || i + 1 >= lbCurrent->count()) return;
    if (!MoveToolButtonDown(FToolbar->Order, RowButton(lbCurrent, i))) return;
    // Taking row i shifts the next row up to i, so inserting at i + 1 lands below it: from A, B, C
    // with i = 0, taking A leaves B, C, and the insert gives B, A, C.
    lbCurrent->insertItem(i + 1, lbCurrent->takeItem(i));
    lbCurrent->setCurrentRow(i + 1);
    if (FToolbar->Changed) FToolbar->Changed();
    UpdateActions();
}

// Restores order and text settings. The settings have to be written before LoadButtons, which
// copies them into the controls, and Changed comes last so that the bar is told once, with
// everything in its final state.
void TfrmCustomizeTopBar::btnResetClick() {
    if (!FToolbar) return;
    if (FToolbar->Reset)
        FToolbar->Reset();
    else
        FToolbar->Order = ToolbarFromTable(DefaultTopBarSlots, Mode == 1);
    TopBarUserTextButton = false;
    TopBarPasswordTextButton = false;
    TopBarLengthTextButton = 10;
    LoadButtons(*FToolbar);
    if (FToolbar->Changed) FToolbar->Changed();
}

// Shared end of the three text-setting handlers. The setting is already stored when this runs;
// only the notification is held back while loading or before a tool bar is set.
void TfrmCustomizeTopBar::TextButtonsChanged() {
    if (FLoading || !FToolbar) return;
    if (FToolbar->Changed) FToolbar->Changed();
}

// Row -1 means no selection. With three shown buttons, row 0 allows only Move Down, row 1 both
// moves, and row 2 only Move Up.
void TfrmCustomizeTopBar::UpdateActions() {
    const int a = lbAvailable->currentRow(), c = lbCurrent->currentRow();
    btnAdd->setEnabled(a >= 0);
    btnRemove->setEnabled(c >= 0);
    btnMoveUp->setEnabled(c > 0);
    btnMoveDown->setEnabled(c >= 0 && c + 1 < lbCurrent->count());
}

// A false result undoes nothing, since the handlers have already changed toolbar and the settings.
// The modal scope is declared before the form and so ends after the form is destroyed.
bool ShowTopBarCustomizer(TTopBarToolbarEdit& toolbar) {
    TModalDialogScope modal;
    TfrmCustomizeTopBar frm(DialogParent());
    frm.LoadButtons(toolbar);
    return frm.exec() == QDialog::Accepted;
}

}  // namespace nv
