#pragma once

#include "engine/core/RectF.h"
#include "engine/core/Vector2.h"

namespace engine {

/// The size of the canvas every frame is drawn on, in canvas pixels; the front-end scales it to
/// the window (letterboxed to 16:9).
inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;

/// An orthographic 2D camera: maps world units (x right, y up) to canvas pixels (origin top-left,
/// x right, y down). `position` is the world point at the canvas centre; `orthographicSize` is
/// half the visible height in world units, so it is the zoom: smaller shows less, larger.
struct Camera2D {
    Vector2 position{0, 0};
    /// Half the view height, world units (> 0). The default shows 7.2 units top to bottom.
    float orthographicSize = 3.6f;

    /// Canvas pixels per world unit.
    float PixelsPerUnit() const { return (kCanvasHeight / 2) / orthographicSize; }
    /// Half the visible width and height, world units.
    Vector2 HalfExtents() const {
        return {orthographicSize * kCanvasWidth / kCanvasHeight, orthographicSize};
    }
    Vector2 WorldToCanvas(Vector2 world) const {
        const float ppu = PixelsPerUnit();
        return {kCanvasWidth / 2 + (world.x - position.x) * ppu,
                kCanvasHeight / 2 - (world.y - position.y) * ppu};
    }
    Vector2 CanvasToWorld(Vector2 canvas) const {
        const float ppu = PixelsPerUnit();
        return {position.x + (canvas.x - kCanvasWidth / 2) / ppu,
                position.y - (canvas.y - kCanvasHeight / 2) / ppu};
    }
    /// The canvas rectangle covered by a world rectangle (`world.x`, `world.y` its bottom-left).
    RectF WorldToCanvas(const RectF& world) const {
        const Vector2 topLeft = WorldToCanvas(Vector2{world.x, world.yMax()});
        const float ppu = PixelsPerUnit();
        return {topLeft.x, topLeft.y, world.width * ppu, world.height * ppu};
    }
};

}  // namespace engine
