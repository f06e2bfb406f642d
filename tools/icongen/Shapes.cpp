/*
 * Computes the corners of closed polygons, without repeating the first corner at the end. Since y
 * grows downwards, rising angles run clockwise on the page. The functions share no state and
 * return new lists, so results can be fed to Turned repeatedly.
 */
#include "Shapes.h"

#include <cmath>
#include <numbers>

namespace icongen {

using engine::Vector2;

Points Ellipse(Vector2 centre, float rx, float ry, int corners) {
    Points points;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * std::numbers::pi * i / corners;
        points.push_back({centre.x + rx * static_cast<float>(std::cos(a)),
                          centre.y + ry * static_cast<float>(std::sin(a))});
    }
    return points;
}

// Takes five points on a quarter circle at each corner, 20 in all, starting at the top right. The
// radius should not exceed half the shorter side, or the arc centres pass each other.
Points RoundRect(Vector2 a, Vector2 b, float r) {
    Points points;
    const Vector2 centres[4] = {
        {b.x - r, a.y + r}, {b.x - r, b.y - r}, {a.x + r, b.y - r}, {a.x + r, a.y + r}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= 4; ++step) {
            const double angle = std::numbers::pi / 2 * (corner - 1 + step / 4.0);
            points.push_back({centres[corner].x + r * static_cast<float>(std::cos(angle)),
                              centres[corner].y + r * static_cast<float>(std::sin(angle))});
        }
    return points;
}

Points Star(Vector2 centre, float outer, float inner) {
    Points points;
    for (int i = 0; i < 10; ++i) {
        // Starts a quarter turn back so the first outer point faces up; odd steps take the inner
        // radius.
        const double a = std::numbers::pi / 5 * i - std::numbers::pi / 2;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(
            {centre.x + r * static_cast<float>(std::cos(a)), centre.y + r * static_cast<float>(std::sin(a))});
    }
    return points;
}

// Offsets both ends by half the width along the normal. The two ends must differ, since the normal
// is divided by their distance.
Points Bar(Vector2 a, Vector2 b, float width) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

Points Turned(const Points& points, Vector2 pivot, float degrees) {
    const double a = degrees * std::numbers::pi / 180;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    Points out;
    for (Vector2 p : points) {
        const float x = p.x - pivot.x, y = p.y - pivot.y;
        out.push_back({pivot.x + x * c - y * s, pivot.y + x * s + y * c});
    }
    return out;
}

}  // namespace icongen
