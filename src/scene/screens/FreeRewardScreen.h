#pragma once

// Fills the free-reward panel's root: five reward cards (number, reward, wait or countdown, the
// button that plays a rewarded video) and the close button, with the panel's component.

#include "scene/screens/ScreenContext.h"

namespace game {

/// Lays out `context.ui->freeRewardUI` from `context.quests`; call once, after the screen roots.
void BuildFreeRewardScreen(ScreenContext& context);

}  // namespace game
