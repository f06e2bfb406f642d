/*
 * Turns a radius and offset into a circle in world units, and reshapes a collider already built
 * when a new radius is accepted.
 */
#include "engine/physics/components/CircleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset) : Collider2D(offset), radius_(radius) {}

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0) {
        Log::Error("CircleCollider2D.SetRadius: radius " + std::to_string(radius) + " refused on object '" +
                   gameObject().name() + "', it must be above 0");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

// Radius 0.5 under scale (-3, 2) gives 1.5, while offset (1, 1) is scaled per axis, sign included,
// to (-3, 2).
ColliderDef CircleCollider2D::Shape(Vector2 scale) const {
    return ColliderDef::Circle(radius_ * std::max(std::abs(scale.x), std::abs(scale.y)),
                               {offset().x * scale.x, offset().y * scale.y});
}

}  // namespace engine
