// The comparison report of two entries: every property in which they
// differ, side by side, with secrets masked unless the user unmasks them.
#pragma once

#include <string>
#include <vector>

#include "gui/Form.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class TIconItems;
class TPassFile;
class TInfo2Item;

// One row of the report; Label is the identifier of its text.
struct TCompareRow {
    std::string Label;
    std::string Value1, Value2;  // display texts
    bool Image = false;          // the row shows the two entries' icons
    bool Sensitive = false;      // masked while masking is on
    bool Group = false;          // a group row, expanded once filled
    std::string Name;            // a child that names a field, TAN or attachment
    std::vector<TCompareRow> Children;
};

// The rows of the properties that differ, in the report's order.
std::vector<TCompareRow> BuildDifferenceReport(const TInfo2Item& item1, const TInfo2Item& item2);

class TfrmCompareDetails : public TForm {
    Q_OBJECT
public:
    // db: the database the comparison is made in (its display setting and,
    // unless icons1 or icons2 say otherwise, its custom icons); null for none.
    TfrmCompareDetails(QWidget* parent, const TPassFile* db, const TInfo2Item& item1, const TInfo2Item& item2,
                       const TIconItems* icons1 = nullptr, const TIconItems* icons2 = nullptr);

    // Sets the column captions and fills the tree.
    void BuildDifferenceReport();
    // The text a cell shows (masked or not).
    QString CellText(QTreeWidgetItem* item, int column) const;
    void tbCopyToClipboardClick();

    QLabel* lblReport;
    QTreeWidget* VT;
    QCheckBox* CheckBox1;
    QPushButton* btnOK;
    QAction* tbCopyToClipboard;

protected:
    void RetranslateUi() override;

private:
    void Repaint();
    void AddRows(QTreeWidgetItem* parent, const std::vector<TCompareRow>& rows);

    const TInfo2Item& FItem1;
    const TInfo2Item& FItem2;
    const TIconItems* FIcons1;
    const TIconItems* FIcons2;
    std::vector<TCompareRow> FRows;
};

void ShowCompareDetails(const TPassFile* db, const TInfo2Item& item1, const TInfo2Item& item2, const TIconItems* icons1 = nullptr,
                        const TIconItems* icons2 = nullptr);

}  // namespace nv
