#pragma once

// A player made of base stats alone: a weapon skin (the first unless chosen), no equipment. What the headless
// simulator, benchmarks and tests set a fight's player up from when no saved progress is wanted.

#include <optional>

#include "game/combat/FightServices.h"

namespace game {

class BaseStatsProgress : public PlayerProgress {
  public:
    /// The configuration the player reads; its `basePlayerData` are the player's stats.
    GameConfig gameConfig;
    /// The worn weapon skin, a position in `gameConfig.skinData.weaponDatas`.
    int32_t skinIndex = 0;

    const GameConfig& config() const override { return gameConfig; }
    int32_t GetSkinIndex() const override { return skinIndex; }
    int32_t GetWeaponIndex() const override { return -1; }
    int32_t GetArmorIndex() const override { return -1; }
    int32_t GetHelmetIndex() const override { return -1; }
    int32_t GetRingIndex() const override { return -1; }
    int32_t GetBootIndex() const override { return -1; }
    std::optional<WornItemStats> ItemStats(int32_t) const override { return std::nullopt; }
};

}  // namespace game
