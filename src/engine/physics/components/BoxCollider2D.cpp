/*
 * Turns a box size and offset into a shape in world units, and passes an accepted size change on
 * to a collider already built.
 */
#include "engine/physics/components/BoxCollider2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset) : Collider2D(offset), size_(size) {}

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0 || size.y <= 0) {
        Log::Error("BoxCollider2D.SetSize: size (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                   ") refused on object '" + gameObject().name() + "', both must be above 0");
        return;
    }
    size_ = size;
    ShapeChanged();
}

// The size takes the scale's magnitude, the offset its sign too: offset (1, 0) under scale (-2, 1)
// moves to (-2, 0).
ColliderDef BoxCollider2D::Shape(Vector2 scale) const {
    return ColliderDef::Box({size_.x * std::abs(scale.x), size_.y * std::abs(scale.y)},
                            {offset().x * scale.x, offset().y * scale.y});
}

}  // namespace engine
