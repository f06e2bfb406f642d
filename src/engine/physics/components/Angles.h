#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Vector2.h"

// Scene objects turn in degrees, the physics world in radians.
namespace engine::angles {

inline float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
inline float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}
/// `p` turned counter-clockwise by `degrees`.
inline Vector2 Rotate(Vector2 p, float degrees) {
    if (degrees == 0) return p;
    const float r = Radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace engine::angles
