/*
 * Gives a row of tabs its raised or lowered look by writing each tab's anchored y and uniform
 * scale.
 */
#include "game/equipment/TabRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

void Place(const engine::Button& tab, float y, float scale) {
    engine::GameObject& o = tab.gameObject();
    if (auto* rect = o.GetComponent<engine::RectTransform>()) rect->anchoredPosition.y = y;
    o.SetLocalScale({scale, scale});
}

}  // namespace

void TabRow::ShowWhenPress(std::span<engine::Button* const> tabs, const engine::Button* pressed) const {
    for (const engine::Button* tab : tabs)
        if (tab != nullptr) Place(*tab, loweredY, loweredScale);
    // Must follow the loop, which lowers the pressed tab too if it is in `tabs`; with null, the
    // whole row stays lowered.
    if (pressed != nullptr) Place(*pressed, raisedY, 1);
}

}  // namespace game
