#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/VectorShape.h"

struct SDL_Window;

namespace app {

/// The window's icon: the game's emblem, the vector shape "Sprites/WindowIcon", drawn into a
/// small square picture for the window manager.
class WindowIcon {
  public:
    /// Side of the icon, pixels.
    static constexpr int kSize = 64;

    /// `shape` filled into a `size` x `size` square, row by row from the top, each pixel 0xAARRGGBB
    /// from 4 x 4 samples; outline widths count pixels of a 64-pixel icon.
    static std::vector<std::uint32_t> Pixels(const engine::VectorShape& shape, int size);
    /// Gives `window` the emblem; a missing or broken shape file is logged and the window keeps
    /// the system's icon.
    static void Set(SDL_Window* window);
};

}  // namespace app
