#pragma once

#include "game/combat/FightServices.h"
#include "game/equipment/ItemData.h"
#include "game/progress/GameManager.h"

namespace game {

/// The saved progress the player's set-up reads, taken from the progress store: worn skin and
/// equipment ids, and each owned piece's stats at its level from the item catalogue.
class GameManagerProgress : public PlayerProgress {
  public:
    /// Reads `manager` (and its catalogue) at every call; both must outlive this object.
    explicit GameManagerProgress(GameManager& manager) : manager_(manager) {}

    const GameConfig& config() const override { return *manager_.config; }
    int32_t GetSkinIndex() const override { return manager_.GetSkinIndex(); }
    int32_t GetWeaponIndex() const override { return manager_.GetWeaponIndex(); }
    int32_t GetArmorIndex() const override { return manager_.GetArmorIndex(); }
    int32_t GetHelmetIndex() const override { return manager_.GetHelmetIndex(); }
    int32_t GetRingIndex() const override { return manager_.GetRingIndex(); }
    int32_t GetBootIndex() const override { return manager_.GetBootIndex(); }
    std::optional<WornItemStats> ItemStats(int32_t id) const override;

  private:
    GameManager& manager_;
};

}  // namespace game
