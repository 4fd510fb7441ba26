/*
 * Turns a tree view's model into semicolon-separated text and saves it. The rows are collected
 * depth first into one string, each passing through the optional formula guard and then the
 * quoting. The file is written only after the whole text exists, so an exception during reading
 * leaves it untouched.
 */
#include "gui/TreeExport.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include "base/Exceptions.h"
#include "base/Stream.h"

namespace nv {

namespace {

bool NeedsQuotes(const std::string& field) {
    // Read as unsigned because the bytes of non-ASCII UTF-8 characters could otherwise be
    // negative, compare below the blank and force quotes.
    for (unsigned char c : field)
        if (c <= ' ' || c == '"' || c == ';') return true;
    return false;
}

// For example, a"b becomes "a""b".
std::string Quoted(const std::string& field) {
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

void AppendRows(const QAbstractItemModel& model, const QModelIndex& parent, int columns, bool guard,
                std::string& out) {
    const int rows = model.rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        std::vector<std::string> fields;
        for (int column = 1; column < columns; ++column) {
            std::string cell = Utf8(model.data(model.index(row, column, parent), Qt::DisplayRole));
            fields.push_back(guard ? FormulaSafe(std::move(cell)) : std::move(cell));
        }
        out += DelimitedText(fields) + "\r\n";
        // Children are looked up under the row's column 0 index, although that column's text is
        // not exported. Calling this right after the row's own line puts each parent directly
        // before its descendants.
        AppendRows(model, model.index(row, 0, parent), columns, guard, out);
    }
}

// Keeps the tree from repainting while it is read.
class TUpdatesOff {
public:
    // Remembers the earlier state, so a tree whose updates were already off stays that way, and
    // the destructor restores it even when reading throws.
    explicit TUpdatesOff(QTreeView* tree) : FTree(tree), FWere(tree->updatesEnabled()) {
        tree->setUpdatesEnabled(false);
    }
    ~TUpdatesOff() { FTree->setUpdatesEnabled(FWere); }

private:
    QTreeView* FTree;
    bool FWere;
};

}  // namespace

std::string DelimitedText(const std::vector<std::string>& fields) {
    // Without the quotes, a single empty field would be indistinguishable from a blank line.
    if (fields.size() == 1 && fields[0].empty()) return "\"\"";
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ';';
        out += NeedsQuotes(fields[i]) ? Quoted(fields[i]) : fields[i];
    }
    return out;
}

std::string FormulaSafe(std::string cell) {
    // Runs before the quoting, so "=1;2" first becomes "'=1;2" and is then quoted for its
    // semicolon.
    if (!cell.empty() && (cell[0] == '=' || cell[0] == '+' || cell[0] == '-' || cell[0] == '@')) cell.insert(0, 1, '\'');
    return cell;
}

void ExportTreeToCSV(QTreeView* tree, const std::string& fileName, bool guardFormulas) {
    const QAbstractItemModel* model = tree ? tree->model() : nullptr;
    if (!model) throw Exception("OnGetText not assigned.");
    std::string out;
    {
        TUpdatesOff quiet(tree);
        const int columns = model->columnCount();
        std::vector<std::string> header;
        for (int column = 1; column < columns; ++column)
            header.push_back(Utf8(model->headerData(column, Qt::Horizontal, Qt::DisplayRole)));
        out = DelimitedText(header) + "\r\n";
        AppendRows(*model, QModelIndex(), columns, guardFormulas, out);
    }
    SaveFileAtomically(fileName, out);
}

}  // namespace nv
