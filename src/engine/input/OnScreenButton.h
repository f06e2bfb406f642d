#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Colour.h"

namespace engine {

class Renderer;

/// A round button drawn on the canvas: a press inside it holds it until the pointer is released,
/// wherever the pointer has moved by then. Canvas pixels.
class OnScreenButton {
  public:
    std::string label;
    Vector2 centre;
    float radius = 95;
    Rgba colour = Hex(0xd9534f);

    /// A press at `p`: true when it lands on the button (which is then held).
    bool Press(Vector2 p);
    void Release() { held_ = false; }
    bool held() const { return held_; }
    /// Disc and label, in canvas space.
    void Draw(Renderer& renderer) const;

  private:
    bool held_ = false;
};

}  // namespace engine
