#include "app/SpanFiller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app {

namespace {

/// A corner in SDL's fixed point: output pixels times two, so that pixel centres are whole.
struct Fixed {
    long long x = 0;
    long long y = 0;
};

Fixed ToFixed(const SpanTarget& target, SDL_FPoint p) {
    // As SDL queues a corner: scaled, cut toward zero to a whole pixel, moved by the viewport.
    return {(static_cast<long long>(static_cast<int>(p.x * target.scale.x)) + target.origin.x) * 2,
            (static_cast<long long>(static_cast<int>(p.y * target.scale.y)) + target.origin.y) * 2};
}

/// AB x AC.
long long Cross(Fixed a, Fixed b, long long cx, long long cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

/// Whether the edge from `a` to `b` is a top or left edge, which owns the pixels centred on it.
bool IsTopLeft(Fixed a, Fixed b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return false;
    out = {left, top, right - left, bottom - top};
    return true;
}

/// floor(a / b) for b > 0, in 32 bits where both fit: a division is several times cheaper there.
long long FloorDiv(long long a, long long b) {
    long long quotient = 0;
    if (a == static_cast<int>(a) && b == static_cast<int>(b))
        quotient = static_cast<int>(a) / static_cast<int>(b);
    else
        quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

class FloorWalk {
  public:
    FloorWalk() = default;
    FloorWalk(long long value, long long span, long long rowStep) : span_(span) {
        floor_ = FloorDiv(value, span);
        remainder_ = value - floor_ * span;
        rowFloor_ = FloorDiv(rowStep, span);
        rowRemainder_ = rowStep - rowFloor_ * span;
    }
    long long floor() const { return floor_; }
    void NextRow() {
        floor_ += rowFloor_;
        remainder_ += rowRemainder_;
        const bool carry = remainder_ >= span_;
        floor_ += carry;
        remainder_ -= carry ? span_ : 0;
    }

  private:
    long long span_ = 1, floor_ = 0, remainder_ = 0, rowFloor_ = 0, rowRemainder_ = 0;
};

void FillSpan(const SpanTarget& target, int y, int x, int count, std::uint32_t colour) {
    std::uint32_t* row = target.pixels + static_cast<long long>(y) * target.pitch + x;
    std::fill(row, row + count, colour);
}

/// SDL's per-pixel-alpha blit of one source pixel (ARGB): each byte of the pixel under it (blue,
/// green, red, then the fourth) becomes (s * m >> 8) + (d * (255 - alpha) >> 8), s the source's
/// byte, m its alpha (255 for the fourth).
class Blend {
  public:
    explicit Blend(std::uint32_t source) : keep_(255 - (source >> 24)) {
        const std::uint32_t alpha = source >> 24;
        for (int k = 0; k < 4; ++k) own_[k] = (((source >> (8 * k)) & 0xff) * (k == 3 ? 255 : alpha)) >> 8;
    }
    std::uint32_t Over(std::uint32_t d) const {
        return (own_[0] + ((d & 0xff) * keep_ >> 8)) | ((own_[1] + ((d >> 8 & 0xff) * keep_ >> 8)) << 8) |
               ((own_[2] + ((d >> 16 & 0xff) * keep_ >> 8)) << 16) |
               ((own_[3] + ((d >> 24) * keep_ >> 8)) << 24);
    }
    /// `count` pixels from `p` in a row; four at a time where the processor can.
    void OverRow(std::uint32_t* p, int count) const {
        int i = 0;
#if defined(__SSE2__)
        // The same sums in 16-bit lanes, two pixels to a register.
        const __m128i keep = _mm_set1_epi16(static_cast<short>(keep_));
        const __m128i own = _mm_set_epi16(static_cast<short>(own_[3]), static_cast<short>(own_[2]),
                                          static_cast<short>(own_[1]), static_cast<short>(own_[0]),
                                          static_cast<short>(own_[3]), static_cast<short>(own_[2]),
                                          static_cast<short>(own_[1]), static_cast<short>(own_[0]));
        const __m128i zero = _mm_setzero_si128();
        for (; i + 4 <= count; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i low =
                _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), 8), own);
            const __m128i high =
                _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), 8), own);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(low, high));
        }
#endif
        for (; i < count; ++i) p[i] = Over(p[i]);
    }

  private:
    std::uint32_t keep_;
    std::uint32_t own_[4];
};

#if defined(__SSE2__)
/// Two pixels (16-bit lanes) of an image blended over two of the target, SDL's sums.
__m128i BlendLanes(__m128i source, __m128i target) {
    // Each pixel's alpha in all four of its lanes; the source's weight is alpha, 255 for the fourth.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
    const __m128i fourth = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i weight =
        _mm_or_si128(_mm_andnot_si128(fourth, alpha), _mm_and_si128(fourth, _mm_set1_epi16(255)));
    const __m128i keep = _mm_xor_si128(alpha, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(target, keep), 8));
}
#endif

/// A row of `count` image pixels over the target's: none of alpha 0 changes it, alpha 255 is a copy.
void BlendImageRow(const std::uint32_t* source, std::uint32_t* p, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i alpha = _mm_and_si128(s, alphaBits);
        const __m128i none = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(none) == 0xffff) continue;  // the margins of a text: nothing to do
        const __m128i all = _mm_cmpeq_epi32(alpha, alphaBits);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i blended =
            _mm_packus_epi16(BlendLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             BlendLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i result = _mm_or_si128(
            _mm_and_si128(none, d),
            _mm_or_si128(_mm_and_si128(all, s), _mm_andnot_si128(_mm_or_si128(none, all), blended)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), result);
    }
#endif
    for (; i < count; ++i) {
        const std::uint32_t s = source[i], alpha = s >> 24;
        if (alpha == 255)
            p[i] = s;
        else if (alpha != 0)
            p[i] = Blend(s).Over(p[i]);
    }
}

/// Calls `span(first, count)` for each row of the triangle's pixels, `first` in the target.
template <typename Span>
void ForEachSpan(const SpanTarget& target, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Span span) {
    const Fixed d0 = ToFixed(target, a), d1 = ToFixed(target, b), d2 = ToFixed(target, c);
    const long long area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const long long minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const long long minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    const SDL_Rect bounds{static_cast<int>(minX / 2), static_cast<int>(minY / 2),
                          static_cast<int>((maxX - minX) / 2), static_cast<int>((maxY - minY) / 2)};
    SDL_Rect box;
    if (!Intersect(bounds, target.clip, box)) return;
    const bool clockwise = area > 0;
    const long long sign = clockwise ? 1 : -1;
    // Each edge's test at pixel k of row j of the box: v + k * step + j * rowStep >= 0, with v at
    // the centre of the box's first pixel, less one where the edge does not own the pixels on it.
    // A horizontal edge bounds the rows, a rising one each row's first pixel (k >= -floor(v / step)),
    // a falling one its last (k <= floor(v / -step)).
    const long long px = 2LL * box.x + 1, py = 2LL * box.y + 1;
    long long firstRow = 0, lastRow = box.h - 1;
    struct Bound {
        long long value, step, rowStep;
    };
    Bound rising[2], falling[2];
    int risingCount = 0, fallingCount = 0;
    for (auto [from, to] : {std::pair{d1, d2}, std::pair{d2, d0}, std::pair{d0, d1}}) {
        const Bound edge{sign * Cross(from, to, px, py) - (IsTopLeft(from, to, clockwise) ? 0 : 1),
                         sign * (from.y - to.y) * 2, sign * (to.x - from.x) * 2};
        if (edge.step > 0) {
            rising[risingCount++] = edge;
        } else if (edge.step < 0) {
            falling[fallingCount++] = edge;
        } else if (edge.rowStep > 0) {  // v + j * rowStep >= 0 from some row down
            if (edge.value < 0)
                firstRow = std::max(firstRow, (-edge.value + edge.rowStep - 1) / edge.rowStep);
        } else if (edge.rowStep < 0) {  // ... up to some row
            if (edge.value < 0) return;
            lastRow = std::min(lastRow, edge.value / -edge.rowStep);
        } else if (edge.value < 0) {
            return;
        }
    }
    if (firstRow > lastRow) return;
    // At most two of each (the steps add up to nothing); a missing one bounds nothing.
    constexpr long long kNoBound = 1LL << 40;
    FloorWalk lower[2] = {FloorWalk(kNoBound, 1, 0), FloorWalk(kNoBound, 1, 0)};
    FloorWalk upper[2] = {FloorWalk(kNoBound, 1, 0), FloorWalk(kNoBound, 1, 0)};
    for (int i = 0; i < risingCount; ++i) {
        const Bound& e = rising[i];
        lower[i] = FloorWalk(e.value + firstRow * e.rowStep, e.step, e.rowStep);
    }
    for (int i = 0; i < fallingCount; ++i) {
        const Bound& e = falling[i];
        upper[i] = FloorWalk(e.value + firstRow * e.rowStep, -e.step, e.rowStep);
    }
    const long long pitch = target.pitch;  // held here: the stores below could alias the target
    std::uint32_t* row = target.pixels + (box.y + firstRow) * pitch + box.x;
    for (long long j = firstRow; j <= lastRow; ++j, row += pitch) {
        const long long first = std::max({0LL, -lower[0].floor(), -lower[1].floor()});
        const long long last =
            std::min({static_cast<long long>(box.w) - 1, upper[0].floor(), upper[1].floor()});
        lower[0].NextRow();
        lower[1].NextRow();
        upper[0].NextRow();
        upper[1].NextRow();
        if (first <= last) span(row + first, static_cast<int>(last - first + 1));
    }
}

}  // namespace

void SpanFiller::FillTriangle(const SpanTarget& target, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
                              std::uint32_t colour) {
    ForEachSpan(target, a, b, c,
                [colour](std::uint32_t* first, int count) { std::fill(first, first + count, colour); });
}

void SpanFiller::BlendTriangle(const SpanTarget& target, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
                               std::uint32_t colour) {
    const std::uint32_t alpha = colour >> 24;
    if (alpha == 0) return;
    if (alpha == 255) return FillTriangle(target, a, b, c, colour);
    const Blend blend(colour);
    ForEachSpan(target, a, b, c, [&blend](std::uint32_t* first, int count) { blend.OverRow(first, count); });
}

void SpanFiller::BlendImage(const SpanTarget& target, const SDL_Surface& image, int x, int y) {
    SDL_Rect box;
    if (!Intersect(SDL_Rect{x, y, image.w, image.h}, target.clip, box)) return;
    const long long pitch = target.pitch, imagePitch = image.pitch / 4;
    const auto* source =
        static_cast<const std::uint32_t*>(image.pixels) + (box.y - y) * imagePitch + (box.x - x);
    std::uint32_t* row = target.pixels + box.y * pitch + box.x;
    for (int j = 0; j < box.h; ++j, row += pitch, source += imagePitch) BlendImageRow(source, row, box.w);
}

void SpanFiller::FillRect(const SpanTarget& target, const SDL_FRect& rect, std::uint32_t colour) {
    // As SDL queues a filled rectangle: each of corner and size scaled and cut toward zero.
    const SDL_Rect cut{static_cast<int>(rect.x * target.scale.x) + target.origin.x,
                       static_cast<int>(rect.y * target.scale.y) + target.origin.y,
                       std::max(static_cast<int>(rect.w * target.scale.x), 1),
                       std::max(static_cast<int>(rect.h * target.scale.y), 1)};
    SDL_Rect box;
    if (!Intersect(cut, target.clip, box)) return;
    for (int y = box.y; y < box.y + box.h; ++y) FillSpan(target, y, box.x, box.w, colour);
}

SDL_Rect SpanFiller::ClipOf(const SDL_Rect& viewport, const SDL_Rect* clip, SDL_FPoint scale, int width,
                            int height) {
    SDL_Rect inViewport = viewport;
    if (clip != nullptr) {
        const SDL_Rect scaled{
            static_cast<int>(std::floor(static_cast<double>(clip->x) * scale.x)) + viewport.x,
            static_cast<int>(std::floor(static_cast<double>(clip->y) * scale.y)) + viewport.y,
            static_cast<int>(std::floor(static_cast<double>(clip->w) * scale.x)),
            static_cast<int>(std::floor(static_cast<double>(clip->h) * scale.y))};
        if (!Intersect(viewport, scaled, inViewport)) return {0, 0, 0, 0};
    }
    SDL_Rect result;
    if (!Intersect(inViewport, SDL_Rect{0, 0, width, height}, result)) return {0, 0, 0, 0};
    return result;
}

}  // namespace app
