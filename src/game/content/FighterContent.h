#pragma once

// The fighters' shipped content and the names that tie it together: every skeleton file (the
// player's and each enemy look's), the skins the weapon skins dress them in, and every state
// machine, whose triggers the fight sets and whose states must play an animation of every
// skeleton that wears the weapon.

#include <string>
#include <vector>

#include "game/core/GameConfig.h"
#include "game/core/LevelInfor.h"

namespace game {

struct ContentCheck;

/// Checks the skeletons and state machines `config` names and the rest of their folders.
/// `levels` are the level files read soundly: they say which weapon skins each enemy look
/// carries. Appends to `check`; what was read stays in the skeleton and state machine caches.
void CheckFighterContent(const GameConfig& config, const std::vector<LevelInfor>& levels,
                         ContentCheck& check);

}  // namespace game
