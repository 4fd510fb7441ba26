// A TAN submenu whose unused TANs stand in columns: a TAN whose position in
// the whole list is a multiple of 20 starts a new column; the active one is
// ticked.
#pragma once

#include <QString>

#include <functional>
#include <string>

class QMenu;
class QWidget;

namespace nv {

class TTANItems;
class TTANItem;

using TTANCaption = std::function<QString(const std::string& number)>;
// A TAN chosen, by its position in the list and its number when the menu was made.
using TTANChosen = std::function<void(int index, const std::string& number)>;

constexpr int kTANsPerColumn = 20;

// Empties the menu (an old grid goes once the click that may be running has
// returned) and fills it with the unused TANs. Returns the grid, or nullptr
// when no TAN is unused. A choice closes the open menus first.
QWidget* FillTANColumns(QMenu* menu, const TTANItems& tans, const TTANItem* active, const TTANCaption& caption,
                        const TTANChosen& chosen);
void ClearTANColumns(QMenu* menu);

}  // namespace nv
