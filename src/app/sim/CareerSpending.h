#pragma once

#include <string>

namespace game {
class GameManager;
}

namespace app {

/// How the simulated career spends its coins after each match, through the shop's own
/// operations: per slot, the piece that adds the most is worn, bought when it is the best one
/// affordable, unless raising the worn piece's level gives as much for fewer coins. Weapon first,
/// then armor, helmet, boot and ring.
class CareerSpending {
  public:
    /// Spends what `progress` holds until nothing more helps; returns how many operations it made.
    static int Spend(game::GameManager& progress);
    /// The worn gear, one short word per slot: "W Sabre 3, A Leather Vest 2, H -, B -, R -".
    static std::string Gear(game::GameManager& progress);
};

}  // namespace app
