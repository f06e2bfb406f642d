#pragma once

// The pressed and focused looks every button of every screen shares, drawn over the widgets: a
// pressed button darkens, the focused one wears a gold ring.

namespace engine {
class Button;
class Renderer;
}  // namespace engine

namespace game {
class FocusNavigator;
}

namespace app {

/// Draws the focus ring of `navigator` (when it shows) and darkens `pressed` (null for none), in
/// canvas space.
void DrawButtonStates(engine::Renderer& renderer, const game::FocusNavigator* navigator,
                      const engine::Button* pressed);

}  // namespace app
