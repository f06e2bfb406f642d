#pragma once

// A currency picture: the shape and colour a reward row shows for coins or gems.

#include <string>

#include "engine/ui/UiColour.h"

namespace engine {
class Image;
}

namespace game {

struct MoneyIcon {
    std::string sprite;
    engine::UiColour colour;

    /// Puts this picture on `image` (nothing for null).
    void ApplyTo(engine::Image* image) const;
};

}  // namespace game
