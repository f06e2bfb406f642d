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

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
};

}  // namespace engine
