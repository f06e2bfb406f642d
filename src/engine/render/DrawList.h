#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RectF.h"
#include "engine/render/Colour.h"

namespace engine {

/// One corner of a filled triangle, in canvas pixels. The layout (two floats, then four bytes)
/// is what the front-end hands to the GPU without conversion.
struct DrawVertex {
    float x = 0;
    float y = 0;
    Rgba colour;
};

enum class TextAlign { Left, Centre, Right };

/// What a command came from; the geometry kinds are all plain triangles once recorded.
enum class DrawKind : std::uint8_t {
    Polygon,
    Triangles,
    Outline,
    Circle,
    Rect,
    Shape,
    Text,
    PushClip,
    PopClip
};

/// One drawing request, in the order given (back to front).
struct DrawCommand {
    DrawKind kind = DrawKind::Polygon;
    Rgba colour;
    /// Geometry kinds: every corner is fully opaque (a backend may skip blending).
    bool opaque = true;
    /// Geometry kinds: the command's triangles are indices [firstIndex, firstIndex + indexCount).
    int firstIndex = 0;
    int indexCount = 0;
    /// Text: its entry in `DrawList::texts()`.
    int text = -1;
    /// Rect: the rectangle in canvas pixels (a backend may fill it directly instead of its
    /// triangles). PushClip and PopClip: the clip from here on, in canvas pixels, already
    /// narrowed by the clips around it.
    RectF rect;
};

/// A line of text placed in a canvas box: vertically centred in it and aligned to its left edge,
/// centre or right edge. A zero-size box is a point to align to.
struct TextCommand {
    std::string text;
    RectF box;
    /// Canvas pixels (the line height the font is opened at).
    float fontSize = 0;
    Rgba colour;
    TextAlign align = TextAlign::Left;
};

/// A frame's drawing in canvas pixels, back to front: triangles (shared vertex and index
/// arrays), texts and clip changes. The renderer writes it; a front-end or a test reads it.
class DrawList {
  public:
    /// Empties the list for a new frame filled with `background`.
    void Clear(Rgba background);

    Rgba background() const { return background_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<TextCommand>& texts() const { return texts_; }
    /// Commands of one kind recorded this frame.
    int Count(DrawKind kind) const;
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    /// Shapes refused this frame for a non-finite coordinate or size.
    int rejected() const { return rejected_; }

  private:
    friend class Renderer;

    Rgba background_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<TextCommand> texts_;
    int rejected_ = 0;
};

}  // namespace engine
