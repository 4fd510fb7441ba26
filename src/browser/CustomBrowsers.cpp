/*
 * Lets the user manage the list of custom browsers and pick one of them. The form works on
 * FTempList, a copy of the settings, and shows it in a list box; row i of the box always stands
 * for line i of the copy, so every action changes both. Adding and editing go through the
 * single-browser dialog. SelectCustomBrowser fills the form, runs it and, only after OK, writes
 * the copy back to the settings and reports the selected browser.
 */
#include "browser/CustomBrowsers.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "browser/CustomBrowser.h"
#include "database/settings/ProgramSettings.h"
#include "gui/DialogButtons.h"
#include "gui/InstalledBrowsers.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kCustomBrowsersTexts("TfrmCustomBrowsers", {
    {"Caption", "Custom Web Browsers"},
    {"acAdd", "Add"},
    {"acEdit", "Edit"},
    {"acDelete", "Delete"},
    {"acClear", "Clear all"},
    {"btnOK", "OK"},
    {"btnCancel", "Cancel"},
    {"IDS_17", "Are you sure you want to delete the selected items?"},
    {"IDS_17A", "Are you sure you want to delete all the items?"},
});

constexpr int kCustomBrowsersHelp = 89;

// The images of the actions in the storage module's medium list.
struct TBrowserListAction {
    const char* Name;
    int Image;
};
// The order is shared with the members and handlers arrays in the constructor, which are read by
// the same index. A new or moved entry needs the same change in all three.
constexpr TBrowserListAction kBrowserListActions[] = {
    {"acAdd", 9},
    {"acEdit", 11},
    {"acDelete", 10},
    {"acClear", 12},
};

// The drawing itself where there is no storage module.
QIcon ActionIcon(const TBrowserListAction& action) {
    if (dmStorage && dmStorage->svgMedium) return dmStorage->svgMedium->Icon(action.Image);
    const QString resource = ThemeImageResource(true, false, action.Image);
    return ResourceExists(resource) ? SvgIcon(ReadResourceText(resource)) : QIcon();
}

// The text of the list box for a line: its name, then its value.
std::string RawBrowserLine(const std::string& name, const std::string& value) {
    // Keeps the parameter separator as it is, because SelectBrowser compares these strings for an
    // exact match.
    return name + " (" + value + ")";
}

bool Confirmed(const char* question) {
    return MessageDlg(kCustomBrowsersTexts(question), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace

QString CustomBrowserLine(const std::string& name, const std::string& value) {
    // The separator is replaced in a copy for display only. Two values that differ just in
    // separator versus space look alike here, so shown text cannot identify a browser.
    std::string shown = value;
    for (char& c : shown)
        if (c == kBrowserParameterSeparator) c = ' ';
    return QString::fromStdString(RawBrowserLine(name, shown));
}

TfrmCustomBrowsers::TfrmCustomBrowsers(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmCustomBrowsers"));
    setProperty("HelpContext", kCustomBrowsersHelp);
    ToolBar1 = NewNamed<QToolBar>(this, "ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Addresses of the members, so that the loop can store each new action in its own field.
    QAction** members[] = {&acAdd, &acEdit, &acDelete, &acClear};
    void (TfrmCustomBrowsers::*handlers[])() = {&TfrmCustomBrowsers::acAddExecute, &TfrmCustomBrowsers::acEditExecute,
                                                &TfrmCustomBrowsers::acDeleteExecute,
                                                &TfrmCustomBrowsers::acClearExecute};
    const int extra = Scaled(4);
    for (size_t i = 0; i < std::size(kBrowserListActions); ++i) {
        const TBrowserListAction& def = kBrowserListActions[i];
        QAction* a = new QAction(this);
        a->setObjectName(QLatin1String(def.Name));
        a->setIcon(ActionIcon(def));
        // The handler is captured by value, since the array is gone when the action fires.
        // UpdateActions follows because a handler can change the row count without changing the
        // selection: the first browser added must enable acClear.
        connect(a, &QAction::triggered, this, [this, handler = handlers[i]] {
            (this->*handler)();
            UpdateActions();
        });
        ToolBar1->addAction(a);
        *members[i] = a;
        // A little taller than they would be, and square plus a margin.
        if (QWidget* button = ToolBar1->widgetForAction(a)) {
            // With a size hint 24 high and an extra of 4, the button becomes 28 high and 32 wide.
            const int height = button->sizeHint().height() + extra;
            button->setFixedSize(height + extra, height);
        }
    }
    lbServers = NewNamed<QListWidget>(this, "lbServers");
    lbServers->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(lbServers, 1);
    layout->addLayout(NewOkCancelRow(this, btnOK, btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbServers, &QListWidget::itemSelectionChanged, this, &TfrmCustomBrowsers::UpdateActions);
    connect(lbServers, &QListWidget::itemDoubleClicked, this, [this] {
        acEditExecute();
        UpdateActions();
    });
    // Needs the four actions, whose tooltips it sets, so it runs after the loop that creates them.
    RetranslateUi();
    FitToContents(QSize(483, 343), false);
    UpdateActions();
}

void TfrmCustomBrowsers::RetranslateUi() {
    ApplyFormTexts(this, kCustomBrowsersTexts);
    // The buttons show images only: the texts are their hints.
    for (QAction* a : {acAdd, acEdit, acDelete, acClear}) a->setToolTip(a->text());
}

void TfrmCustomBrowsers::SetBrowsers(const TStringList& browsers) {
    FTempList = browsers;
    lbServers->clear();
    for (int i = 0; i < FTempList.Count(); ++i)
        lbServers->addItem(CustomBrowserLine(FTempList.Names(i), FTempList.ValueFromIndex(i)));
    // Nothing is preselected, so acEdit and acDelete start disabled until the user or
    // SelectBrowser picks a row.
    lbServers->clearSelection();
    UpdateActions();
}

void TfrmCustomBrowsers::SelectBrowser(const std::string& name, const std::string& value) {
    const std::string wanted = RawBrowserLine(name, value);
    lbServers->clearSelection();
    // The first match wins when lines are duplicated. Without a match, the selection stays empty.
    for (int i = 0; i < FTempList.Count(); ++i)
        if (RawBrowserLine(FTempList.Names(i), FTempList.ValueFromIndex(i)) == wanted) {
            lbServers->setCurrentRow(i);
            break;
        }
    UpdateActions();
}

int TfrmCustomBrowsers::SelectedIndex() const {
    const QList<QListWidgetItem*> selected = lbServers->selectedItems();
    // Asks for the selected items and not the current row, because a row can remain current after
    // the selection is cleared. -1 means that nothing is selected.
    return selected.isEmpty() ? -1 : lbServers->row(selected.constFirst());
}

void TfrmCustomBrowsers::UpdateActions() {
    const bool selected = SelectedIndex() >= 0;
    acEdit->setEnabled(selected);
    acDelete->setEnabled(selected);
    acClear->setEnabled(lbServers->count() > 0);
}

void TfrmCustomBrowsers::acAddExecute() {
    std::string name, value;
    // Cancelling leaves both lists as they were.
    if (!EditCustomBrowser(name, value)) return;
    // The first "=" separates name from value. The dialog accepts no name that contains one, so
    // the line splits back into the same two parts.
    FTempList.Add(name + "=" + value);
    lbServers->addItem(CustomBrowserLine(name, value));
}

void TfrmCustomBrowsers::acEditExecute() {
    const int i = SelectedIndex();
    // A double click calls this directly, without passing through the enabled state of acEdit, so
    // the index is checked here as well.
    if (i < 0 || i >= FTempList.Count()) return;
    std::string name = FTempList.Names(i), value = FTempList.ValueFromIndex(i);
    if (!EditCustomBrowser(name, value)) return;
    // The line is replaced in place, so the order and the match between row and line are kept.
    FTempList.Put(i, name + "=" + value);
    lbServers->item(i)->setText(CustomBrowserLine(name, value));
}

void TfrmCustomBrowsers::acDeleteExecute() {
    const int i = SelectedIndex();
    // The index is tested first, so no question appears when there is nothing to delete.
    if (i < 0 || i >= FTempList.Count() || !Confirmed("IDS_17")) return;
    FTempList.Delete(i);
    // takeItem removes the row but hands its ownership to the caller, hence the delete.
    delete lbServers->takeItem(i);
}

void TfrmCustomBrowsers::acClearExecute() {
    if (!Confirmed("IDS_17A")) return;
    FTempList.Clear();
    lbServers->clear();
}

bool SelectCustomBrowser(std::string& name, std::string& value) {
    TModalDialogScope modal;
    TfrmCustomBrowsers frm(DialogParent());
    // Without a settings container the form starts with an empty list.
    frm.SetBrowsers(SettingsContainer ? SettingsContainer->CustomBrowsers : TStringList());
    frm.SelectBrowser(name, value);
    // Cancelling discards every addition, edit and deletion at once, because they were made only
    // in the form's copy.
    if (frm.exec() != QDialog::Accepted) return false;
    // The edited list is stored before the installed browsers are gathered again and the main
    // window is told to update.
    if (SettingsContainer) SettingsContainer->CustomBrowsers = frm.TempList();
    if (SettingsContainer) GetInstalledBrowsers(SettingsContainer->Browsers);
    MainWindow().UpdateBrowsers();
    // OK with no row selected still saves the list and returns true, but leaves name and value as
    // the caller passed them.
    if (const int i = frm.SelectedIndex(); i >= 0) {
        name = frm.TempList().Names(i);
        value = frm.TempList().ValueFromIndex(i);
    }
    return true;
}

}  // namespace nv
