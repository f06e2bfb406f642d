#pragma once

#include <string_view>

#include "engine/ui/CanvasRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiColour.h"

namespace engine {

class GameObject;

/// Where `UiRenderer` sends the widgets' drawing, in canvas pixels (1920x1080, origin top-left,
/// y down), in order back to front. The front-end's renderer adapts it; tests and benchmarks
/// record it.
class UiDrawTarget {
  public:
    virtual ~UiDrawTarget() = default;
    /// A shape (`sprite`: a built-in name of `Image` or a vector shape/icon name) laid over
    /// `rect`, of which only `visible` is drawn (the part a fill amount leaves; `rect` itself
    /// when full).
    virtual void DrawImage(const CanvasRect& rect, const CanvasRect& visible, std::string_view sprite,
                           const UiColour& colour) = 0;
    /// One line of text in `rect`, vertically centred; `fontSize` in canvas pixels.
    virtual void DrawText(const CanvasRect& rect, std::string_view text, float fontSize,
                          const UiColour& colour, Text::Alignment alignment) = 0;
    /// Drawing up to the matching PopClip is clipped to `rect`, inside any clip already pushed.
    virtual void PushClip(const CanvasRect& rect) = 0;
    virtual void PopClip() = 0;
    /// Called for every active object after its own images and texts, before its children (at
    /// its place in the order): where a front-end draws what a widget stands in for, such as a
    /// fighter on its stage. `rect` is the object's layout.
    virtual void AfterWidget(const GameObject&, const CanvasRect&) {}
};

}  // namespace engine
