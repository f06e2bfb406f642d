#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A line of text drawn inside the widget's rect, vertically centred and aligned left, centred
/// or right. Texts do not catch the pointer unless asked (`raycastTarget` starts false).
class Text : public Graphic {
  public:
    enum class Alignment { Left, Centre, Right };

    Text() { raycastTarget = false; }

    std::string text;
    /// Font size in canvas pixels.
    float fontSize = 36;
    Alignment alignment = Alignment::Centre;
    /// A rim of `outlineWidth` canvas pixels in `outlineColour` around every letter (0: none), so
    /// the text reads on any background; the rim fades with the text.
    float outlineWidth = 0;
    UiColour outlineColour{0.08f, 0.07f, 0.1f, 1};

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
    unsigned FramePasses() const override { return FramePassesOf<Text>(*this); }
    unsigned ContactCallbacks() const override { return ContactCallbacksOf<Text>(*this); }
};

}  // namespace engine
