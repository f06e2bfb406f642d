#pragma once

#include <string>

namespace game {
struct FightScene;
}

namespace app {

/// The opponent's name plate over its health bar: "RIVAL  LV 3", "RIVAL  #2", the boss's name as
/// the boss list shows it (or "BOSS 4" without one) or, in training, "DUMMY  LV 3".
std::string RivalName(const game::FightScene& fight);

}  // namespace app
