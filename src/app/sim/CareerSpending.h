#pragma once

#include <string>

namespace game {
class GameManager;
}

namespace app {

/// How the simulated career spends its coins after each match, through the shop's own
/// operations, slot by slot (weapon, armor, helmet, boot, ring): a piece of a higher tier (a higher
/// level-10 worth) is bought as soon as one is unlocked and affordable, otherwise the best tier
/// owned is raised a level, and the piece that adds the most right now is worn.
class CareerSpending {
  public:
    /// Spends what `progress` holds until nothing more helps; returns how many operations it made.
    static int Spend(game::GameManager& progress);
    /// The worn gear, one short word per slot: "W Sabre 3, A Leather Vest 2, H -, B -, R -".
    static std::string Gear(game::GameManager& progress);
};

}  // namespace app
