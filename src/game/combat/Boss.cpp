/*
 * Builds a boss from its level file, starts it at a chosen share of its health and stops the arena
 * hazard at its death. Config makes the checks that can refuse a level before it writes anything,
 * then dresses the boss, informs the behaviour and environment, and finishes with SetUpData.
 */
#include "game/combat/Boss.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/combat/OpponentSetup.h"
#include "game/core/LevelFiles.h"

namespace game {

void Boss::Awake() {
    Entity::Awake();
    ai = gameObject().GetComponent<IOpponentBehaviour>();
}

bool Boss::Config(int32_t levelIndex, bool /*isNext*/, float startPercent) {
    const GameConfig* config = FightConfig("Boss.Config");
    const auto path = LevelResourcePath(GameMode::BossMode, levelIndex);
    if (config == nullptr || !path) return false;
    const LevelLoad load = LevelFiles::Load(*path);
    if (!load.Ok()) return false;
    const auto plan = PlanOpponent(*load.level, *config, weaponData, *path);
    if (!plan) return false;

    if (int32_t* prize = FightServices::ins.coinPrize) *prize = load.level->coinPrize;
    // Clamping would let NaN through, so a non-finite share becomes full health first.
    percent = std::isfinite(startPercent) ? std::clamp(startPercent, 0.f, 1.f) : 1.f;
    data = DressOpponent(*this, *plan, *config, families, ai, *path);
    if (ai != nullptr) ai->ChangeLevel(GameMode::BossMode, levelIndex);
    if (FightServices::ins.SetEnvironment)
        FightServices::ins.SetEnvironment(load.level->environment, load.level->enviLevel);
    SetUpData();
    return true;
}

void Boss::SetUpData() {
    SetUpOpponentStats(*this, data);
    // Has to follow the common set-up, which fills the health: a maximum of 200 at 0.4 starts at
    // 80.
    curHealth = maxHealth * percent;
    healthInfor.curHealth = curHealth;
    if (FightServices::ins.SetDefaultBossHealthBar) FightServices::ins.SetDefaultBossHealthBar(percent);
}

void Boss::Dead() {
    Entity::Dead();
    if (FightServices::ins.StopEnvironment) FightServices::ins.StopEnvironment();
}

}  // namespace game
