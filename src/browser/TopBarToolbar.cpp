// The top bar's tool-bar table.
#include "browser/TopBarToolbar.h"

#include <algorithm>

#include "gui/Storage.h"
#include "gui/SvgImages.h"

namespace nv {

// An index out of range, or an image found in neither place, gives an empty icon. A null icon from
// the storage list falls through to the theme's drawing.
QIcon TopBarImage(int index) {
    if (index < 0 || index >= kMainImageCount) return {};
    if (dmStorage && dmStorage->svgSmall) {
        QIcon icon = dmStorage->svgSmall->Icon(index);
        if (!icon.isNull()) return icon;
    }
    const QString name = ThemeImageResource(true, false, index);
    return ResourceExists(name) ? SvgIcon(ReadResourceText(name)) : QIcon();
}

const std::array<int, kTopBarSlotCount>& TopBarButtonIds() {
    static const std::array<int, kTopBarSlotCount> ids = [] {
        std::array<int, kTopBarSlotCount> out{};
        for (int i = 0; i < kTopBarSlotCount; ++i) out[i] = DefaultTopBarSlots[i].Button;
        return out;
    }();
    return ids;
}

int ToolButtonPosition(const std::vector<TTopBarSlot>& order, int id) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].Button == id) return static_cast<int>(i);
    return -1;
}

// The result holds each known id exactly once, whatever the table contains. With known ids 1, 2, 3
// and a table of 3, 3, 7, the first 3 keeps its visibility, then 1 and 2 follow hidden.
std::vector<TTopBarSlot> ToolbarFromTable(const std::array<TTopBarSlot, kTopBarSlotCount>& table, bool beginner) {
    const auto& ids = TopBarButtonIds();
    auto known = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    std::vector<TTopBarSlot> order;
    for (const TTopBarSlot& slot : table)
        if (known(slot.Button) && ToolButtonPosition(order, slot.Button) < 0) order.push_back(slot);
    for (int id : ids)
        if (ToolButtonPosition(order, id) < 0) order.push_back({id, false});
    // Only the flag changes; the button keeps its place, and a table made from this order stores
    // it as hidden.
    if (beginner)
        for (TTopBarSlot& slot : order)
            if (slot.Button == kTopBarTANButton) slot.Visible = false;
    return order;
}

// Starting from the defaults keeps every slot filled when the order is shorter than the table;
// entries beyond the table's size are dropped.
std::array<TTopBarSlot, kTopBarSlotCount> TableFromToolbar(const std::vector<TTopBarSlot>& order) {
    std::array<TTopBarSlot, kTopBarSlotCount> table = DefaultTopBarSlots;
    for (size_t i = 0; i < order.size() && i < table.size(); ++i) table[i] = order[i];
    return table;
}

// With A, b, c, D and b, c hidden, moving D up erases it, steps back over c and b to A, and
// inserts at 0: D, A, b, c.
bool MoveToolButtonUp(std::vector<TTopBarSlot>& order, int id) {
    int p = ToolButtonPosition(order, id);
    if (p <= 0) return false;
    const TTopBarSlot slot = order[p];
    order.erase(order.begin() + p);
    --p;
    while (p > 0 && !order[p].Visible) --p;
    order.insert(order.begin() + p, slot);
    return true;
}

bool MoveToolButtonDown(std::vector<TTopBarSlot>& order, int id) {
    int p = ToolButtonPosition(order, id);
    if (p < 0 || p + 1 >= static_cast<int>(order.size())) return false;
    const TTopBarSlot slot = order[p];
    order.erase(order.begin() + p);
    // After the erase p already names the next button, so no first step is needed as in the upward
    // move. From A, b, D, E with b hidden, p stops at D and A goes in behind it: b, D, A, E.
    const int last = static_cast<int>(order.size()) - 1;
    while (p < last && !order[p].Visible) ++p;
    order.insert(order.begin() + (p < last || order[p].Visible ? p + 1 : p), slot);
    return true;
}

// At length 10 "Administrator" becomes "Adminis..."; a text of exactly 10 stays as it is. The max
// keeps left() from a negative count, which would return the whole text.
QString FitButtonText(const QString& text, int length) {
    if (text.size() > length) return text.left(std::max(0, length - 3)) + QStringLiteral("...");
    return text.leftJustified(length, QLatin1Char(' '));
}

}  // namespace nv
