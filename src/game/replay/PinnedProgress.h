#pragma once

// The player's set-up as the fight reads it, either live from the saved progress or pinned to a
// recorded set-up while a replay plays, so the replayed fighter is the recorded one whatever the
// player owns now.

#include "game/combat/FightServices.h"
#include "game/replay/Replay.h"

namespace game {

/// What `progress` sets the player up with now.
FighterSetup SnapshotFighter(const PlayerProgress& progress);

class PinnedProgress final : public PlayerProgress {
  public:
    /// Reads `live` (which must outlive this) until `Pin`.
    explicit PinnedProgress(const PlayerProgress& live) : live_(&live) {}

    /// From now on the player is set up from `setup`; the configuration stays the live one.
    void Pin(const FighterSetup& setup) {
        pinned_ = setup;
        isPinned_ = true;
    }
    void Unpin() { isPinned_ = false; }

    const GameConfig& config() const override { return live_->config(); }
    int32_t GetSkinIndex() const override { return isPinned_ ? pinned_.skinIndex : live_->GetSkinIndex(); }
    int32_t GetWeaponIndex() const override { return Slot(0, &PlayerProgress::GetWeaponIndex); }
    int32_t GetArmorIndex() const override { return Slot(1, &PlayerProgress::GetArmorIndex); }
    int32_t GetHelmetIndex() const override { return Slot(2, &PlayerProgress::GetHelmetIndex); }
    int32_t GetRingIndex() const override { return Slot(3, &PlayerProgress::GetRingIndex); }
    int32_t GetBootIndex() const override { return Slot(4, &PlayerProgress::GetBootIndex); }
    std::optional<WornItemStats> ItemStats(int32_t id) const override;

  private:
    int32_t Slot(int slot, int32_t (PlayerProgress::*read)() const) const {
        return isPinned_ ? pinned_.slotIds[static_cast<size_t>(slot)] : (live_->*read)();
    }

    const PlayerProgress* live_;
    FighterSetup pinned_;
    bool isPinned_ = false;
};

}  // namespace game
