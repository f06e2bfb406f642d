/*
 * Samples limb and ellipse outlines as polygons whose corners run counter-clockwise, with the
 * first corner not repeated at the end.
 */
#include "Geometry.h"

#include <cmath>
#include <numbers>

namespace fightergen {

Polygon Capsule(float length, float r0, float r1) {
    constexpr int kSteps = 6;
    constexpr float kPi = std::numbers::pi_v<float>;
    Polygon out;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = -kPi / 2 + kPi * static_cast<float>(i) / kSteps;
        out.push_back({length + r1 * std::cos(a), r1 * std::sin(a)});
    }
    // The far cap stops at (length, r1) and this one starts at (0, r0), so the straight side
    // between them needs no points of its own.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kPi / 2 + kPi * static_cast<float>(i) / kSteps;
        out.push_back({r0 * std::cos(a), r0 * std::sin(a)});
    }
    return out;
}

Polygon Ellipse(Vector2 centre, float rx, float ry, int corners) {
    Polygon out;
    for (int i = 0; i < corners; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return out;
}

}  // namespace fightergen
