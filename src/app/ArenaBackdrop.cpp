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

/// One range: the solid part below its lowest dip as one rectangle that stops at `solidBottom`
/// (world y), where the next layer in front covers everything; above it, between each two ridge
/// points, a rectangle up to the lower of the two and the sliver of a triangle over it up to the
/// ridge. A software renderer fills rectangles as spans but tests every pixel of a triangle's box,
/// so this costs a fraction of two triangles per column from the ridge to the dip. Rectangles
/// reach `overlap` (world units) into their neighbours, so rounding leaves no seam between them.
void DrawHills(engine::Renderer& renderer, const Ridge& ridge, engine::Rgba colour, float solidBottom,
               float overlap) {
    renderer.UseWorld(ridge.view);
    const float left = ridge.points.front().x, right = ridge.points.back().x;
    if (ridge.lowest > solidBottom)
        renderer.FillRect({left, solidBottom, right - left, ridge.lowest - solidBottom}, colour);
    std::vector<Vector2> slivers;
    std::vector<int> indices;
    for (size_t i = 0; i + 1 < ridge.points.size(); ++i) {
        const Vector2 a = ridge.points[i], b = ridge.points[i + 1];
        const float low = std::min(a.y, b.y);
        if (low > ridge.lowest)
            renderer.FillRect(
                {a.x, ridge.lowest - overlap, b.x - a.x + overlap, low - ridge.lowest + overlap}, colour);
        if (a.y == b.y) continue;
        const int first = static_cast<int>(slivers.size());
        slivers.insert(slivers.end(), {a, b, a.y > b.y ? Vector2{a.x, low} : Vector2{b.x, low}});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    renderer.FillTriangles(slivers, indices, colour);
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
    // Two canvas pixels in world units: more than the one output pixel rounding can open.
    const float overlap = 2 / camera.PixelsPerUnit();
    for (size_t i = 0; i < ridges.size(); ++i) {
        const float solidBottom = i + 1 < ridges.size() ? ridges[i + 1].lowest : kFloorTop;
        DrawHills(renderer, ridges[i], colours.hills[i], solidBottom, overlap);
    }
    DrawFloor(renderer, camera, colours);
}

}  // namespace app
