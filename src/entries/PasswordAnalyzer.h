// The password analyzer: rates the password of every password entry of the
// open database and lists the results, sortable by each measure; an entry
// opens in its editor from the list, and the list exports as CSV.
#pragma once

#include <QSortFilterProxyModel>
#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "gui/Form.h"

class QLabel;
class QPushButton;
class QTreeView;

namespace nv {

class TInfo2Item;
class TInfo2Items;

// One analysed entry.
struct TAnalyzedPassword {
    TInfo2Item* Item = nullptr;
    int Bits = 0;
    int Score = 0;
    double Coverage = 0;
    double Seconds = 0;
};

// Rates the entry's password into the row (the decrypted copy is wiped).
void RatePassword(TAnalyzedPassword& row);

// The rows of the list: columns "!", "Description", "Entropy", "Dictionary
// similarity", "Quality", "Time to crack".
class TAnalyzerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    void Append(const TAnalyzedPassword& row);
    void RowChanged(int row);
    const std::vector<TAnalyzedPassword>& Rows() const { return FRows; }
    std::vector<TAnalyzedPassword>& Rows() { return FRows; }

private:
    std::vector<TAnalyzedPassword> FRows;
};

// The orders of the columns.
class TAnalyzerSort : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

class TfrmPwdQualityDlg : public TForm {
    Q_OBJECT
public:
    TfrmPwdQualityDlg(QWidget* parent, TInfo2Items& items);

    // The walk over the list (the private message's handler).
    void Analyze();
    // Export after the policy checks; the file replaced once complete.
    void ExportTo(const std::string& fileName);

    TAnalyzerModel* FModel;
    TAnalyzerSort* FSort;
    QLabel* lblHeading;
    QLabel* lblAnalyzed;
    QLabel* lblWait;
    QTreeView* vtEntries;
    QPushButton* btnEdit;
    QPushButton* btnExport;
    QPushButton* btnClose;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Walk(TInfo2Items& items);
    void SelectionChanged();
    void btnEditClick();
    void btnExportClick();

    TInfo2Items& FItems;
    bool FStarted = false;
    bool FStopped = false;  // closed while the rating runs
};

// Rates the entries of the list and its folders; true only on OK.
bool ShowPasswordAnalyzer(TInfo2Items& items);

}  // namespace nv
