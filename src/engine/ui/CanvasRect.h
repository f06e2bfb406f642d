#pragma once

#include "engine/core/RectF.h"

namespace engine {

/// A rectangle in canvas pixels of the 1920x1080 reference canvas: origin at the canvas's top-left
/// corner, x to the right, y down; `x`, `y` is the top-left corner.
using CanvasRect = RectF;

}  // namespace engine
