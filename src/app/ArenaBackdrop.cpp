#include "app/ArenaBackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"

namespace app {

namespace {

using engine::Vector2;

/// A range of hills as the camera sees it: the ridge across the view and its lowest dip.
struct Ridge {
    engine::Camera2D view;
    std::vector<Vector2> points;
    float lowest = 1e9f;
};

Ridge RidgeOf(const engine::Camera2D& camera, const HillLook& layer) {
    Ridge ridge{camera, {}, 1e9f};
    ridge.view.position.x *= layer.parallax;
    const Vector2 half = ridge.view.HalfExtents();
    const float left = ridge.view.position.x - half.x - 0.5f, right = ridge.view.position.x + half.x + 0.5f;
    constexpr int kColumns = 32;
    for (int i = 0; i <= kColumns; ++i) {
        const float x = left + (right - left) * static_cast<float>(i) / kColumns;
        const float y = ArenaBackdrop::kFloorTop + layer.base +
                        layer.height1 * (0.5f + 0.5f * std::sin(x / layer.wavelength1 * 6.2832f)) +
                        layer.height2 * std::sin(x / layer.wavelength2 * 6.2832f + 1.3f);
        ridge.points.push_back({x, y});
        ridge.lowest = std::min(ridge.lowest, y);
    }
    return ridge;
}

/// One range: the band between its ridge and its lowest dip in triangles, and the solid part
/// below the dip as one rectangle (filled fast) that stops at `solidBottom` (world y), where the
/// next layer in front covers everything.
void DrawHills(engine::Renderer& renderer, const Ridge& ridge, engine::Rgba colour, float solidBottom) {
    renderer.UseWorld(ridge.view);
    const float left = ridge.points.front().x, right = ridge.points.back().x;
    if (ridge.lowest > solidBottom)
        renderer.FillRect({left, solidBottom, right - left, ridge.lowest - solidBottom}, colour);
    std::vector<Vector2> points;
    std::vector<int> indices;
    for (size_t i = 0; i < ridge.points.size(); ++i) {
        points.push_back(ridge.points[i]);
        points.push_back({ridge.points[i].x, ridge.lowest});
        if (i > 0) {
            const int a = 2 * static_cast<int>(i - 1);
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
        }
    }
    renderer.FillTriangles(points, indices, colour);
    renderer.StrokePolygon(ridge.points, engine::Stroke{0.05f, engine::Shaded(colour, 0.55f)}, false);
}

void DrawFloor(engine::Renderer& renderer, const engine::Camera2D& camera,
               const ArenaLooks::Colours& colours) {
    renderer.UseWorld(camera);
    const Vector2 half = camera.HalfExtents();
    const float left = std::floor(camera.position.x - half.x) - 1, right = camera.position.x + half.x + 1;
    constexpr float kPlank = 0.35f;
    const float top = ArenaBackdrop::kFloorTop - kPlank;
    const float depth = top - (camera.position.y - half.y) + 1;
    renderer.FillRect({left, top - depth, right - left, depth}, colours.ground);
    // Planks one world unit wide, alternating, so the floor's motion is easy to read.
    for (float x = left; x < right; x += 1) {
        const bool odd = static_cast<int>(std::floor(x)) % 2 != 0;
        renderer.FillRect({x, top, 1, kPlank}, odd ? colours.plank : colours.plankAlt, engine::Stroke{0.03f});
    }
}

}  // namespace

void ArenaBackdrop::Draw(engine::Renderer& renderer, const engine::Camera2D& camera, const ArenaLook& look,
                         const ArenaLooks::Colours& colours) {
    // Back to front, each layer filled only down to where the layers in front cover everything,
    // so a software renderer touches each pixel about once.
    std::vector<Ridge> ridges;
    for (const HillLook& layer : look.hills) ridges.push_back(RidgeOf(camera, layer));
    renderer.UseCanvas();
    const float skyBottom = ridges.empty()
                                ? engine::kCanvasHeight
                                : std::clamp(camera.WorldToCanvas(Vector2{0, ridges.front().lowest}).y, 0.0f,
                                             engine::kCanvasHeight);
    const float band = skyBottom / static_cast<float>(std::max<size_t>(1, colours.sky.size()));
    for (size_t i = 0; i < colours.sky.size(); ++i)
        renderer.FillRect({0, band * static_cast<float>(i), engine::kCanvasWidth, band + 1}, colours.sky[i]);
    if (look.sunRadius > 0)
        renderer.FillCircle({look.sunX - camera.position.x * 8, look.sunY}, look.sunRadius, colours.sun,
                            engine::Stroke{6, colours.sunRim});
    for (size_t i = 0; i < ridges.size(); ++i) {
        const float solidBottom = i + 1 < ridges.size() ? ridges[i + 1].lowest : kFloorTop;
        DrawHills(renderer, ridges[i], colours.hills[i], solidBottom);
    }
    DrawFloor(renderer, camera, colours);
}

}  // namespace app
