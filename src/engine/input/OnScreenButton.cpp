/*
 * Sets the held flag by a distance test and draws the disc smaller and shaded while held.
 */
#include "engine/input/OnScreenButton.h"

#include "engine/render/Renderer.h"

namespace engine {

bool OnScreenButton::Press(Vector2 p) {
    // A miss also clears an earlier hold; the edge itself counts as inside.
    held_ = Vector2::Distance(p, centre) <= radius;
    return held_;
}

void OnScreenButton::Draw(Renderer& renderer) const {
    const Rgba fill = held_ ? Shaded(colour, 1.25f) : Rgba{colour.r, colour.g, colour.b, 200};
    renderer.FillCircle(centre, held_ ? radius * 0.94f : radius, fill, Stroke{6, kOutlineColour});
    renderer.DrawText(label, centre, radius * 0.38f, Hex(0xffffff), TextAlign::Centre);
}

}  // namespace engine
