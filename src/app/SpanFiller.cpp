#include "app/SpanFiller.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

long long FloorDiv(long long a, long long b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

/// floor(value / span) row after row, where value grows by a fixed amount a row: carried with its
/// remainder as a line is stepped, with no division a row and no branch to mispredict.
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

}  // namespace

void SpanFiller::FillTriangle(const SpanTarget& target, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
                              std::uint32_t colour) {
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
    Bound rising[3], falling[3];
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
    FloorWalk lower[3], upper[3];
    for (int i = 0; i < risingCount; ++i) {
        const Bound& e = rising[i];
        lower[i] = FloorWalk(e.value + firstRow * e.rowStep, e.step, e.rowStep);
    }
    for (int i = 0; i < fallingCount; ++i) {
        const Bound& e = falling[i];
        upper[i] = FloorWalk(e.value + firstRow * e.rowStep, -e.step, e.rowStep);
    }
    for (long long j = firstRow; j <= lastRow; ++j) {
        long long first = 0, last = box.w - 1;
        for (int i = 0; i < risingCount; ++i) {
            first = std::max(first, -lower[i].floor());
            lower[i].NextRow();
        }
        for (int i = 0; i < fallingCount; ++i) {
            last = std::min(last, upper[i].floor());
            upper[i].NextRow();
        }
        if (first <= last)
            FillSpan(target, box.y + static_cast<int>(j), box.x + static_cast<int>(first),
                     static_cast<int>(last - first + 1), colour);
    }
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
