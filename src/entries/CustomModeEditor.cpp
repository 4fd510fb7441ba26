/*
 * Lets the user tick which optional commands are wanted and writes the ticks to a settings file.
 * The ticks live in FMarks, not in the rows: the list is rebuilt from FMarks for the chosen
 * category, and a changed check box is written back at once, so ticks survive a switch of
 * category. The actions themselves are only read; their visibility supplies the starting marks and
 * is not changed here. On OK, ShowCustomModeEditor stores the marks while the form still exists;
 * Cancel drops them with the form.
 */
#include "entries/CustomModeEditor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstring>

#include "app/Locations.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/settings/XMLCfgFile.h"
#include "gui/MainWindowServices.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kCustomModeEditorTexts("TfrmCustomMode", {
                                              {"Caption", "Custom Mode Editor"},
                                              {"tsCommands", "Available Commands"},
                                              {"lblCategories", "Categories:"},
                                              {"lblActions", "Commands:"},
                                              {"colCommand", "Command"},
                                              {"colHotKey", "Hot Key"},
                                              {"colDescription", "Description"},
                                              {"miCheckAll", "Check all"},
                                              {"miUncheckAll", "Uncheck all"},
                                              {"miInvert", "Remove check marks"},
                                              {"btnOK", "OK"},
                                              {"btnCancel", "Cancel"},
                                              {"catFile", "File"},
                                              {"catEntry", "Entry"},
                                              {"catEdit", "Edit"},
                                              {"catFolder", "Folder"},
                                              {"catSearch", "Search"},
                                              {"catTools", "Tools"},
                                          });

// Only actions with exactly this tag are offered in the dialog.
constexpr int kTagOptional = 110;
// Actions with a tag up to and including this one have a mark and are written to the file, listed
// or not. A tag of 500, for instance, is stored with its starting visibility, because the user has
// no row to change it.
constexpr int kTagStored = 1000;

struct TCommandCategory {
    const char* Action;
    const char* Category;
};
constexpr TCommandCategory kCategories[] = {
    {"acSaveListAs", "catFile"},          {"acBackup", "catFile"},
    {"acCopyTAN", "catEntry"},            {"acCreateShellLink", "catEntry"},
    {"acPrintPassword", "catEntry"},      {"acGeneratePassword", "catEntry"},
    {"acPartialPassword", "catEntry"},    {"acEditTAN", "catEntry"},
    {"acMarkTANasUsed", "catEntry"},      {"acRegeneratePassword", "catEntry"},
    {"acAutoSequences", "catEdit"},       {"acDuplicate", "catEdit"},
    {"acEditCategories", "catEdit"},      {"acInternetServers", "catEdit"},
    {"acGlobalFields", "catEdit"},        {"acGroupProps", "catFolder"},
    {"acSearchAdvanced", "catSearch"},    {"acSearchAndReplace", "catSearch"},
    {"acImportList", "catTools"},         {"acExportList", "catTools"},
    {"acEncryptExternal", "catTools"},    {"acDecryptExternal", "catTools"},
    {"acEraseExternal", "catTools"},      {"acAnalyzePasswords", "catTools"},
    {"acInstallUSB", "catTools"},         {"acSynchronize", "catTools"},
    {"acCheckOldPasswords", "catTools"},  {"acSearchDuplicates", "catTools"},
};

// An action without the property yields 0: it is not listed, but as 0 is below kTagStored it gets
// a mark and is stored.
int TagOf(const QAction* a) {
    return a->property("Tag").toInt();
}

// The category's text identifier; the optional commands the table lacks go to "Tools".
const char* CategoryOf(const QAction* a) {
    const QByteArray name = a->objectName().toLatin1();
    for (const TCommandCategory& c : kCategories)
        if (std::strcmp(c.Action, name.constData()) == 0) return c.Category;
    return "catTools";
}

// The text of the description column: the status tip if set, otherwise the part of the tool tip
// after the bar. "Backup|Saves a copy" gives "Saves a copy"; a tool tip without a bar gives an
// empty text, so that the short hint does not pose as a description.
QString LongHint(const QAction* a) {
    if (!a->statusTip().isEmpty()) return a->statusTip();
    const QString tip = a->toolTip();
    const qsizetype bar = tip.indexOf(u'|');
    return bar >= 0 ? tip.mid(bar + 1) : QString();
}

}  // namespace

TfrmCustomMode::TfrmCustomMode(QWidget* parent, const std::vector<QAction*>& actions)
    : TForm(parent), FActions(actions) {
    setObjectName(QStringLiteral("frmCustomMode"));
    // The marks start from what is visible now, so OK without a change writes the present state
    // back.
    for (const QAction* a : FActions)
        if (TagOf(a) <= kTagStored) FMarks[a] = a->isVisible();
    PageControl = NewNamed<QTabWidget>(this, "PageControl");
    auto* page = NewNamed<QWidget>(PageControl, "tsCommands");
    PageControl->addTab(page, QString());
    lbCategories = NewNamed<QListWidget>(page, "lbCategories");
    // The widget sorts by the translated text, so a row's position says nothing about its
    // category; rows are told apart by the identifier under Qt::UserRole.
    lbCategories->setSortingEnabled(true);
    lvActions = NewNamed<QTreeWidget>(page, "lvActions");
    lvActions->setColumnCount(3);
    lvActions->setRootIsDecorated(false);
    lvActions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvActions->setColumnWidth(0, 150);
    lvActions->setColumnWidth(1, 80);
    lvActions->header()->setStretchLastSection(true);
    lvActions->setContextMenuPolicy(Qt::CustomContextMenu);
    pmActions = NewNamed<QMenu>(this, "pmActions");
    auto item = [this](const char* name, int how) {
        QAction* a = pmActions->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, how] { CheckAll(how); });
    };
    item("miCheckAll", 1);
    item("miUncheckAll", 0);
    item("miInvert", -1);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");

    auto* left = new QVBoxLayout;
    left->addWidget(NewNamed<QLabel>(page, "lblCategories"));
    left->addWidget(lbCategories, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(NewNamed<QLabel>(page, "lblActions"));
    right->addWidget(lvActions, 1);
    auto* h = new QHBoxLayout(page);
    h->addLayout(left, 1);
    h->addLayout(right, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl, 1);
    v->addLayout(buttons);
    connect(lbCategories, &QListWidget::currentRowChanged, this, &TfrmCustomMode::lbCategoriesClick);
    connect(lvActions, &QTreeWidget::itemChanged, this, &TfrmCustomMode::lvActionsChange);
    // The position arrives in viewport coordinates, so it is mapped from the viewport and not from
    // the tree, whose header would shift the menu.
    connect(lvActions, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmActions->popup(lvActions->viewport()->mapToGlobal(at)); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmCustomMode::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCustomMode::reject);
    RetranslateUi();
    FitToContents(QSize(620, 420), false);
}

void TfrmCustomMode::RetranslateUi() {
    ApplyFormTexts(this, kCustomModeEditorTexts);
    PageControl->setTabText(0, kCustomModeEditorTexts("tsCommands"));
    lvActions->setHeaderLabels({kCustomModeEditorTexts("colCommand"), kCustomModeEditorTexts("colHotKey"), kCustomModeEditorTexts("colDescription")});
    lvActions->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    FillCategories();
}

void TfrmCustomMode::FillCategories() {
    // clear() and setCurrentRow() could each trigger a refill of the command list; the signals
    // stay blocked and the list is filled once, by the direct call at the end.
    const QSignalBlocker block(lbCategories);
    // The selection is remembered by identifier because the row texts change with the language.
    const QString selected = lbCategories->currentItem() ? lbCategories->currentItem()->data(Qt::UserRole).toString()
                                                         : QString();
    lbCategories->clear();
    QStringList ids;
    // Collects each category once and only if it has an optional command, so no empty category
    // appears.
    for (const QAction* a : FActions)
        if (TagOf(a) == kTagOptional && !ids.contains(QLatin1String(CategoryOf(a))))
            ids << QLatin1String(CategoryOf(a));
    for (const QString& id : ids) {
        auto* row = new QListWidgetItem(kCustomModeEditorTexts(id.toStdString()), lbCategories);
        row->setData(Qt::UserRole, id);
    }
    // Falls back to the first row when nothing was selected before or the former category is gone.
    int index = 0;
    for (int i = 0; i < lbCategories->count(); ++i)
        if (lbCategories->item(i)->data(Qt::UserRole).toString() == selected) index = i;
    if (lbCategories->count() > 0) lbCategories->setCurrentRow(index);
    lbCategoriesClick();
}

void TfrmCustomMode::lbCategoriesClick() {
    // Changing a row that is already in the tree emits itemChanged; FFilling makes lvActionsChange
    // ignore this, so that only the user's ticks and CheckAll reach FMarks.
    FFilling = true;
    lvActions->clear();
    if (QListWidgetItem* category = lbCategories->currentItem()) {
        const QString id = category->data(Qt::UserRole).toString();
        for (const QAction* a : FActions) {
            if (TagOf(a) != kTagOptional || id.compare(QLatin1String(CategoryOf(a)), Qt::CaseInsensitive) != 0)
                continue;
            auto* row = new QTreeWidgetItem(lvActions);
            row->setText(0, QString(a->text()).remove(u'&'));
            row->setIcon(0, a->icon());
            row->setText(1, a->shortcut().toString(QKeySequence::NativeText));
            row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            row->setText(2, LongHint(a));
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, Mark(a) ? Qt::Checked : Qt::Unchecked);
            // The action pointer ties the row to its mark. The const is cast away only because the
            // variant holds a QAction*; the action is not modified through it.
            row->setData(0, Qt::UserRole, QVariant::fromValue(const_cast<QAction*>(a)));
        }
    }
    FFilling = false;
}

void TfrmCustomMode::lvActionsChange(QTreeWidgetItem* row, int column) {
    if (FFilling || column != 0) return;
    if (auto* a = row->data(0, Qt::UserRole).value<QAction*>()) FMarks[a] = row->checkState(0) == Qt::Checked;
}

bool TfrmCustomMode::Mark(const QAction* action) const {
    // find() instead of operator[]: the method is const, and an action without a mark counts as
    // off without being added.
    const auto it = FMarks.find(action);
    return it != FMarks.end() && it->second;
}

void TfrmCustomMode::CheckAll(int how) {
    // Works on the rows of the chosen category only. setCheckState emits itemChanged, and through
    // it lvActionsChange updates FMarks, so FFilling must be false here. With -1, rows that are
    // on, off, on become off, on, off.
    for (int i = 0; i < lvActions->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvActions->topLevelItem(i);
        const bool on = how < 0 ? row->checkState(0) != Qt::Checked : how > 0;
        row->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmCustomMode::StoreMarks(const std::string& fileName) const {
    try {
        TXMLCfgFile config(fileName);
        // The object name is the key in the file, so renaming an action orphans its stored mark.
        for (const QAction* a : FActions)
            if (TagOf(a) <= kTagStored) config.WriteBool("Commands", a->objectName().toStdString(), Mark(a));
        config.Save();
    } catch (...) {
        LogCurrentException(lcSettings, "custom mode not written");
        // A configuration folder that cannot be written loses the choice.
    }
}

bool ShowCustomModeEditor(const std::vector<QAction*>& actions) {
    TModalDialogScope modal;
    TfrmCustomMode frm(DialogParent(), actions);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.StoreMarks(JoinPath(ConfigFolder, "mode.cfg"));
    return true;
}

}  // namespace nv
