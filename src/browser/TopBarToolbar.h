// The top bar's tool bar as data: the order of its buttons with their
// visibility, made from the stored table and written back to it, the moves
// of the customisation dialog, and the captions of its text buttons.
#pragma once

#include <QIcon>
#include <QString>

#include <array>
#include <vector>

#include "app/SettingsKeys.h"

namespace nv {

// The button ids the bar has, in the order of its design.
const std::array<int, kTopBarSlotCount>& TopBarButtonIds();
constexpr int kTopBarTANButton = 9;

// The tool bar's order from the table: the table's records in their order
// (ids no button carries and repeated ids are skipped), then any button the
// table lacks, hidden. In beginner mode the TAN button is hidden.
std::vector<TTopBarSlot> ToolbarFromTable(const std::array<TTopBarSlot, kTopBarSlotCount>& table, bool beginner);
// The table from the tool bar's order, hidden buttons included.
std::array<TTopBarSlot, kTopBarSlotCount> TableFromToolbar(const std::vector<TTopBarSlot>& order);

// Moves a shown button past exactly one shown neighbour, jumping over the
// hidden ones between; false when it cannot move.
bool MoveToolButtonUp(std::vector<TTopBarSlot>& order, int id);
bool MoveToolButtonDown(std::vector<TTopBarSlot>& order, int id);
// Where the button stands in the order; -1 when it is not there.
int ToolButtonPosition(const std::vector<TTopBarSlot>& order, int id);

// An image of the program's main list (share/icons/ui/images.txt) as the bar's
// buttons show it: the storage module's list where there is one, else the drawing.
QIcon TopBarImage(int index);

// The caption of a text button: a text longer than length characters as its
// first length - 3 followed by "...", a shorter one padded with spaces.
QString FitButtonText(const QString& text, int length);

}  // namespace nv
