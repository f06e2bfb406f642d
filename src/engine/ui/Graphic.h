#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiColour.h"

namespace engine {

/// What `Image` and `Text` share: a colour, and whether the widget catches the pointer. A graphic
/// is drawn, and hit, only while it is enabled and its object is active in the hierarchy.
class Graphic : public Component {
  public:
    /// A graphic that is a raycast target takes pointer events for its object (and passes them
    /// up to the nearest handler, such as a `Button`); one that is not lets them through.
    bool raycastTarget = true;

    const UiColour& colour() const { return colour_; }
    /// Sets the colour; each channel is clamped to 0..1 (non-finite channels are refused with a log line).
    void SetColour(UiColour colour);
    /// Sets only the opacity, 0..1.
    void SetAlpha(float alpha);

    /// The component as a graphic, or null: what `dynamic_cast` says, remembered per dynamic
    /// type, since clips fading a label ask it of every component of their targets each frame.
    static Graphic* Of(Component& component);

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

  private:
    UiColour colour_;
};

}  // namespace engine
