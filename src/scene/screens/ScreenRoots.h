#pragma once

// Builds the menu canvas of the one game scene: the `UIManager` and one empty root per screen
// (home page with its centre and mode choice, character, inventory, shop, campaign stages, boss
// list, daily quest, free reward, settings, survival; over them the how-to-play panel, the quit
// dialog and the start-up loading page), each stretched over the canvas and switched off; and
// the `FocusNavigator` with every root's back step. Each screen's own builder then fills its root.

#include "scene/screens/ScreenContext.h"

namespace game {

/// Draw order of the menu canvas: over the fight screen (10), under the fight's overlays.
inline constexpr int kMenuCanvasOrder = 20;

/// Makes the menu canvas, the `UIManager`, its screen roots and the focus navigator into
/// `context.scene`, filling `context.canvas`, `context.ui` and `context.navigator`;
/// `context.fight` must be built (its `onPlayUi` is the in-fight root).
void BuildScreenRoots(ScreenContext& context);

}  // namespace game
