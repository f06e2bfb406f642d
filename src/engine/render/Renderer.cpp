/*
 * Records shapes, texts and clips into list_ in canvas pixels. Points come in world units after
 * UseWorld and in canvas pixels after UseCanvas or BeginFrame; shapes are tessellated in those
 * units and converted only as AddVertices stores them. A geometry call notes the current index
 * count, appends vertices and indices, and lets AddCommand close the range. BeginFrame has to come
 * first in a frame, since it empties the list, the camera and the clip stack. The scratch buffers
 * are shared between calls, so their contents last only until the next shape.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Tessellator.h"

namespace engine {

namespace {

bool Finite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

void Renderer::BeginFrame(Rgba background) {
    list_.Clear(background);
    world_.reset();
    // A clip left open in the last frame is dropped here, so it cannot narrow this one.
    clips_.clear();
}

void Renderer::UseCanvas() {
    world_.reset();
}

void Renderer::UseWorld(const Camera2D& camera) {
    // This is a copy: a camera moved afterwards needs another UseWorld to take effect.
    world_ = camera;
}

Vector2 Renderer::ToCanvas(Vector2 p) const {
    return world_ ? world_->WorldToCanvas(p) : p;
}

float Renderer::ToCanvasLength(float length) const {
    return world_ ? length * world_->PixelsPerUnit() : length;
}

RectF Renderer::ToCanvas(const RectF& rect) const {
    return world_ ? world_->WorldToCanvas(rect) : rect;
}

bool Renderer::AddVertices(std::span<const Vector2> points, Rgba colour) {
    // The whole shape is checked before its first vertex is stored, so a refused one leaves no
    // partial vertices behind.
    if (!std::all_of(points.begin(), points.end(), Finite)) {
        ++list_.rejected_;
        // BeginFrame does not clear this flag, so a bad shape drawn again each frame logs once.
        if (!warnedRejected_) {
            Log::Warning(
                "renderer: a shape with a non-finite coordinate was not drawn (further ones counted only)");
            warnedRejected_ = true;
        }
        commandOpaque_ = true;
        return false;
    }
    // Combined with the earlier value because one DrawShape command gathers several parts: a
    // translucent part followed by a solid one still needs blending.
    commandOpaque_ = commandOpaque_ && colour.a == 255;
    for (Vector2 p : points) {
        const Vector2 c = ToCanvas(p);
        list_.vertices_.push_back({c.x, c.y, colour});
    }
    return true;
}

void Renderer::AddCommand(DrawKind kind, Rgba colour, int firstIndex) {
    DrawCommand command;
    command.kind = kind;
    command.colour = colour;
    command.firstIndex = firstIndex;
    // Takes in everything appended since firstIndex, so no other shape's indices may come between.
    // A square whose two triangles start at index 12 gets firstIndex 12 and indexCount 6.
    command.indexCount = static_cast<int>(list_.indices_.size()) - firstIndex;
    command.opaque = commandOpaque_;
    commandOpaque_ = true;
    list_.commands_.push_back(command);
}

void Renderer::AddFill(DrawKind kind, std::span<const Vector2> points, Rgba fill,
                       std::optional<Stroke> outline) {
    // Both are read before anything is appended: base is the number the first corner will get.
    const int base = static_cast<int>(list_.vertices_.size());
    const int firstIndex = static_cast<int>(list_.indices_.size());
    if (!AddVertices(points, fill)) return;
    Tessellator::Fill(points, base, list_.indices_);
    AddCommand(kind, fill, firstIndex);
    // The outline is a second command after the fill, so it is painted on top and counted as an
    // Outline.
    if (outline) AddStroke(points, *outline, true);
}

void Renderer::AddStroke(std::span<const Vector2> points, Stroke stroke, bool closed) {
    if (!std::isfinite(stroke.width) || stroke.width <= 0) return;
    strokeScratch_.clear();
    const int firstIndex = static_cast<int>(list_.indices_.size());
    Tessellator::Stroke(points, stroke.width, closed, static_cast<int>(list_.vertices_.size()),
                        strokeScratch_, list_.indices_);
    if (!AddVertices(strokeScratch_, stroke.colour)) {
        // Stroke has already appended indices for the vertices just refused. Left in place, they
        // would point past the end or at the next shape's corners.
        list_.indices_.resize(static_cast<size_t>(firstIndex));
        return;
    }
    AddCommand(DrawKind::Outline, stroke.colour, firstIndex);
}

void Renderer::FillPolygon(std::span<const Vector2> points, Rgba fill, std::optional<Stroke> outline) {
    AddFill(DrawKind::Polygon, points, fill, outline);
}

void Renderer::FillTriangles(std::span<const Vector2> points, std::span<const int> indices, Rgba fill) {
    const int base = static_cast<int>(list_.vertices_.size());
    const int firstIndex = static_cast<int>(list_.indices_.size());
    const int count = static_cast<int>(points.size());
    const bool inRange =
        std::all_of(indices.begin(), indices.end(), [count](int i) { return i >= 0 && i < count; });
    // Tested before AddVertices, so a refused call leaves the vertex and index arrays untouched.
    if (!inRange || indices.size() % 3 != 0) {
        Log::Warning(
            "renderer: triangles with an index outside their corners (or not in threes) were not drawn");
        ++list_.rejected_;
        return;
    }
    if (!AddVertices(points, fill)) return;
    // The caller counts from its own first corner: with 40 vertices already stored, index 2
    // becomes 42.
    for (int i : indices) list_.indices_.push_back(base + i);
    AddCommand(DrawKind::Triangles, fill, firstIndex);
}

void Renderer::StrokePolygon(std::span<const Vector2> points, Stroke stroke, bool closed) {
    AddStroke(points, stroke, closed);
}

int Renderer::CircleSegments(float canvasRadius) {
    // One side for every 4 canvas pixels of radius, within limits: radius 20 gives 5, raised to
    // 12; 150 gives 37; 400 gives 100, cut to 64.
    return std::clamp(static_cast<int>(canvasRadius / 4), 12, 64);
}

void Renderer::FillCircle(Vector2 centre, float radius, Rgba fill, std::optional<Stroke> outline) {
    if (!std::isfinite(radius) || radius <= 0) {
        ++list_.rejected_;
        return;
    }
    scratch_.clear();
    // The side count follows the size on the canvas, so zooming in adds sides: a world radius of 1
    // at the default zoom is 150 pixels, hence 37.
    Tessellator::Circle(centre, radius, CircleSegments(ToCanvasLength(radius)), scratch_);
    AddFill(DrawKind::Circle, scratch_, fill, outline);
}

void Renderer::FillRect(const RectF& rect, Rgba fill, std::optional<Stroke> outline) {
    const Vector2 corners[] = {
        {rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    const size_t at = list_.commands_.size();
    AddFill(DrawKind::Rect, corners, fill, outline);
    // AddFill records the fill before its outline, so the entry at `at` is the Rect command
    // itself. If the shape was refused, nothing was added and there is no entry to set.
    if (at < list_.commands_.size()) list_.commands_[at].rect = ToCanvas(rect);
}

void Renderer::DrawShape(const VectorShape& shape, const RectF& destination, Rgba tint) {
    const int firstIndex = static_cast<int>(list_.indices_.size());
    // All parts share one command and one index range, each fill followed by its outline, so a
    // later part covers the outlines of earlier ones. A part whose points are refused is skipped
    // and the rest still drawn.
    for (const VectorShape::Part& part : shape.parts) {
        scratch_.clear();
        for (Vector2 p : part.points) {
            // The unit box runs down the page; in the world y runs up, so flip to stay upright.
            const float v = world_ ? 1 - p.y : p.y;
            scratch_.push_back(
                {destination.x + p.x * destination.width, destination.y + v * destination.height});
        }
        const int base = static_cast<int>(list_.vertices_.size());
        if (!AddVertices(scratch_, Tinted(part.fill, tint))) continue;
        Tessellator::Fill(scratch_, base, list_.indices_);
        // The outline width is in the current units and does not grow with `destination`, unlike
        // the points.
        if (part.outline && part.outlineWidth > 0) {
            strokeScratch_.clear();
            Tessellator::Stroke(scratch_, part.outlineWidth, true, static_cast<int>(list_.vertices_.size()),
                                strokeScratch_, list_.indices_);
            AddVertices(strokeScratch_, Tinted(*part.outline, tint));
        }
    }
    AddCommand(DrawKind::Shape, tint, firstIndex);
}

void Renderer::DrawText(std::string_view text, const RectF& box, float fontSize, Rgba colour,
                        TextAlign align) {
    if (!Finite({box.x, box.y}) || !Finite({box.width, box.height}) || !std::isfinite(fontSize) ||
        fontSize <= 0) {
        ++list_.rejected_;
        return;
    }
    // The font size is converted along with the box, so text drawn in the world zooms with the
    // camera.
    list_.texts_.push_back({std::string(text), ToCanvas(box), ToCanvasLength(fontSize), colour, align});
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.colour = colour;
    command.text = static_cast<int>(list_.texts_.size()) - 1;
    list_.commands_.push_back(command);
}

void Renderer::DrawText(std::string_view text, Vector2 anchor, float fontSize, Rgba colour, TextAlign align) {
    DrawText(text, RectF{anchor.x, anchor.y, 0, 0}, fontSize, colour, align);
}

void Renderer::PushClip(const RectF& rect) {
    // Stored in canvas pixels, so switching the camera while the clip is open does not move it.
    RectF clip = ToCanvas(rect);
    if (!clips_.empty()) clip = RectF::Intersect(clip, clips_.back());
    clips_.push_back(clip);
    DrawCommand command;
    command.kind = DrawKind::PushClip;
    command.rect = clip;
    list_.commands_.push_back(command);
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log::Warning("renderer: PopClip without a matching PushClip ignored");
        return;
    }
    clips_.pop_back();
    DrawCommand command;
    command.kind = DrawKind::PopClip;
    // Carries the clip that applies again, the enclosing one or the whole canvas, so a reader of
    // the list needs no stack of its own.
    command.rect = clips_.empty() ? RectF{0, 0, kCanvasWidth, kCanvasHeight} : clips_.back();
    list_.commands_.push_back(command);
}

}  // namespace engine
