/*
 * Computes grid positions and content size from the same cell size and column count, so entries
 * placed at 0 to count - 1 fall inside the fitted content.
 */
#include "game/equipment/ListLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ListLayout::Place(engine::GameObject& entry, size_t index) const {
    auto* rect = entry.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    // For a strip, index % (index + 1) is the index itself; otherwise the minimum of 1 prevents
    // division by zero.
    const size_t perRow = horizontal ? index + 1 : std::max<size_t>(columns, 1);
    const size_t column = index % perRow, row = horizontal ? 0 : index / perRow;
    rect->SetAnchor({0, 0});
    rect->pivot = {0.5f, 0.5f};
    // Cell centres: index 5 in 3 columns of 200 lands at (500, 300).
    rect->anchoredPosition = {cell.x * (static_cast<float>(column) + 0.5f),
                              cell.y * (static_cast<float>(row) + 0.5f)};
}

void ListLayout::Fit(engine::GameObject& content, size_t count) const {
    auto* rect = content.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const size_t perRow = std::max<size_t>(columns, 1);
    // Rounds up: 7 entries in 3 columns need 3 rows.
    const size_t rows = horizontal ? 1 : (count + perRow - 1) / perRow;
    const size_t used = horizontal ? count : perRow;
    rect->SetAnchor({0, 0});
    rect->pivot = {0, 0};
    rect->sizeDelta = {cell.x * static_cast<float>(std::max<size_t>(used, 1)),
                       cell.y * static_cast<float>(std::max<size_t>(rows, 1))};
}

}  // namespace game
