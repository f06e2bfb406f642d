#pragma once

// Outlines the front-end's flat sprites are built from, in the unit box of a vector shape.

#include <vector>

#include "engine/core/Vector2.h"

namespace app {

/// A circle of `corners` points.
std::vector<engine::Vector2> CirclePoints(engine::Vector2 centre, float radius, int corners = 28);
/// A five-pointed star, pointing up, between radii `outer` and `inner`.
std::vector<engine::Vector2> StarPoints(engine::Vector2 centre, float outer, float inner);

}  // namespace app
