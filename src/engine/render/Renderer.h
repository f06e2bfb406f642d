#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/VectorShape.h"

namespace engine {

/// An outline along a shape's edges: `width` in the units of the current space (world units in
/// world space, canvas pixels in canvas space), centred on the edge.
struct Stroke {
    float width = 0;
    Rgba colour = kOutlineColour;
};

/// What the game draws through, every frame, back to front. Coordinates are in the current
/// space: canvas pixels (1920x1080, origin top-left, y down; the default) or world units through
/// a `Camera2D` (y up). Everything is recorded into a `DrawList` of canvas-pixel triangles,
/// texts and clips, which the desktop front-end plays with SDL and tests inspect directly: this
/// class is also the headless recording renderer. Drawing never changes game state.
class Renderer {
  public:
    /// Starts a frame: empties the list, fills with `background`, canvas space, no clip.
    void BeginFrame(Rgba background);
    /// Following calls take canvas pixels.
    void UseCanvas();
    /// Following calls take world units seen through `camera` (copied).
    void UseWorld(const Camera2D& camera);
    bool inWorld() const { return world_.has_value(); }

    /// A filled simple polygon (any winding; concave is fine), optionally outlined.
    void FillPolygon(std::span<const Vector2> points, Rgba fill, std::optional<Stroke> outline = {});
    /// Explicit triangles: each three `indices` name corners of `points`.
    void FillTriangles(std::span<const Vector2> points, std::span<const int> indices, Rgba fill);
    /// An outline alone, around a polygon (`closed`) or along a polyline.
    void StrokePolygon(std::span<const Vector2> points, Stroke stroke, bool closed = true);
    /// A filled circle, `radius` in the current space's units, optionally outlined.
    void FillCircle(Vector2 centre, float radius, Rgba fill, std::optional<Stroke> outline = {});
    /// A filled axis-aligned rectangle (`rect.x`, `rect.y` its smallest corner), optionally outlined.
    void FillRect(const RectF& rect, Rgba fill, std::optional<Stroke> outline = {});
    /// A vector picture stretched over `destination`, every colour multiplied by `tint`.
    void DrawShape(const VectorShape& shape, const RectF& destination, Rgba tint = Hex(0xffffff));
    /// One line of text, vertically centred in `box` and aligned in it; `fontSize` in the
    /// current space's units (a world-space size follows the camera's zoom).
    void DrawText(std::string_view text, const RectF& box, float fontSize, Rgba colour,
                  TextAlign align = TextAlign::Left);
    /// One line of text whose vertical centre passes through `anchor`, which is its left end,
    /// centre or right end by `align`.
    void DrawText(std::string_view text, Vector2 anchor, float fontSize, Rgba colour,
                  TextAlign align = TextAlign::Centre);
    /// Drawing up to the matching PopClip shows only inside `rect`, within any clip around it.
    void PushClip(const RectF& rect);
    /// Ends the innermost clip; an unmatched call is ignored with a log line.
    void PopClip();

    /// A point of the current space in canvas pixels.
    Vector2 ToCanvas(Vector2 p) const;
    /// A length of the current space in canvas pixels.
    float ToCanvasLength(float length) const;
    /// A rectangle of the current space in canvas pixels.
    RectF ToCanvas(const RectF& rect) const;

    /// The frame recorded since BeginFrame.
    const DrawList& drawList() const { return list_; }

  private:
    /// Corners of a circle of canvas radius `radius`: enough to look round at that size.
    static int CircleSegments(float canvasRadius);
    /// Appends `points` (current space) as vertices; false, counting a rejection, if any is not finite.
    bool AddVertices(std::span<const Vector2> points, Rgba colour);
    void AddCommand(DrawKind kind, Rgba colour, int firstIndex);
    void AddFill(DrawKind kind, std::span<const Vector2> points, Rgba fill, std::optional<Stroke> outline);
    void AddStroke(std::span<const Vector2> points, Stroke stroke, bool closed);

    DrawList list_;
    std::optional<Camera2D> world_;
    std::vector<RectF> clips_;
    std::vector<Vector2> scratch_;
    std::vector<Vector2> strokeScratch_;
    bool commandOpaque_ = true;  // every vertex since the last command is opaque
    bool warnedRejected_ = false;
};

}  // namespace engine
