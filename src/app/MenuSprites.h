#pragma once

// The screens' flat shapes: earned and missing stars, the lock of a closed stage, level or boss,
// the badge of a beaten boss, and the settings' switches ("switchOn": green, knob right, a tick;
// "switchOff": grey, knob left, a cross).

#include <vector>

#include "engine/render/VectorShape.h"

namespace app {

std::vector<engine::VectorShape> MenuSprites();

}  // namespace app
