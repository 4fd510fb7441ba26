// The texts of a tree view as a semicolon-separated file.
#pragma once

#include <string>
#include <vector>

class QTreeView;

namespace nv {

// Writes, as UTF-8 without byte-order mark and with CR LF line ends, a line
// of the captions of columns 1 to n-1 (column 0 is left out), then one line
// per row of the tree in tree order, expanded or not, with the texts of those
// columns. Raises "OnGetText not assigned." for a tree without a model; file
// errors reach the caller. The file is replaced only once it is complete.
// With guardFormulas a cell that starts with "=", "+", "-" or "@" gets a
// leading apostrophe, so that a spreadsheet shows it instead of running it.
void ExportTreeToCSV(QTreeView* tree, const std::string& fileName, bool guardFormulas = false);

// The cell with a leading apostrophe when it starts with = + - or @.
std::string FormulaSafe(std::string cell);

// The fields joined by ";", each holding a blank, a control character, a
// double quote or ";" quoted with its quotes doubled; a single empty field is "".
std::string DelimitedText(const std::vector<std::string>& fields);

}  // namespace nv
