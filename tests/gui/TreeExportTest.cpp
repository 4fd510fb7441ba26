/*
 * Checks how a tree view is written as text separated by semicolons: the quoting of fields, the
 * order of the nodes and the errors. Export sends the file through a temporary folder and returns
 * its raw bytes, so the line ends are compared too.
 */
#include "gui/TreeExport.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTreeView>

#include "TempFolder.h"
#include "base/Exceptions.h"
#include "base/Stream.h"

using namespace nv;

namespace {

// The items have no owner yet; the model or parent item that the row is appended to takes them
// over.
QList<QStandardItem*> Row(std::initializer_list<const char*> texts) {
    QList<QStandardItem*> row;
    for (const char* t : texts) row << new QStandardItem(QString::fromUtf8(t));
    return row;
}

std::string Export(QTreeView& tree) {
    TempFolder folder;
    const std::string file = folder / "out.csv";
    ExportTreeToCSV(&tree, file);
    return ReadFileBytes(file);
}

TEST(TreeExport, DelimitedTextQuoting) {
    // A single empty field is quoted to tell it from no fields at all, while two empty ones are
    // already marked by their separator. Blanks, tabs, semicolons and quotes call for quoting, and
    // inner quotes are doubled.
    const struct {
        std::vector<std::string> fields;
        const char* line;
    } cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"", ""}, ";"},
        {{"a", "b c", "x;y", "say \"hi\"", "tab\there", "\xc3\xa4"},
         "a;\"b c\";\"x;y\";\"say \"\"hi\"\"\";\"tab\there\";\xc3\xa4"},
    };
    for (const auto& c : cases) EXPECT_EQ(DelimitedText(c.fields), c.line);
}

TEST(TreeExport, EveryNodeInTreeOrderWithoutColumnZero) {
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"Icon", "Description", "User name"});
    auto parent = Row({"", "Bank", "jo"});
    parent[0]->appendRow(Row({"", "Child one", "x y"}));
    parent[0]->child(0)->appendRow(Row({"", "Grandchild", ""}));
    model.appendRow(parent);
    model.appendRow(Row({"", "", "only user"}));
    QTreeView tree;
    tree.setModel(&model);  // nothing expanded
    EXPECT_EQ(Export(tree),
              "Description;\"User name\"\r\n"
              "Bank;jo\r\n"
              "\"Child one\";\"x y\"\r\n"
              "Grandchild;\r\n"
              ";\"only user\"\r\n");
    EXPECT_TRUE(tree.updatesEnabled());
}

TEST(TreeExport, OneOrTwoColumnsAndErrors) {
    QStandardItemModel one;
    one.setHorizontalHeaderLabels({"Icon"});
    one.appendRow(Row({"a"}));
    one.appendRow(Row({"b"}));
    QTreeView tree;
    tree.setModel(&one);
    // With only column zero there are no fields left, so the header and two rows give three bare
    // line ends.
    EXPECT_EQ(Export(tree), "\r\n\r\n\r\n");

    QStandardItemModel two;
    two.setHorizontalHeaderLabels({"Icon", "Name"});
    two.appendRow(Row({"", ""}));
    tree.setModel(&two);
    EXPECT_EQ(Export(tree), "Name\r\n\"\"\r\n");

    QTreeView noModel;
    const TempFolder unused;
    try {
        ExportTreeToCSV(&noModel, unused / "out.csv");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "OnGetText not assigned.");
    }
    // The tree still has a usable model, so it is the path that makes this fail.
    EXPECT_ANY_THROW(ExportTreeToCSV(&tree, "/nonexistent/folder/out.csv"));
}

}  // namespace
