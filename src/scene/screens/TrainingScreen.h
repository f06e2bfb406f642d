#pragma once

#include "scene/screens/ScreenContext.h"

namespace game {

/// The training room: its page (a root of its own under the menu canvas, opened by the home
/// page's TRAINING button; Esc and BACK close it) and the panels it shows over the fight screen
/// during a training fight.
void BuildTrainingScreen(ScreenContext& context);

}  // namespace game
