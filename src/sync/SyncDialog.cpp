/*
 * Lets the user compare two open databases and carry the chosen changes from one to the other. The
 * rows from BuildSyncRows live in the dialog's FRows; the tree model holds indexes into that
 * vector, split into a missing and a different group, and writes ticks and actions straight back
 * into it. A run hands FRows to ApplySyncActions, adds up the changes made on each side and
 * rebuilds the list if there were any. On closing, unsaved changes to the other database are saved
 * or given up through hooks. Whoever replaces FRows must reset the model before the view reads it
 * again, and the two sides must outlive the dialog.
 */
#include "sync/SyncDialog.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/crypto/Cipher.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/IconBitmaps.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/Session.h"

namespace nv {

namespace {

// The %s and %d placeholders are replaced by hand in this file, not by a formatting function.
// IDS_8 is filled strictly from left to right with other file, its count, open file, its count, so
// a translation has to keep that order.
const TFormTexts kSyncDialogTexts(
    "TfrmSyncFiles",
    {
        {"Caption", "Synchronize entries"},
        {"Label9", "Synchronize databases"},
        {"Label10",
         "Norvane has detected the following differences in the two databases. Please review the suggested changes "
         "carefully before applying them."},
        {"Button1", "Synchronize"},
        {"Button2", "Close"},
        {"acViewDiffs", "View Differences"},
        {"acAutomaticActions", "Recommended Actions"},
        {"acCheckAll", "Check all"},
        {"acUncheckAll", "Uncheck all"},
        {"acInvertChecks", "Invert checks"},
        {"colRemote", "External file"},
        {"colModified", "Modified"},
        {"colAction", "Action"},
        {"colCurrent", "Current file"},
        {"IDS_3", "Non-existing entries"},
        {"IDS_5", "Different entries"},
        {"IDS_4", "%d differences found"},
        {"IDS_8", "%s:\n%d changes in the file have been applied.\n\n%s:\n%d changes in the file have been applied."},
        {"IDS_11", "The external file \"%s\" was modified. Do you want to save the changes?"},
        {"IDS_12", "[Read Only]"},
        {"IDS_18", "(newer)"},
        {"IDS_19", "(older)"},
        {"IDS_21", "Synchronizing of the database is disabled by the Norvane Enterprise Server."},
        {"IDS_26", "Synchronizing with another database"},
        {"IDS_27", "%d entries could not be synchronized:"},
        {"strsInsert", "Add"},
        {"strsDelete", "Delete"},
        {"strsSkip", "Skip"},
        {"strsCopy", "Copy"},
        {"strsNotFound", "(Not found)"},
    });

// Group 0 holds the missing entries and group 1 the different ones; the group texts, colours and
// the action editor rely on these positions.
constexpr int kGroupCount = 2;
// The internal id of the group rows. Entry rows carry their group number plus one, so an entry's
// id is 1 or 2 and can't be taken for a group's.
constexpr quintptr kGroupId = 0;
// Whether the row holds the open database's entry.
constexpr int kHasCurrentRole = Qt::UserRole + 1;

QString Text(const char* id) {
    return kSyncDialogTexts(id);
}

// A null item means that the entry doesn't exist on that side of the row, and the cell then says
// so instead of staying blank.
QString EntryName(const TInfo2Item* item) {
    if (!item) return Text("strsNotFound");
    return QString::fromStdString(item->GetLocation() + item->ID);
}

}  // namespace

// The list's two levels: the missing and the different group, each with its
// entry rows, which are indexes into the dialog's rows.
class TSyncListModel : public QAbstractItemModel {
public:
    // The form is kept by reference and is read at every request of the view, so the view must be
    // detached before the form's members go.
    TSyncListModel(TfrmSyncFiles& form, QObject* parent) : QAbstractItemModel(parent), F(form) {}

    // Sorts the row numbers into the groups anew, keeping their order. Rows of the kinds missing,
    // different, missing give {0, 2} and {1}. It has to follow each replacement of the dialog's
    // rows, since the old numbers may point past the end of the new vector.
    void Reset() {
        beginResetModel();
        for (auto& g : FGroups) g.clear();
        const std::vector<TSyncRow>& rows = F.Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            FGroups[rows[i].Group == TSyncGroup::Missing ? 0 : 1].push_back(static_cast<int>(i));
        endResetModel();
    }
    // The dialog's row of an index; -1 for group rows.
    int RowOf(const QModelIndex& index) const {
        if (!index.isValid() || index.internalId() == kGroupId) return -1;
        const auto& g = FGroups[index.internalId() - 1];
        // The bounds check turns an index that no longer fits its group into -1, which the callers
        // already handle as "no entry".
        return index.row() < static_cast<int>(g.size()) ? g[index.row()] : -1;
    }
    // The reverse of RowOf, by a linear search through both groups. With the groups {0, 2} and
    // {1}, row 2 becomes position 1 with internal id 1; a row in neither group gives an invalid
    // index.
    QModelIndex IndexOf(int row, int column) const {
        for (int g = 0; g < kGroupCount; ++g) {
            auto it = std::find(FGroups[g].begin(), FGroups[g].end(), row);
            if (it != FGroups[g].end())
                return createIndex(static_cast<int>(it - FGroups[g].begin()), column, quintptr(g + 1));
        }
        return {};
    }
    // For changed values in an unchanged set of rows: unlike Reset, it leaves the groups, the
    // selection and the expansion alone. An empty group is skipped because its last row would be
    // -1 and so have no valid index.
    void RowsChanged() {
        for (int g = 0; g < kGroupCount; ++g)
            if (!FGroups[g].empty())
                emit dataChanged(index(0, 0, index(g, 0)),
                                 index(int(FGroups[g].size()) - 1, TfrmSyncFiles::colCount - 1, index(g, 0)));
    }
    // The header texts are taken from the form's stored captions, so the view learns of new ones
    // through this call.
    void HeaderChanged() { emit headerDataChanged(Qt::Horizontal, 0, TfrmSyncFiles::colCount - 1); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (row < 0 || column < 0 || column >= TfrmSyncFiles::colCount) return {};
        if (!parent.isValid()) return row < kGroupCount ? createIndex(row, column, kGroupId) : QModelIndex();
        // Entries have no children; the tree ends at the second level.
        if (parent.internalId() != kGroupId) return {};
        return row < static_cast<int>(FGroups[parent.row()].size())
                   ? createIndex(row, column, quintptr(parent.row() + 1))
                   : QModelIndex();
    }
    // Undoes the numbering of index(): id 2 belongs to group row 1. The parent is given in column
    // 0, the one column for which rowCount reports children.
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid() || child.internalId() == kGroupId) return {};
        return createIndex(int(child.internalId() - 1), 0, kGroupId);
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        if (!parent.isValid()) return kGroupCount;
        if (parent.internalId() != kGroupId || parent.column() != 0) return 0;
        return static_cast<int>(FGroups[parent.row()].size());
    }
    int columnCount(const QModelIndex& = {}) const override { return TfrmSyncFiles::colCount; }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        // Group rows can't be selected, so a selection consists of entry rows.
        if (index.internalId() == kGroupId) return Qt::ItemIsEnabled;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
        // VT->edit refuses a cell without this flag, even though the view's own edit triggers are
        // switched off.
        if (index.column() == TfrmSyncFiles::colAction) f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
            case TfrmSyncFiles::colRemote:
                // The file name and its time share one section as two lines of text.
                return F.FileCaption(true) + "\n" + F.FileDateTime(true);
            case TfrmSyncFiles::colCurrent:
                return F.FileCaption(false) + "\n" + F.FileDateTime(false);
            case TfrmSyncFiles::colAction:
                return Text("colAction");
            default:
                return Text("colModified");
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (index.internalId() == kGroupId) return GroupData(index, role);
        // Group rows have been answered above, so a -1 here means an index that no longer fits its
        // group.
        const int r = RowOf(index);
        if (r < 0) return {};
        const TSyncRow& row = F.Rows()[r];
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
                return CellText(row, index.column());
            // Gives the action's code, not its text: the editor finds its list entry by this
            // number.
            case Qt::EditRole:
                return row.Action;
            // Tells the editor which way a missing entry can be added, without giving it access to
            // the row itself.
            case kHasCurrentRole:
                return row.CurrentItem != nullptr;
            case Qt::CheckStateRole:
                if (index.column() == 0) return row.Checked ? Qt::Checked : Qt::Unchecked;
                return {};
            case Qt::DecorationRole:
                return Image(row, index.column());
            case Qt::ForegroundRole:
                return Colour(row, index.column());
            case Qt::TextAlignmentRole:
                return index.column() == TfrmSyncFiles::colRemote || index.column() == TfrmSyncFiles::colCurrent
                           ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                           : QVariant(Qt::AlignCenter);
            default:
                return {};
        }
    }

    // Changes the dialog's own row, so a run sees the new tick or action without any further
    // copying. Ticks are accepted in the first column and actions in the Action column; everything
    // else is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        const int r = RowOf(index);
        if (r < 0) return false;
        TSyncRow& row = F.Rows()[r];
        if (role == Qt::CheckStateRole && index.column() == 0) {
            row.Checked = value.toInt() == Qt::Checked;
        } else if (role == Qt::EditRole && index.column() == TfrmSyncFiles::colAction) {
            row.Action = value.toInt();
        } else {
            return false;
        }
        // The whole row is announced, since a tick or an action also changes the text colours in
        // other columns. The this-> is needed because the parameter hides the method index().
        emit dataChanged(this->index(index.row(), 0, index.parent()),
                         this->index(index.row(), TfrmSyncFiles::colCount - 1, index.parent()));
        // The Synchronize button depends on whether any row is ticked.
        F.UpdateActions();
        return true;
    }

private:
    QVariant GroupData(const QModelIndex& index, int role) const {
        // Column 0 is enough, because the dialog lets the first column of a group row span the
        // full width.
        if (role == Qt::DisplayRole && index.column() == 0) return Text(index.row() == 0 ? "IDS_3" : "IDS_5");
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            font.setPointSize(11);
            return font;
        }
        if (role == Qt::ForegroundRole) return QColor(index.row() == 0 ? Qt::darkGreen : QColor(0, 0, 128));
        return {};
    }

    // Adds "(newer)" or "(older)" when both sides exist and their times differ. If the other entry
    // is from 10:00 and the open one from 9:00, both calls compare 10:00 with 9:00 and get an
    // order above zero: the other side's cell reads newer, the open side's older. Equal times get
    // no addition, and a missing item gives an empty text.
    static QString TimeText(const TInfo2Item* item, const TInfo2Item* partner, bool remoteSide) {
        if (!item) return {};
        QString text = QString::fromStdString(DateTimeToDisplayText(item->CDate()));
        if (partner) {
            // Both columns compare the other side's time with the open side's.
            const int order = remoteSide ? CompareDateTimes(item->CDate(), partner->CDate())
                                         : CompareDateTimes(partner->CDate(), item->CDate());
            const bool newer = remoteSide ? order > 0 : order < 0;
            if (order != 0) text += " " + Text(newer ? "IDS_18" : "IDS_19");
        }
        return text;
    }

    static QString CellText(const TSyncRow& row, int column) {
        switch (column) {
            case TfrmSyncFiles::colRemote:
                return EntryName(row.RemoteItem);
            case TfrmSyncFiles::colRemoteModified:
                return TimeText(row.RemoteItem, row.CurrentItem, true);
            case TfrmSyncFiles::colAction:
                return TfrmSyncFiles::SyncActionName(row.Action);
            case TfrmSyncFiles::colCurrent:
                return EntryName(row.CurrentItem);
            default:
                return TimeText(row.CurrentItem, row.RemoteItem, false);
        }
    }

    QVariant Image(const TSyncRow& row, int column) const {
        // The action's code doubles as its index in the small image list.
        if (column == TfrmSyncFiles::colAction)
            return dmStorage && dmStorage->svgSmall ? dmStorage->svgSmall->Icon(row.Action) : QVariant();
        const bool remote = column == TfrmSyncFiles::colRemote;
        // The two Modified columns end up with a null item here and therefore get no icon.
        const TInfo2Item* item = remote                                ? row.RemoteItem
                                 : column == TfrmSyncFiles::colCurrent ? row.CurrentItem
                                                                       : nullptr;
        if (!item) return {};
        // A custom icon is one of its own database's.
        if (const TPassFile* db = F.Database(remote); item->ImageCustom && db) {
            // The range is checked before the cache is touched, so a bad index leaves no entry in
            // the map.
            if (item->ImageIndex < 0 || item->ImageIndex >= db->IconItems.Count()) return {};
            // The lookup adds an empty icon on first use, and the reference lets the code below
            // fill it in place. An icon whose conversion throws stays empty and is tried again at
            // the next request.
            QIcon& icon = FCustomIcons[{db, item->ImageIndex}];
            if (icon.isNull()) {
                try {
                    icon = QIcon(QPixmap::fromImage(IconItemToBitmap(db->IconItems[item->ImageIndex], 16, 16)));
                } catch (const std::exception&) {
                    LogCurrentException(lcGui, "custom icon not shown");
                }
            }
            return icon;
        }
        if (!dmStorage || !dmStorage->SVGMainList_N) return {};
        return dmStorage->SVGMainList_N->Icon(GetItemImageIndex(*item));
    }

    // Shows the effect of a ticked row: green for the side the entry is taken from, grey for the
    // side it goes to, red for a deletion. With saCopyToOther the open entry is green and the
    // other one, which gets overwritten, is grey. A missing entry is grey whether or not the row
    // is ticked; an unticked row otherwise keeps the default colour.
    static QVariant Colour(const TSyncRow& row, int column) {
        const bool remoteSide = column == TfrmSyncFiles::colRemote || column == TfrmSyncFiles::colRemoteModified;
        if (!remoteSide && column != TfrmSyncFiles::colCurrent) return {};
        const TInfo2Item* item = remoteSide ? row.RemoteItem : row.CurrentItem;
        const QColor grey = QPalette().color(QPalette::Disabled, QPalette::Text);
        if (!item) return grey;
        if (!row.Checked) return {};
        switch (row.Action) {
            case saSkip:
                return QPalette().color(QPalette::WindowText);
            case saDelete:
                return QColor(Qt::red);
            case saAddToOther:
            case saCopyToOther:
                return remoteSide ? grey : QColor(Qt::darkGreen);
            case saAddToCurrent:
            case saCopyToCurrent:
                return remoteSide ? QColor(Qt::darkGreen) : grey;
            default:
                return {};
        }
    }

    TfrmSyncFiles& F;
    // Positions in the form's rows, valid until that vector is replaced; Reset rebuilds them.
    std::vector<int> FGroups[kGroupCount];
    // The custom icons shown, by database and index.
    mutable std::map<std::pair<const TPassFile*, int>, QIcon> FCustomIcons;
};

// ---- the action editor ---------------------------------------------------

QWidget* TSyncEditLink::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    // Returning null refuses the edit. The cast needs the view to use TSyncListModel directly:
    // with a proxy model in between, no editor would open.
    auto* model = dynamic_cast<const TSyncListModel*>(index.model());
    if (!model || index.column() != TfrmSyncFiles::colAction || model->RowOf(index) < 0) return nullptr;
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("ComboBoxEx1"));
    const bool different = index.parent().row() == 1;
    const bool hasCurrent = index.data(kHasCurrentRole).toBool();
    std::vector<int> actions;
    // A differing entry can be copied either way. A missing one can be added to the side that
    // lacks it or deleted from the side that has it: if it exists in the other database alone,
    // hasCurrent is false and the list offers saAddToCurrent and saDelete.
    if (different)
        actions = {saCopyToCurrent, saCopyToOther};
    else
        actions = {hasCurrent ? saAddToOther : saAddToCurrent, saDelete};
    for (int action : actions) {
        QIcon icon;
        if (dmStorage && dmStorage->svgSmall) icon = dmStorage->svgSmall->Icon(action);
        // The action code is stored as the item's data; setEditorData and setModelData work with
        // that, not with the position in the list.
        combo->addItem(icon, TfrmSyncFiles::SyncActionName(action), action);
    }
    // A choice in the list ends the edit at once.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo](int) {
        // createEditor is const, but emitting the delegate's signals needs a non-const object.
        // Commit comes before close, as closing would otherwise drop the choice.
        auto* self = const_cast<TSyncEditLink*>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
    });
    return combo;
}

void TSyncEditLink::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return;
    // An action that isn't among the offered ones is not found and gives -1, which leaves the list
    // without a choice.
    const int found = combo->findData(index.data(Qt::EditRole).toInt());
    combo->setCurrentIndex(found);
}

void TSyncEditLink::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    // Without a choice nothing is written, so opening and closing the editor can't replace an
    // action that the list doesn't offer.
    if (!combo || combo->currentIndex() < 0) return;
    model->setData(index, combo->currentData(), Qt::EditRole);
}

// Centres a lower editor in its row: at a row height of 30 and a preferred height of 22 it starts
// 4 pixels down. A higher one is held to the row's rectangle.
void TSyncEditLink::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const {
    QRect r = option.rect;
    const int h = editor->sizeHint().height();
    if (h < r.height()) r = QRect(r.left(), r.top() + (r.height() - h) / 2, r.width(), h);
    editor->setGeometry(r);
}

// ---- the dialog ----------------------------------------------------------

TfrmSyncFiles::TfrmSyncFiles(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmSyncFiles"));
    Label9 = NewNamed<QLabel>(this, "Label9");
    QFont bold = Label9->font();
    bold.setBold(true);
    Label9->setFont(bold);
    lblDiffernces = NewNamed<QLabel>(this, "lblDiffernces");
    lblDiffernces->setVisible(false);
    Label10 = NewNamed<QLabel>(this, "Label10");
    Label10->setWordWrap(true);
    VT = NewNamed<QTreeView>(this, "VT");
    // Needed before RetranslateUi at the end of the constructor, which notifies the model. FRows
    // is still empty here, so the view starts with two empty groups.
    FModel = new TSyncListModel(*this, this);
    VT->setModel(FModel);
    VT->setItemDelegateForColumn(colAction, new TSyncEditLink(VT));
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    VT->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts from two places alone: a click in the Action column and the Enter key in
    // eventFilter.
    VT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VT->setItemsExpandable(false);
    VT->setUniformRowHeights(true);
    VT->setContextMenuPolicy(Qt::CustomContextMenu);
    VT->header()->setStretchLastSection(false);
    VT->header()->setDefaultAlignment(Qt::AlignCenter);
    VT->setMinimumSize(760, 260);
    // Lets the dialog see Enter before the tree does.
    VT->installEventFilter(this);

    acViewDiffs = NewNamed<QAction>(this, "acViewDiffs");
    acAutomaticActions = NewNamed<QAction>(this, "acAutomaticActions");
    acCheckAll = NewNamed<QAction>(this, "acCheckAll");
    acUncheckAll = NewNamed<QAction>(this, "acUncheckAll");
    acInvertChecks = NewNamed<QAction>(this, "acInvertChecks");
    PopupMenu1 = NewNamed<QMenu>(this, "PopupMenu1");
    PopupMenu1->addAction(acViewDiffs);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(acCheckAll);
    PopupMenu1->addAction(acUncheckAll);
    PopupMenu1->addAction(acInvertChecks);

    cxButton1 = NewNamed<QPushButton>(this, "cxButton1");
    Button1 = NewNamed<QPushButton>(this, "Button1");
    Button2 = NewNamed<QPushButton>(this, "Button2");
    Button1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cxButton1);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* header = new QHBoxLayout;
    header->addWidget(Label9);
    header->addStretch(1);
    header->addWidget(lblDiffernces);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Label10);
    layout->addWidget(VT, 1);
    layout->addLayout(buttons);

    connect(acViewDiffs, &QAction::triggered, this, &TfrmSyncFiles::btnDiffsClick);
    connect(acAutomaticActions, &QAction::triggered, this, &TfrmSyncFiles::acAutomaticActionsExecute);
    connect(acCheckAll, &QAction::triggered, this, &TfrmSyncFiles::acCheckAllExecute);
    connect(acUncheckAll, &QAction::triggered, this, &TfrmSyncFiles::acUncheckAllExecute);
    connect(acInvertChecks, &QAction::triggered, this, &TfrmSyncFiles::acInvertChecksExecute);
    // The button goes through the action, so both share one handler; RetranslateUi likewise copies
    // the action's text to the button.
    connect(cxButton1, &QPushButton::clicked, acAutomaticActions, &QAction::trigger);
    connect(Button1, &QPushButton::clicked, this, &TfrmSyncFiles::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(VT, &QTreeView::customContextMenuRequested, this, [this](const QPoint& at) {
        // Brings the state of the menu commands up to date with the selection before they are
        // shown.
        UpdateActions();
        PopupMenu1->popup(VT->viewport()->mapToGlobal(at));
    });
    connect(VT, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == colAction && FModel->RowOf(index) >= 0) VT->edit(index);
    });
    connect(VT, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        // The Action column is left out, since a click there already opens its editor.
        if (index.column() != colAction && acViewDiffs->isEnabled()) btnDiffsClick();
    });
    // setModel gives the view a new selection model, so this connection must come after it and
    // would be lost if the model were set again.
    connect(VT->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
    // Groups stay open.
    connect(VT, &QTreeView::collapsed, VT, &QTreeView::expand);
    Message = [](const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
        return MessageDlg(text, icon, buttons);
    };
    // Comes after all widgets, actions and the model have been created, because it uses them.
    RetranslateUi();
    FitToContents(QSize(900, 480), false);
}

// The child widgets and the model are deleted by the base classes, after members such as FRows are
// already gone.
TfrmSyncFiles::~TfrmSyncFiles() {
    // The model reads the form: the view lets go of it while the form is still whole.
    VT->setModel(nullptr);
}

// Both directions share one text; which side is changed shows in the icon and the colours of the
// row.
QString TfrmSyncFiles::SyncActionName(int action) {
    switch (action) {
        case saAddToOther:
        case saAddToCurrent:
            return Text("strsInsert");
        case saDelete:
            return Text("strsDelete");
        case saSkip:
            return Text("strsSkip");
        case saCopyToOther:
        case saCopyToCurrent:
            return Text("strsCopy");
        default:
            return {};
    }
}

// Also runs from the constructor, before Load, hence the test of FCurrent. The captions are built
// again because they contain the translated read-only mark and dates in the locale's format.
void TfrmSyncFiles::RetranslateUi() {
    ApplyFormTexts(this, kSyncDialogTexts);
    setWindowTitle(Text("Caption"));
    cxButton1->setText(acAutomaticActions->text());
    if (FCurrent) InitFileCaptions();
    lblDiffernces->setText(Text("IDS_4").replace("%d", QString::number(FRows.size())));
    FModel->HeaderChanged();
    FModel->RowsChanged();
}

void TfrmSyncFiles::Load(TSyncSide& current, TSyncSide& remote) {
    FCurrent = &current;
    FRemote = &remote;
    InitFileCaptions();
    BuildSyncList();
}

namespace {

std::string SideCaption(const TSyncSide& side) {
    const TCurFile& file = side.Session.CurrentFile();
    std::string caption = file.DisplayFileName;
    if (file.IsReadOnly) caption += " " + Text("IDS_12").toStdString();
    return caption;
}

// A server database shows its server time. A local one shows the file's modification time and
// size, so 1536 bytes appear as 1.50 KB with the locale's decimal sign. If the path doesn't exist
// or is a directory, the line stays empty.
std::string SideDateTime(const TSyncSide& side) {
    const TCurFile& file = side.Session.CurrentFile();
    if (file.Location == flPWDServer) return DateTimeToDisplayText(file.ServerTime);
    const QFileInfo info(QString::fromStdString(file.LocalFileName));
    if (!info.exists() || info.isDir()) return {};
    const QString when = QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    return (when + " - " + QLocale().toString(info.size() / 1024.0, 'f', 2) + " KB").toStdString();
}

}  // namespace

// Stores the texts, so that painting the header doesn't query the file system each time. They show
// the state at the last call.
void TfrmSyncFiles::InitFileCaptions() {
    if (!FCurrent || !FRemote) return;
    FCurrentCaption = SideCaption(*FCurrent);
    FCurrentDateTime = SideDateTime(*FCurrent);
    FRemoteCaption = SideCaption(*FRemote);
    FRemoteDateTime = SideDateTime(*FRemote);
    FModel->HeaderChanged();
}

// Replaces the rows and with them the user's ticks and chosen actions. If either side has no
// working file, the list is empty.
void TfrmSyncFiles::BuildSyncList() {
    FRows.clear();
    // BuildSyncRows takes the other database first and the open one second.
    if (FCurrent && FRemote && FCurrent->Session.WorkingFile() && FRemote->Session.WorkingFile())
        FRows = BuildSyncRows(*FRemote->Session.WorkingFile(), *FCurrent->Session.WorkingFile());
    FModel->Reset();
    // A model reset makes the view forget spans and expansion, so both are set again after it.
    for (int g = 0; g < kGroupCount; ++g) VT->setFirstColumnSpanned(g, QModelIndex(), true);
    VT->expandAll();
    lblDiffernces->setText(Text("IDS_4").replace("%d", QString::number(FRows.size())));
    lblDiffernces->setVisible(true);
    // The reset clears the selection without a selectionChanged signal, so the commands have to be
    // updated explicitly.
    UpdateActions();
}

const TPassFile* TfrmSyncFiles::Database(bool remote) const {
    const TSyncSide* side = remote ? FRemote : FCurrent;
    return side ? side->Session.WorkingFile() : nullptr;
}

// Prefers the selection and falls back to the current index, which can exist without one. A group
// row or no index at all gives -1.
int TfrmSyncFiles::SelectedRow() const {
    const QModelIndexList selected = VT->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected)
        if (const int r = FModel->RowOf(index); r >= 0) return r;
    return FModel->RowOf(VT->currentIndex());
}

void TfrmSyncFiles::UpdateActions() {
    const int r = SelectedRow();
    // A comparison needs both entries, so it is unavailable for rows of the missing group.
    acViewDiffs->setEnabled(r >= 0 && FRows[r].RemoteItem && FRows[r].CurrentItem && ViewDifferences);
    Button1->setEnabled(std::any_of(FRows.begin(), FRows.end(), [](const TSyncRow& row) { return row.Checked; }));
}

void TfrmSyncFiles::acAutomaticActionsExecute() {
    // Works on the rows in place. RowsChanged keeps the groups as they are, so the number and
    // order of the rows must stay the same here; otherwise Reset would be needed.
    RecommendSyncActions(FRows);
    FModel->RowsChanged();
    UpdateActions();
}

void TfrmSyncFiles::acCheckAllExecute() {
    // Sets the ticks directly instead of through setData, so the list and the buttons are updated
    // once and not for each row. The next two commands do the same.
    for (TSyncRow& row : FRows) row.Checked = true;
    FModel->RowsChanged();
    UpdateActions();
}

void TfrmSyncFiles::acUncheckAllExecute() {
    for (TSyncRow& row : FRows) row.Checked = false;
    FModel->RowsChanged();
    UpdateActions();
}

void TfrmSyncFiles::acInvertChecksExecute() {
    for (TSyncRow& row : FRows) row.Checked = !row.Checked;
    FModel->RowsChanged();
    UpdateActions();
}

void TfrmSyncFiles::btnDiffsClick() {
    const int r = SelectedRow();
    // Repeats the conditions of UpdateActions, since this method is public and can be called
    // without going through the action.
    if (r < 0 || !FRows[r].RemoteItem || !FRows[r].CurrentItem || !ViewDifferences) return;
    ViewDifferences(*FRows[r].RemoteItem, *FRows[r].CurrentItem);
}

void TfrmSyncFiles::Button1Click() {
    if (!FCurrent || !FRemote) return;
    TSyncResult result;
    {
        // Blocks input while the rows are being worked on. The local object enables the dialog
        // again at the end of the block, also when ApplySyncActions throws, and thus before a
        // message box opens.
        setEnabled(false);
        struct TEnable {
            QWidget* W;
            ~TEnable() { W->setEnabled(true); }
        } enable{this};
        result = ApplySyncActions(FRows, *FCurrent, *FRemote, Text("IDS_26").toStdString());
    }
    // The totals grow over all runs of this dialog and decide the question on closing, whereas the
    // message below gives the numbers of this run. The failures are those of the latest run.
    FCountCurrent += result.CountCurrent;
    FCountRemote += result.CountRemote;
    FFailures = std::move(result.Failures);
    if (result.CountCurrent + result.CountRemote > 0) {
        // Changes may have made entries equal or removed them, so the comparison is made afresh.
        // Without a change the rows stay, along with their ticks and actions.
        BuildSyncList();
        QString text = Text("IDS_8");
        // Each pass replaces the first placeholder that is left, two characters long. With the
        // other file B, 3 changes, the open file A and 1 change, the text starts with "B:" and "3
        // changes" and goes on with "A:" and "1 changes".
        for (const QString& part : {FileCaption(true), QString::number(result.CountRemote), FileCaption(false),
                                    QString::number(result.CountCurrent)}) {
            const int at = text.indexOf(QRegularExpression(QStringLiteral("%[sd]")));
            if (at >= 0) text.replace(at, 2, part);
        }
        Message(text, QMessageBox::Information, QMessageBox::Ok);
    } else {
        FModel->RowsChanged();
    }
    // Shown after the result and also when nothing was changed, so a run that failed entirely is
    // still reported.
    ShowFailures();
}

void TfrmSyncFiles::ShowFailures() {
    if (FFailures.empty()) return;
    QString text = Text("IDS_27").replace("%d", QString::number(FFailures.size()));
    for (const TSyncFailure& f : FFailures) {
        text += "\n\n" + QString::fromStdString(f.Name) + ":\n" + QString::fromStdString(f.Reason);
    }
    Message(text, QMessageBox::Warning, QMessageBox::Ok);
}

// Accepting, rejecting and closing the window pass through here, so returning early keeps the
// dialog open. The question is put when runs have changed the other database, it isn't on a server
// and the matter isn't settled yet.
void TfrmSyncFiles::done(int result) {
    const bool remoteServer = FRemote && FRemote->Session.CurrentFile().Location == flPWDServer;
    // A count above zero implies that Load has set FRemote, because Button1Click doesn't run
    // without it.
    if (FCountRemote > 0 && !remoteServer && !FRemoteSettled) {
        bool keep = false;
        // In a forced close nobody is asked, and the changes are given up as with No.
        if (!ClosingModalDialogs()) {
            const QString name = QString::fromStdString(FRemote->Session.CurrentFile().DisplayFileName);
            switch (Message(Text("IDS_11").replace("%s", name), QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
                case QMessageBox::Yes:
                    // A missing hook or a failed save leaves the dialog open and unsettled, so the
                    // question comes again at the next attempt to close.
                    if (!SaveRemote || !SaveRemote()) return;
                    keep = true;
                    break;
                case QMessageBox::No:
                    break;
                default:
                    return;
            }
        }
        if (!keep && DiscardRemote) DiscardRemote();
        // Keeps a second call from asking again or discarding twice.
        FRemoteSettled = true;
    }
    TForm::done(result);
}

// The fixed columns take 150 + 120 + 150 = 420 pixels and the two name columns share the rest: a
// viewport of 900 gives each 240. At 500 it would be 40, so the minimum of 100 applies and the
// columns become wider than the view.
void TfrmSyncFiles::FitColumns() {
    QHeaderView* h = VT->header();
    h->resizeSection(colRemoteModified, 150);
    h->resizeSection(colAction, 120);
    h->resizeSection(colCurrentModified, 150);
    const int rest = std::max(100, (VT->viewport()->width() - 420) / 2);
    h->resizeSection(colRemote, rest);
    h->resizeSection(colCurrent, rest);
}

void TfrmSyncFiles::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    FitColumns();
}

void TfrmSyncFiles::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    FitColumns();
}

bool TfrmSyncFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == VT && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const int r = SelectedRow();
            if (r >= 0) {
                // Opens the Action cell whichever column has the focus. Returning true uses up the
                // key, so it can't reach the dialog's default button and start a run.
                VT->edit(FModel->IndexOf(r, colAction));
                return true;
            }
        }
    }
    return TForm::eventFilter(watched, event);
}

bool SynchronizeDatabases(TSyncSide& current, TSyncSide& remote, int& countCurrent, int& countRemote,
                          const TSyncDialogHooks& hooks) {
    TPassFile* other = remote.Session.WorkingFile();
    TPassFile* open = current.Session.WorkingFile();
    // Without two working files nothing happens, and the caller's counts are left as they were.
    if (!other || !open) return false;
    TModalDialogScope modal;
    // Comes before the check and the comparison, so that both work on the database with its access
    // rights applied.
    other->ApplyAccessRights();
    if (SynchronizationForbidden(*other) || SynchronizationForbidden(*open))
        throw Exception(Text("IDS_21").toStdString());
    TfrmSyncFiles form(DialogParent());
    // The hooks are set before Load, because Load updates the commands and these depend on
    // ViewDifferences being there.
    form.SaveRemote = hooks.SaveRemote;
    form.DiscardRemote = hooks.DiscardRemote;
    form.ViewDifferences = hooks.ViewDifferences;
    if (QWidget* main = DialogParent()) form.setGeometry(main->geometry());
    form.Load(current, remote);
    form.exec();
    // Read after exec has returned, so they cover all runs made while the dialog was open. If an
    // exception leaves the function earlier, the counts aren't written.
    countCurrent = form.CountCurrent();
    countRemote = form.CountRemote();
    return countCurrent + countRemote > 0;
}

}  // namespace nv
