#include "app/ArenaBackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"

namespace app {

namespace {

using engine::Hex;
using engine::Vector2;

/// One range of hills: its ridge is a sum of two waves above `base` (world units).
struct HillLayer {
    float parallax;  // 0 stands still, 1 moves with the floor
    float base;
    float height1, wavelength1, height2, wavelength2;
    engine::Rgba colour;
};

constexpr HillLayer kHills[] = {
    {0.15f, ArenaBackdrop::kFloorTop + 1.6f, 0.9f, 7.0f, 0.35f, 2.3f, Hex(0x8fa7c9)},
    {0.45f, ArenaBackdrop::kFloorTop + 0.8f, 0.7f, 4.5f, 0.25f, 1.6f, Hex(0x5f8a6a)},
};

constexpr engine::Rgba kSkyBands[] = {Hex(0x6fa8dc), Hex(0x86b8e2), Hex(0x9fc8e8), Hex(0xbcd8ec),
                                      Hex(0xd9e6ee)};

void DrawHills(engine::Renderer& renderer, const engine::Camera2D& camera, const HillLayer& layer) {
    engine::Camera2D view = camera;
    view.position.x *= layer.parallax;
    renderer.UseWorld(view);
    const Vector2 half = view.HalfExtents();
    const float left = view.position.x - half.x - 0.5f, right = view.position.x + half.x + 0.5f;
    const float bottom = view.position.y - half.y - 1;
    constexpr int kColumns = 32;
    std::vector<Vector2> ridge;
    float lowest = 1e9f;
    for (int i = 0; i <= kColumns; ++i) {
        const float x = left + (right - left) * static_cast<float>(i) / kColumns;
        const float y = layer.base +
                        layer.height1 * (0.5f + 0.5f * std::sin(x / layer.wavelength1 * 6.2832f)) +
                        layer.height2 * std::sin(x / layer.wavelength2 * 6.2832f + 1.3f);
        ridge.push_back({x, y});
        lowest = std::min(lowest, y);
    }
    // The solid part below the lowest dip is one rectangle (filled fast); only the band between
    // the ridge and that dip needs triangles.
    renderer.FillRect({left, bottom, right - left, lowest - bottom}, layer.colour);
    std::vector<Vector2> points;
    std::vector<int> indices;
    for (size_t i = 0; i < ridge.size(); ++i) {
        points.push_back(ridge[i]);
        points.push_back({ridge[i].x, lowest});
        if (i > 0) {
            const int a = 2 * static_cast<int>(i - 1);
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
        }
    }
    renderer.FillTriangles(points, indices, layer.colour);
    renderer.StrokePolygon(ridge, engine::Stroke{0.05f, engine::Shaded(layer.colour, 0.55f)}, false);
}

void DrawFloor(engine::Renderer& renderer, const engine::Camera2D& camera) {
    renderer.UseWorld(camera);
    const Vector2 half = camera.HalfExtents();
    const float left = std::floor(camera.position.x - half.x) - 1, right = camera.position.x + half.x + 1;
    const float depth = ArenaBackdrop::kFloorTop - (camera.position.y - half.y) + 1;
    renderer.FillRect({left, ArenaBackdrop::kFloorTop - depth, right - left, depth}, Hex(0x8a6240));
    // Planks one world unit wide, alternating, so the floor's motion is easy to read.
    for (float x = left; x < right; x += 1) {
        const bool odd = static_cast<int>(std::floor(x)) % 2 != 0;
        renderer.FillRect({x, ArenaBackdrop::kFloorTop - 0.35f, 1, 0.35f},
                          odd ? Hex(0xa57a50) : Hex(0x9a7048), engine::Stroke{0.03f});
    }
}

}  // namespace

void ArenaBackdrop::Draw(engine::Renderer& renderer, const engine::Camera2D& camera) {
    renderer.UseCanvas();
    const float band = engine::kCanvasHeight / static_cast<float>(std::size(kSkyBands));
    for (size_t i = 0; i < std::size(kSkyBands); ++i)
        renderer.FillRect({0, band * static_cast<float>(i), engine::kCanvasWidth, band + 1}, kSkyBands[i]);
    renderer.FillCircle({1660 - camera.position.x * 8, 190}, 80, Hex(0xfff1b8),
                        engine::Stroke{6, Hex(0xf2c46b)});
    for (const HillLayer& layer : kHills) DrawHills(renderer, camera, layer);
    DrawFloor(renderer, camera);
}

}  // namespace app
