/*
 * Builds a campaign or survival opponent from its level file. Config refuses a bad mode, file or
 * plan before changing anything, then books the coins, dresses the opponent, informs its behaviour
 * and calls SetUpData for stats and health bar.
 */
#include "game/combat/Enemy.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/combat/OpponentSetup.h"
#include "game/core/LevelFiles.h"

namespace game {

void Enemy::Awake() {
    Entity::Awake();
    ai = gameObject().GetComponent<IOpponentBehaviour>();
}

bool Enemy::Config(int32_t levelIndex, GameMode mode) {
    if (mode != GameMode::Campaign && mode != GameMode::Survival) {
        engine::Log::Error("Enemy.Config: mode " + std::to_string(static_cast<int32_t>(mode)) +
                           " is not Campaign or Survival; the opponent is not built");
        return false;
    }
    const GameConfig* config = FightConfig("Enemy.Config");
    const auto path = LevelResourcePath(mode, levelIndex);
    if (config == nullptr || !path) return false;
    const LevelLoad load = LevelFiles::Load(*path);
    if (!load.Ok()) return false;
    // A copy, so that the skin can be replaced before planning, which then derives look and stats
    // from the replacement.
    LevelInfor level = *load.level;
    if (!weaponSkinInstead.empty()) level.skinName = weaponSkinInstead;
    const auto plan = PlanOpponent(level, *config, weaponData, *path);
    if (!plan) return false;

    // Prizes of 50 and then 70 leave 70 in Campaign, but add 120 to the total in Survival. The
    // counter is not reset here, so a survival run has to begin with it cleared.
    if (int32_t* coins = FightServices::ins.coinGetInLevel) {
        // A campaign level pays its own prize; a survival run pays the sum over its opponents.
        *coins = mode == GameMode::Campaign ? level.coinPrize : *coins + level.coinPrize;
    }
    data = DressOpponent(*this, *plan, *config, families, ai, *path);
    if (ai != nullptr) ai->ChangeLevel(mode, levelIndex);
    SetUpData();
    return true;
}

void Enemy::SetUpData() {
    SetUpOpponentStats(*this, data);
    if (FightServices::ins.SetDefaultEnemyHealthBar) FightServices::ins.SetDefaultEnemyHealthBar();
}

}  // namespace game
