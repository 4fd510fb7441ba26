/*
 * Walks a tree of entries, rates each readable, non-empty password and shows the ratings in a
 * sortable table while the walk is still running. Each result is appended to the table model, and
 * a sort proxy between model and view orders the rows, so a view row has to be mapped back before
 * it can index the model. The rows point at the entries and do not own them. Closing the dialog
 * raises a flag that the walk polls after handling pending events; it then unwinds with an abort
 * that keeps the rows found so far. Editing an entry rates it again in place.
 */
#include "entries/PasswordAnalyzer.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

#include "base/Exceptions.h"
#include "base/SecureMemory.h"
#include "base/Utf8.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "entries/PasswordToolsServices.h"
#include "entries/QualityBar.h"
#include "entries/core/PasswordStrength.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/TreeExport.h"

namespace nv {

namespace {

// IDS_COL0 to IDS_COL5 follow the model's column numbers, since headerData builds its key from the
// section; a new column needs a key here and a higher columnCount.
const TFormTexts kPasswordAnalyzerTexts("TfrmPwdQualityDlg",
                        {
                            {"Caption", "Password Analyzer"},
                            {"lblHeading", "Analysis results"},
                            {"lblAnalyzed",
                             "%s has analyzed the current database and estimates the passwords as follows:"},
                            {"lblWait", "Please wait..."},
                            {"btnEdit", "Edit"},
                            {"btnExport", "Export"},
                            {"btnClose", "Close"},
                            {"IDS_COL0", "!"},
                            {"IDS_COL1", "Description"},
                            {"IDS_COL2", "Entropy"},
                            {"IDS_COL3", "Dictionary similarity"},
                            {"IDS_COL4", "Quality"},
                            {"IDS_COL5", "Time to crack"},
                            {"IDS_BITS", "%d bits"},
                        });

constexpr int kQualityColumn = 4;

// Paints the score as a gradient bar in a thin frame instead of a number. It has to sit on a
// column whose UserRole gives the score, as kQualityColumn does.
class TQualityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // An invalid index carries no data, so the base class paints an empty cell and the score
        // does not show as text under the bar.
        QStyledItemDelegate::paint(painter, option, QModelIndex());
        painter->save();
        const QPalette& pal = option.palette;
        painter->fillRect(option.rect, pal.color(QPalette::Base));
        const QRect frame = option.rect.adjusted(2, 6, -2, -6);
        painter->setPen(pal.color(QPalette::Dark));
        painter->setBrush(pal.color(QPalette::Base));
        // drawRect with a one pixel pen reaches one pixel further right and down than the
        // rectangle's size; the smaller rectangle keeps the outline on the edge of frame, and
        // inner starts just inside it.
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        const QRect inner = frame.adjusted(1, 1, -1, -1);
        const int score = index.data(Qt::UserRole).toInt();
        // Whole pixels, capped at the full width: in a cell 110 wide, frame is 106 and inner 104,
        // so a score of 50 gives 52 pixels. A negative result is raised to 0 where the rectangle
        // is built.
        const int width = std::min(inner.width(), score * inner.width() / 100);
        uint32_t from = 0, to = 0;
        GetQualityColors(score, from, to);
        auto rgb = [](uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); };
        DrawQualityGradient(*painter, QRect(inner.left(), inner.top(), std::max(0, width), inner.height()), rgb(from),
                            rgb(to), 255);
        painter->restore();
    }
};

}  // namespace

// Needs row.Item set beforehand and overwrites the four ratings, so it serves the new rows of Walk
// as well as the edited ones of btnEditClick. The bit estimate is rounded: 41.6 becomes 42.
void RatePassword(TAnalyzedPassword& row) {
    std::string utf8 = row.Item->GetPass();
    std::u16string p = Utf8ToUtf16(utf8);
    SecureZero(utf8);
    double bits = 0;
    row.Score = EstimatePasswordQuality(p, row.Seconds, bits, row.Coverage);
    row.Bits = static_cast<int>(std::nearbyint(bits));
    SecureZero(p.data(), p.size() * sizeof(char16_t));
}

// A tree view also asks for the children of a row; 0 for a valid parent keeps the table flat.
int TAnalyzerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TAnalyzerModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 6; }

QVariant TAnalyzerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(FRows.size())) return {};
    const TAnalyzedPassword& r = FRows[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case 1: return QString::fromStdString(r.Item->ID);
            case 2: return FormatText(kPasswordAnalyzerTexts("IDS_BITS"), {static_cast<qlonglong>(r.Bits)});
            case 3: return FormatText(QStringLiteral("%f %%"), {r.Coverage});
            case 4: return QString::number(r.Score);
            // Without dmStorage there is nothing to word the duration, so the bare number of
            // seconds is shown.
            case 5: return dmStorage ? dmStorage->SecsToString(r.Seconds) : QString::number(r.Seconds);
            default: return {};
        }
    }
    if (role == Qt::DecorationRole) {
        if (index.column() == 1) return MainListIcon(GetItemImageIndex(*r.Item));
        // The main list's leading images: 0 high importance, 1 low importance.
        if (index.column() == 0 && r.Item->Importance == 0) return MainListIcon(0);
        if (index.column() == 0 && r.Item->Importance == 2) return MainListIcon(1);
        return {};
    }
    if (role == Qt::UserRole) {
        switch (index.column()) {
            case 0: return r.Item->Importance;
            case 2: return r.Bits;
            case 3: return r.Coverage;
            default: return r.Score;
        }
    }
    return {};
}

QVariant TAnalyzerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 5) return {};
    return kPasswordAnalyzerTexts("IDS_COL" + std::to_string(section));
}

void TAnalyzerModel::Clear() {
    beginResetModel();
    FRows.clear();
    endResetModel();
}

// The insert is announced around the push_back, so the proxy and the view can place the row while
// the walk goes on. Growing the vector may move the rows; a reference into Rows() does not outlive
// this call.
void TAnalyzerModel::Append(const TAnalyzedPassword& row) {
    const int at = static_cast<int>(FRows.size());
    beginInsertRows({}, at, at);
    FRows.push_back(row);
    endInsertRows();
}

// Has to follow a change made through Rows(), which the proxy and the view cannot notice by
// themselves.
void TAnalyzerModel::RowChanged(int row) { emit dataChanged(index(row, 0), index(row, 5)); }

// Compares the stored values, not the display texts, which would put "100 bits" before "20 bits".
// Both indexes belong to the source model, so they index Rows() directly.
bool TAnalyzerSort::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto* model = static_cast<const TAnalyzerModel*>(sourceModel());
    const TAnalyzedPassword& a = model->Rows()[static_cast<size_t>(left.row())];
    const TAnalyzedPassword& b = model->Rows()[static_cast<size_t>(right.row())];
    switch (left.column()) {
        case 0: return a.Item->Importance < b.Item->Importance;
        case 1: return a.Item->ID < b.Item->ID;  // ordinal, case counts
        case 2: return a.Bits < b.Bits;
        case 3: return std::nearbyint(a.Coverage - b.Coverage) < 0;
        case 4: return a.Score < b.Score;
        default: return a.Score > b.Score;  // the crack time runs against the quality
    }
}

TfrmPwdQualityDlg::TfrmPwdQualityDlg(QWidget* parent, TInfo2Items& items) : TForm(parent), FItems(items) {
    setObjectName(QStringLiteral("frmPwdQualityDlg"));
    lblHeading = NewNamed<QLabel>(this, "lblHeading");
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    lblAnalyzed = NewNamed<QLabel>(this, "lblAnalyzed");
    lblAnalyzed->setWordWrap(true);
    lblWait = NewNamed<QLabel>(this, "lblWait");
    FModel = new TAnalyzerModel(this);
    FSort = new TAnalyzerSort(this);
    FSort->setSourceModel(FModel);
    vtEntries = NewNamed<QTreeView>(this, "vtEntries");
    vtEntries->setModel(FSort);
    vtEntries->setRootIsDecorated(false);
    vtEntries->setUniformRowHeights(true);
    vtEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    vtEntries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vtEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vtEntries->setSortingEnabled(true);
    // Starts with the description in ascending order; the proxy puts rows appended later into the
    // order chosen at that time.
    vtEntries->sortByColumn(1, Qt::AscendingOrder);
    vtEntries->setItemDelegateForColumn(kQualityColumn, new TQualityDelegate(vtEntries));
    vtEntries->header()->setMinimumHeight(28);
    vtEntries->setStyleSheet(QStringLiteral("QTreeView::item { height: 24px; }"));
    vtEntries->setColumnWidth(0, 24);
    vtEntries->setColumnWidth(1, 200);
    vtEntries->setColumnWidth(2, 90);
    vtEntries->setColumnWidth(3, 170);
    vtEntries->setColumnWidth(4, 110);
    btnEdit = NewNamed<QPushButton>(this, "btnEdit");
    btnExport = NewNamed<QPushButton>(this, "btnExport");
    btnClose = NewNamed<QPushButton>(this, "btnClose");
    btnClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnEdit);
    buttons->addWidget(btnExport);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblHeading);
    v->addWidget(lblAnalyzed);
    v->addWidget(lblWait);
    v->addWidget(vtEntries, 1);
    v->addLayout(buttons);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(vtEntries->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmPwdQualityDlg::SelectionChanged);
    connect(vtEntries, &QTreeView::doubleClicked, this, &TfrmPwdQualityDlg::btnEditClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmPwdQualityDlg::btnEditClick);
    connect(btnExport, &QPushButton::clicked, this, &TfrmPwdQualityDlg::btnExportClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmPwdQualityDlg::reject);
    RetranslateUi();
    lblWait->hide();
    btnEdit->setEnabled(false);
    FitToContents(QSize(760, 460), false);
}

// The text of lblAnalyzed holds a %s, so it is set again with the program name filled in. The
// header titles come from the model on demand, and the signal makes the view fetch them anew.
void TfrmPwdQualityDlg::RetranslateUi() {
    ApplyFormTexts(this, kPasswordAnalyzerTexts);
    lblAnalyzed->setText(FormatText(kPasswordAnalyzerTexts("lblAnalyzed"), {QStringLiteral("Norvane 16")}));
    FModel->headerDataChanged(Qt::Horizontal, 0, 5);
}

void TfrmPwdQualityDlg::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Show events can come again, for instance when a minimised window is restored; only the first
    // one starts the analysis.
    if (FStarted) return;
    FStarted = true;
    lblAnalyzed->hide();
    lblWait->show();
    btnEdit->setEnabled(false);
    repaint();
    // The analysis runs once the dialog is on the screen.
    QTimer::singleShot(0, this, &TfrmPwdQualityDlg::Analyze);
}

// Empties the model before the walk, so a further call does not double the rows. Export stays off
// until the walk has ended.
void TfrmPwdQualityDlg::Analyze() {
    lblWait->show();
    lblAnalyzed->hide();
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnExport->setEnabled(false);
    FStopped = false;
    FModel->Clear();
    try {
        Walk(FItems);
    } catch (const EAbort&) {
        // stopped by Close: the rows found so far stay
    }
    lblWait->hide();
    lblAnalyzed->show();
    btnExport->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// Goes through the folders depth first. Handling events before each item keeps the window alive
// and lets reject set FStopped; EAbort then leaves all levels of the recursion at once and is
// caught in Analyze.
void TfrmPwdQualityDlg::Walk(TInfo2Items& items) {
    for (int i = 0; i < items.Count(); ++i) {
        QApplication::processEvents();
        if (FStopped) throw EAbort();
        TInfo2Item& item = items[i];
        if (item.IsGroup()) {
            Walk(item.SubItems);
            continue;
        }
        if (item.InfoClass() != icPassword || !item.CanRead(true)) continue;
        // This copy only serves the test for an empty password; RatePassword fetches its own.
        std::string pass = item.GetPass();
        const bool has = !pass.empty();
        SecureZero(pass);
        if (!has) continue;
        TAnalyzedPassword row;
        row.Item = &item;
        RatePassword(row);
        FModel->Append(row);
    }
}

void TfrmPwdQualityDlg::SelectionChanged() {
    const IEntryDatabase* db = FItems.PassFile();
    btnEdit->setEnabled(db && db->GetCanModify() &&
                        vtEntries->selectionModel()->hasSelection());
}

void TfrmPwdQualityDlg::btnEditClick() {
    const QModelIndexList rows = vtEntries->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    // The selection belongs to the sorted list: its first line may be, say, row 7 of the model.
    // With several rows selected, only the first is edited.
    const int row = FSort->mapToSource(rows.first()).row();
    TAnalyzedPassword& r = FModel->Rows()[static_cast<size_t>(row)];
    if (!PasswordToolsHost().EditInfoItem(*r.Item)) return;
    RatePassword(r);
    FModel->RowChanged(row);
    PasswordToolsHost().SetModified();
}

void TfrmPwdQualityDlg::ExportTo(const std::string& fileName) {
    // Export puts the secrets' ratings into an unprotected file: the policy decides.
    FeaturePolicyCheck(pfExport);
    PolicyCheck(drExport);
    ExportTreeToCSV(vtEntries, fileName, true);
}

// Checks the policies before asking for a file name, so a forbidden export ends at once; ExportTo
// checks again because it can be called on its own. An abort stays silent, other errors show as a
// message.
void TfrmPwdQualityDlg::btnExportClick() {
    try {
        FeaturePolicyCheck(pfExport);
        PolicyCheck(drExport);
        QFileDialog ExportDialog(this);
        ExportDialog.setObjectName(QStringLiteral("ExportDialog"));
        ExportDialog.setAcceptMode(QFileDialog::AcceptSave);
        ExportDialog.setNameFilter(QStringLiteral("CSV (*.csv)"));
        ExportDialog.setDefaultSuffix(QStringLiteral("csv"));
        ExportDialog.selectFile(windowTitle() + QStringLiteral(".csv"));
        if (ExportDialog.exec() != QDialog::Accepted || ExportDialog.selectedFiles().isEmpty()) return;
        ExportTo(ExportDialog.selectedFiles().first().toStdString());
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning);
    }
}

void TfrmPwdQualityDlg::reject() {
    // Set before the dialog closes, so that a walk still running stops at its next item.
    FStopped = true;
    TForm::reject();
}

// The items have to stay alive until this returns, since the rows hold bare pointers to them.
bool ShowPasswordAnalyzer(TInfo2Items& items) {
    TModalDialogScope modal;
    TfrmPwdQualityDlg frm(DialogParent(), items);
    return frm.exec() == QDialog::Accepted;
}

}  // namespace nv
