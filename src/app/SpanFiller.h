#pragma once

#include <SDL.h>

#include <cstdint>

namespace app {

/// Where `SpanFiller` writes: a 32-bit surface's pixels and the state SDL's software renderer
/// would draw with (viewport corner, scale from canvas units to output pixels, clip).
struct SpanTarget {
    std::uint32_t* pixels = nullptr;
    /// Pixels from the start of one row to the next.
    int pitch = 0;
    /// Output pixels drawn into: the clip within the viewport, within the surface.
    SDL_Rect clip{0, 0, 0, 0};
    /// The viewport's corner, output pixels.
    SDL_Point origin{0, 0};
    /// Canvas units to output pixels.
    SDL_FPoint scale{1, 1};
};

/// Fills one-colour triangles and rectangles and blends translucent triangles and images straight
/// into a surface, pixel for pixel as SDL's software renderer draws them (corners cut to whole
/// pixels, a pixel is in when its centre is, the top-left rule on edges, its blending formula),
/// but a span of each row at a time where SDL tests every pixel of a triangle's bounding box (and
/// blends a translucent one through a surface of its own), and without a queued command each.
class SpanFiller {
  public:
    /// A triangle of canvas corners, in `colour` (already in the surface's pixel format).
    static void FillTriangle(const SpanTarget& target, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
                             std::uint32_t colour);
    /// A triangle blended over what the target holds (an RGB888 or ARGB8888 surface), as SDL
    /// blends a translucent one. `colour` is ARGB: its bytes from the lowest are blue, green, red
    /// and alpha.
    static void BlendTriangle(const SpanTarget& target, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
                              std::uint32_t colour);
    /// An ARGB8888 `image` blended over the target with its top left corner at output pixel
    /// `x`, `y`, as SDL's per-pixel-alpha blit of it would.
    static void BlendImage(const SpanTarget& target, const SDL_Surface& image, int x, int y);
    /// Whether the blends give SDL's pixels here: its blit picks that formula on x86.
#if defined(__x86_64__) || defined(__i386__)
    static constexpr bool kBlendsAsSdl = true;
#else
    static constexpr bool kBlendsAsSdl = false;
#endif
    /// A rectangle in canvas units, cut to output pixels as SDL cuts a filled rectangle.
    static void FillRect(const SpanTarget& target, const SDL_FRect& rect, std::uint32_t colour);
    /// The output pixels SDL draws into for a viewport and a clip given at `scale` (no clip:
    /// the viewport), within a `width` x `height` surface.
    static SDL_Rect ClipOf(const SDL_Rect& viewport, const SDL_Rect* clip, SDL_FPoint scale, int width,
                           int height);
};

}  // namespace app
