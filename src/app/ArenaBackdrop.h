#pragma once

#include "app/ArenaLooks.h"
#include "engine/render/Camera2D.h"

namespace engine {
class Renderer;
}

namespace app {

/// A layered arena background in flat vector art, drawn from an arena's look: a sky in bands with
/// a sun, ranges of hills that slide slower than the camera the farther they are, and a plank floor
/// whose top is at world y = `kFloorTop`. Drawn through the renderer; leaves the renderer in world
/// space.
class ArenaBackdrop {
  public:
    /// World height of the floor's top edge, where fighters stand.
    static constexpr float kFloorTop = 0;

    static void Draw(engine::Renderer& renderer, const engine::Camera2D& camera, const ArenaLook& look,
                     const ArenaLooks::Colours& colours);
};

}  // namespace app
