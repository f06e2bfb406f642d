#pragma once

// Small builders the selection screens share: a full-screen backdrop with a title, a framed
// pressable card, a small square button and a back button to the home page.

#include <functional>

#include "engine/core/Vector2.h"
#include "engine/ui/UiColour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace game {

/// The menus' palette.
struct MenuPalette {
    static constexpr engine::UiColour kBackdrop{0.09f, 0.08f, 0.13f, 1};
    static constexpr engine::UiColour kRim{0.05f, 0.04f, 0.08f, 1};
    static constexpr engine::UiColour kCard{0.2f, 0.19f, 0.28f, 1};
    static constexpr engine::UiColour kAccent{0.2f, 0.55f, 0.3f, 1};
    static constexpr engine::UiColour kBack{0.35f, 0.33f, 0.45f, 1};
    static constexpr engine::UiColour kGold{1, 0.84f, 0.25f, 1};
};

/// A panel stretched over `parent` in the backdrop colour, titled at its top.
engine::GameObject& Backdrop(engine::Scene& s, engine::GameObject& parent, const char* name,
                             const char* title);

/// A pressable card of `size` at `anchor`: a dark rim around a `fill` face; returns its face image,
/// whose object holds the button.
engine::Image& Card(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::UiColour fill);

/// A square button of `side` canvas pixels with a short caption ("<", ">").
engine::Button& SquareButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                             engine::Vector2 anchor, float side, const char* caption);

/// The "BACK" button of a selection screen, calling `back`.
void BackButton(engine::Scene& s, engine::GameObject& parent, std::function<void()> back);

/// The button of the widget `name` under `parent` (null when absent).
engine::Button* ButtonUnder(engine::GameObject& parent, const char* name);

}  // namespace game
