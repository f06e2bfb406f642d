#pragma once

#include "scene/screens/ScreenContext.h"

namespace game {

/// Fills `context.ui->howToPlayUI`: the keys (keyboard and gamepad) and the worn weapon's
/// combos; and adds to the fight screen the basic-keys hint of a new player's first fight.
void BuildHowToPlayScreen(ScreenContext& context);

}  // namespace game
