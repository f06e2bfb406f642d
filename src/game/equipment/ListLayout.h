#pragma once

// Places the entries of an equipment list in rows and columns inside its content widget, and
// sizes the content to hold them all (so its scroll view scrolls exactly over them).

#include <cstddef>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

struct ListLayout {
    size_t columns = 1;              ///< entries per row; a horizontal strip has as many as it needs
    engine::Vector2 cell{200, 200};  ///< room of one entry, canvas pixels
    bool horizontal = false;         ///< true: one row that grows to the right

    /// Moves `entry` (a child of the content, top-left anchored) to position `index` of the list.
    void Place(engine::GameObject& entry, size_t index) const;
    /// Resizes `content` to hold `count` entries.
    void Fit(engine::GameObject& content, size_t count) const;
};

}  // namespace game
