#pragma once

#include <vector>

#include "engine/render/VectorShape.h"

namespace app {

/// The menus' named sprites: "switchOn" (a green switch, knob right, with a tick) and
/// "switchOff" (grey, knob left, with a cross).
std::vector<engine::VectorShape> MenuSprites();

}  // namespace app
