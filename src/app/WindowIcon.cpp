#include "app/WindowIcon.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/VectorShapeJson.h"

namespace app {

namespace {

using engine::Vector2;

bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

/// Whether `p` lies within `reach` of an edge of `polygon` (squared distances: no root per edge).
bool NearEdges(const std::vector<Vector2>& polygon, Vector2 p, float reach) {
    const float reachSquared = reach * reach;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[j], ab{polygon[i].x - a.x, polygon[i].y - a.y};
        const float length = ab.x * ab.x + ab.y * ab.y;
        const float t =
            length > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f) : 0;
        const float dx = p.x - (a.x + t * ab.x), dy = p.y - (a.y + t * ab.y);
        if (dx * dx + dy * dy <= reachSquared) return true;
    }
    return false;
}

/// A part with the box outside which it shows nothing (its corners and half its rim around them).
struct BoxedPart {
    const engine::VectorShape::Part* part;
    float rimReach;  // half the rim's width in unit-box units; 0 without a rim
    Vector2 low, high;
};

std::vector<BoxedPart> Boxed(const engine::VectorShape& shape, float unitsPerPixel) {
    std::vector<BoxedPart> boxed;
    for (const engine::VectorShape::Part& part : shape.parts) {
        if (part.points.empty()) continue;
        BoxedPart b{&part, part.outline && part.outlineWidth > 0 ? part.outlineWidth * unitsPerPixel / 2 : 0,
                    part.points.front(), part.points.front()};
        for (Vector2 p : part.points) {
            b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y)};
            b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y)};
        }
        b.low = {b.low.x - b.rimReach, b.low.y - b.rimReach};
        b.high = {b.high.x + b.rimReach, b.high.y + b.rimReach};
        boxed.push_back(b);
    }
    return boxed;
}

/// What a part shows over a pixel: nothing, its fill at every sample, or it depends on the sample.
enum class Cover { Nothing, Fill, Mixed };

/// The cover of the pixel whose square has half diagonal `halfDiagonal` around `centre`: one look
/// at the centre stands for every sample unless a rim or an edge of the part comes that near.
Cover CoverOf(const BoxedPart& b, Vector2 centre, float halfDiagonal) {
    // A little wider than the square, so rounding never decides for a sample near an edge.
    const float margin = halfDiagonal * 1.01f;
    if (centre.x + margin < b.low.x || centre.y + margin < b.low.y || centre.x - margin > b.high.x ||
        centre.y - margin > b.high.y)
        return Cover::Nothing;
    if (NearEdges(b.part->points, centre, b.rimReach + margin)) return Cover::Mixed;
    return Inside(b.part->points, centre) ? Cover::Fill : Cover::Nothing;
}

/// `colour` with the part drawn over it at `p` (unit box).
engine::Rgba Over(const BoxedPart& b, Vector2 p, engine::Rgba colour) {
    if (p.x < b.low.x || p.y < b.low.y || p.x > b.high.x || p.y > b.high.y) return colour;
    if (b.rimReach > 0 && NearEdges(b.part->points, p, b.rimReach)) return *b.part->outline;
    return Inside(b.part->points, p) ? b.part->fill : colour;
}

}  // namespace

std::vector<std::uint32_t> WindowIcon::Pixels(const engine::VectorShape& shape, int size) {
    constexpr int kSamples = 4;
    const float unitsPerPixel = 1.0f / static_cast<float>(kSize);
    const std::vector<BoxedPart> parts = Boxed(shape, unitsPerPixel);
    const float halfDiagonal = std::numbers::sqrt2_v<float> / 2 / static_cast<float>(size);
    std::vector<Cover> covers(parts.size());
    std::vector<std::uint32_t> pixels(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::array<float, 4> sum{};  // premultiplied r, g, b and a
            const Vector2 centre{(static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                 (static_cast<float>(y) + 0.5f) / static_cast<float>(size)};
            for (size_t k = 0; k < parts.size(); ++k) covers[k] = CoverOf(parts[k], centre, halfDiagonal);
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vector2 p{
                        (static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(size),
                        (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(size)};
                    // Parts back to front; transparent outside all.
                    engine::Rgba c{0, 0, 0, 0};
                    for (size_t k = 0; k < parts.size(); ++k) {
                        if (covers[k] == Cover::Fill) c = parts[k].part->fill;
                        if (covers[k] == Cover::Mixed) c = Over(parts[k], p, c);
                    }
                    const float a = c.a / 255.0f;
                    sum[0] += c.r * a, sum[1] += c.g * a, sum[2] += c.b * a, sum[3] += a;
                }
            const float alpha = sum[3] / (kSamples * kSamples);
            const auto channel = [&](float v) {
                return static_cast<std::uint32_t>(std::lround(sum[3] > 0 ? v / sum[3] : 0));
            };
            pixels[static_cast<size_t>(y * size + x)] =
                static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 | channel(sum[0]) << 16 |
                channel(sum[1]) << 8 | channel(sum[2]);
        }
    return pixels;
}

void WindowIcon::Set(SDL_Window* window) {
    const std::optional<engine::VectorShape> shape = engine::LoadVectorShape("Sprites/WindowIcon");
    if (!shape || window == nullptr) return;
    std::vector<std::uint32_t> pixels = Pixels(*shape, kSize);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace app
