#pragma once

// The tab buttons of the inventory and the shop: the pressed tab stands raised at full size, the
// others lowered and smaller.

#include <span>

namespace engine {
class Button;
}

namespace game {

struct TabRow {
    float loweredY = 0;  ///< anchored y of a lowered tab, canvas pixels
    float raisedY = 0;   ///< anchored y of the raised tab
    float loweredScale = 0.8f;

    /// Lowers every tab of `tabs` (x kept), then raises `pressed` (which may be null).
    void ShowWhenPress(std::span<engine::Button* const> tabs, const engine::Button* pressed) const;
};

}  // namespace game
