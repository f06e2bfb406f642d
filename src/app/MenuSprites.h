#pragma once

// The selection and result screens' flat shapes: earned and missing stars, the lock of a closed
// stage, level or boss, and the badge of a beaten boss.

#include <vector>

#include "engine/render/VectorShape.h"

namespace app {

std::vector<engine::VectorShape> MenuSprites();

}  // namespace app
