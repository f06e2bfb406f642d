#pragma once

// A fight as the screens ask for it and as a replay starts it: the mode, the level or boss, the
// health a continued boss comes back with, and in training what the dummy does.

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/Enums.h"
#include "game/modes/DummyBehaviour.h"

namespace game {

struct FightRequest {
    GameMode mode = GameMode::Campaign;
    int32_t index = 0;  ///< campaign level or boss (0-based); 0 for a survival run
    /// A boss fight: the fraction of its health the boss starts with (below 1 when the player
    /// continues a lost fight).
    float bossStartHealth = 1;
    /// A training fight (`mode` Campaign) against the opponent of campaign level `index`, acting so.
    std::optional<DummyBehaviour> training;

    static FightRequest Campaign(int32_t level) { return Make(GameMode::Campaign, level, 1, std::nullopt); }
    static FightRequest Survival() { return Make(GameMode::Survival, 0, 1, std::nullopt); }
    static FightRequest Boss(int32_t boss, float startHealth = 1) {
        return Make(GameMode::BossMode, boss, startHealth, std::nullopt);
    }
    static FightRequest Training(int32_t level, DummyBehaviour behaviour) {
        return Make(GameMode::Campaign, level, 1, behaviour);
    }
    /// The fight of `mode` at `index` (campaign, survival or boss; not training).
    static FightRequest Of(GameMode mode, int32_t index) {
        return mode == GameMode::BossMode ? Boss(index)
                                          : (mode == GameMode::Survival ? Survival() : Campaign(index));
    }

  private:
    static FightRequest Make(GameMode mode, int32_t index, float startHealth,
                             std::optional<DummyBehaviour> dummy) {
        FightRequest request;
        request.mode = mode;
        request.index = index;
        request.bossStartHealth = startHealth;
        request.training = dummy;
        return request;
    }
};

/// How logs and the replay check name the fight, levels and bosses 0-based as on the command line
/// ("campaign level 4", "boss 2 from 45% health", "training against level 7's opponent: RANDOM MOVES").
std::string FightTitle(const FightRequest& fight);

}  // namespace game
