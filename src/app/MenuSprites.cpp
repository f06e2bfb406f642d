#include "app/MenuSprites.h"

#include <cmath>

namespace app {
namespace {

using engine::Hex;
using engine::Vector2;

/// The switch's box is drawn 200 x 90 canvas pixels: a unit of height is this many units of width.
constexpr float kAspect = 0.45f;

/// A pill across the unit box: two half circles joined by straight sides.
std::vector<Vector2> Pill(float left, float top, float right, float bottom) {
    constexpr int kSteps = 10;
    const float ry = (bottom - top) / 2, rx = ry * kAspect, middle = (top + bottom) / 2;
    std::vector<Vector2> points;
    for (int end = 0; end < 2; ++end)
        for (int i = 0; i <= kSteps; ++i) {
            const float a = (end == 0 ? -1.5708f : 1.5708f) + 3.1416f * static_cast<float>(i) / kSteps;
            const float x = end == 0 ? right - rx : left + rx;
            points.push_back({x + rx * std::cos(a), middle + ry * std::sin(a)});
        }
    return points;
}

std::vector<Vector2> Disc(Vector2 centre, float rx, float ry) {
    std::vector<Vector2> points;
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) / 24 * 6.2832f;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

engine::VectorShape Switch(const char* name, bool on) {
    engine::VectorShape shape{name, {}};
    shape.parts.push_back(
        {Pill(0.03f, 0.1f, 0.97f, 0.9f), on ? Hex(0x2f9e57) : Hex(0x4a4b5c), engine::kOutlineColour, 4});
    const float knobX = on ? 0.72f : 0.28f;
    shape.parts.push_back(
        {Disc({knobX, 0.5f}, 0.3f * kAspect, 0.3f), Hex(0xf5f0e1), engine::kOutlineColour, 3});
    if (on)
        shape.parts.push_back(
            {{{0.16f, 0.5f}, {0.22f, 0.44f}, {0.27f, 0.52f}, {0.4f, 0.32f}, {0.45f, 0.38f}, {0.27f, 0.66f}},
             Hex(0xffffff),
             std::nullopt,
             0});
    else
        for (float sign : {1.0f, -1.0f})
            shape.parts.push_back({{{0.6f, 0.5f - 0.14f * sign},
                                    {0.64f, 0.5f - 0.18f * sign},
                                    {0.84f, 0.5f + 0.14f * sign},
                                    {0.8f, 0.5f + 0.18f * sign}},
                                   Hex(0xc9c6d6),
                                   std::nullopt,
                                   0});
    return shape;
}

}  // namespace

std::vector<engine::VectorShape> MenuSprites() {
    return {Switch("switchOn", true), Switch("switchOff", false)};
}

}  // namespace app
