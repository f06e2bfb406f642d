#pragma once

// Small builders of the fight screen's widgets, shared by the parts of the fight scene builder:
// a rect-anchored object, a text label and a clickable rounded button.

#include <functional>

#include "engine/core/Vector2.h"
#include "engine/ui/UiColour.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game {

/// A widget under `parent`: anchored at `anchor` (0..1 of the parent), `size` canvas pixels.
engine::GameObject& Widget(engine::Scene& s, engine::GameObject& parent, const char* name,
                           engine::Vector2 anchor, engine::Vector2 size);

/// A text label of `fontSize` canvas pixels in a widget of `size`.
engine::Text& Label(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, const char* text, float fontSize, engine::UiColour colour = {});

/// An image of `sprite` in `colour` on `o`; `catchesPointer` makes it a target of presses.
engine::Image& Panel(engine::GameObject& o, const char* sprite, engine::UiColour colour, bool catchesPointer);

/// A rounded button of 460 x 96 canvas pixels with a white caption, calling `click` when pressed.
void AddButton(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
               const char* caption, engine::UiColour colour, std::function<void()> click);

}  // namespace game
