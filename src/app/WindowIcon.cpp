#include "app/WindowIcon.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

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

float DistanceToEdges(const std::vector<Vector2>& polygon, Vector2 p) {
    float best = 1e9f;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[j], ab{polygon[i].x - a.x, polygon[i].y - a.y};
        const float length = ab.x * ab.x + ab.y * ab.y;
        const float t =
            length > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f) : 0;
        best = std::min(best, std::hypot(p.x - (a.x + t * ab.x), p.y - (a.y + t * ab.y)));
    }
    return best;
}

// The colour the shape shows at `p` (unit box), parts back to front; transparent outside all.
engine::Rgba ColourAt(const engine::VectorShape& shape, Vector2 p, float unitsPerPixel) {
    engine::Rgba colour{0, 0, 0, 0};
    for (const engine::VectorShape::Part& part : shape.parts) {
        const bool rim = part.outline && part.outlineWidth > 0 &&
                         DistanceToEdges(part.points, p) <= part.outlineWidth * unitsPerPixel / 2;
        if (rim)
            colour = *part.outline;
        else if (Inside(part.points, p))
            colour = part.fill;
    }
    return colour;
}

}  // namespace

std::vector<std::uint32_t> WindowIcon::Pixels(const engine::VectorShape& shape, int size) {
    constexpr int kSamples = 4;
    const float unitsPerPixel = 1.0f / static_cast<float>(kSize);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::array<float, 4> sum{};  // premultiplied r, g, b and a
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Vector2 p{
                        (static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(size),
                        (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(size)};
                    const engine::Rgba c = ColourAt(shape, p, unitsPerPixel);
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
