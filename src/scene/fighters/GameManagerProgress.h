#pragma once

// The saved progress as the player's set-up reads it, over the progress store `GameManager`.

#include "game/combat/FightServices.h"

namespace game {

class GameManager;

class GameManagerProgress final : public PlayerProgress {
  public:
    /// Reads `manager`, which must outlive this and have its `config` and `itemData` set.
    explicit GameManagerProgress(GameManager& manager) : manager_(&manager) {}

    const GameConfig& config() const override;
    int32_t GetSkinIndex() const override;
    int32_t GetWeaponIndex() const override;
    int32_t GetArmorIndex() const override;
    int32_t GetHelmetIndex() const override;
    int32_t GetRingIndex() const override;
    int32_t GetBootIndex() const override;
    /// The owned item's entry in the catalogue at index `upgradeCount - 1` of each upgrade list
    /// (0 for a list too short); nothing when no owned item or catalogue entry matches.
    std::optional<WornItemStats> ItemStats(int32_t id) const override;

  private:
    GameManager* manager_;
};

}  // namespace game
