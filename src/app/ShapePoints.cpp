/*
 * Computes outline points by stepping an angle around a centre; neither outline repeats its first
 * point at the end.
 */
#include "app/ShapePoints.h"

#include <cmath>

namespace app {

std::vector<engine::Vector2> CirclePoints(engine::Vector2 centre, float radius, int corners) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(corners) * 6.2832f;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

std::vector<engine::Vector2> StarPoints(engine::Vector2 centre, float outer, float inner) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from -90, so with y running down point 0 is the top tip; even points
        // use outer, odd ones inner.
        const float a = static_cast<float>(i) * 0.6283f - 1.5708f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

}  // namespace app
