#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/TrigCache.h"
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
    const trig::SinCos r = trig::SinCosOf(Radians(degrees));
    return {p.x * r.cos - p.y * r.sin, p.x * r.sin + p.y * r.cos};
}

/// Direction `degrees` after a scale by `scale`: a negative x mirrors it about the y axis, a
/// negative y about the x axis (both: half a turn). The sizes of the scale are not weighed.
inline float Mirrored(float degrees, Vector2 scale) {
    if (scale.x < 0) return scale.y < 0 ? degrees + 180 : 180 - degrees;
    return scale.y < 0 ? -degrees : degrees;
}

}  // namespace engine::angles
