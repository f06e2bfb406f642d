#pragma once

// The hooks through which fighters reach the parts of the game that live outside combat: the
// in-fight orchestrator's health bars and coin prize, the boss screen's prize, the hazard
// director, the audio manager and the saved progress. The scene that builds the fight fills
// `FightServices::ins`; an empty hook is skipped, so tests fill only what they watch.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/Enums.h"
#include "game/core/GameConfig.h"

namespace game {

/// Stats of one owned piece of equipment at its current level (one entry of each upgrade list).
struct WornItemStats {
    float upgradeAttack = 0;      ///< weapon: damage per strike
    float upgradeHealth = 0;      ///< armor, helmet, boot: health
    float upgradeCritRate = 0;    ///< ring: critical chance, percent points
    float upgradeCritDamage = 0;  ///< ring: critical damage, percent points
};

/// The saved progress the player's set-up reads. The progress store implements it; tests feed it.
class PlayerProgress {
  public:
    virtual ~PlayerProgress() = default;
    /// The game configuration (base stats, option definitions, enemy looks).
    virtual const GameConfig& config() const = 0;
    /// Position of the worn weapon skin in the skin catalogue.
    virtual int32_t GetSkinIndex() const = 0;
    /// Worn equipment ids per slot, -1 when the slot is empty.
    virtual int32_t GetWeaponIndex() const = 0;
    virtual int32_t GetArmorIndex() const = 0;
    virtual int32_t GetHelmetIndex() const = 0;
    virtual int32_t GetRingIndex() const = 0;
    virtual int32_t GetBootIndex() const = 0;
    /// Stats of the owned item `id` at its upgrade level; nothing when no owned item has that id.
    virtual std::optional<WornItemStats> ItemStats(int32_t id) const = 0;
};

/// An opponent's behaviour, told the reach class of the weapon it was given (the AI implements it;
/// an opponent finds it on its own object).
class IOpponentBehaviour {
  public:
    virtual ~IOpponentBehaviour() = default;
    /// Selects the behaviour tables for `type`.
    virtual void ChangeType(WeaponType type) = 0;
    /// Selects the pace of level `index` of `mode` (how quickly it decides, how often it blocks).
    virtual void ChangeLevel(GameMode mode, int32_t index) = 0;
};

struct FightServices {
    /// The hooks in use. Set by the scene that runs fights (and by tests); never owned by fighters.
    static FightServices ins;

    std::function<void()> SetDefaultHealthBar;                   ///< orchestrator: reset the player's bar
    std::function<void()> SetDefaultEnemyHealthBar;              ///< orchestrator: reset the opponent's bar
    std::function<void(float percent)> SetDefaultBossHealthBar;  ///< orchestrator: boss bar at `percent`
    /// `GameController.coinGetInLevel`: the fight's coin prize (a campaign level sets it, a survival
    /// opponent adds to it). Not owned; null skips.
    int32_t* coinGetInLevel = nullptr;
    /// The boss selection screen's `coinPrize`. Not owned; null skips.
    int32_t* coinPrize = nullptr;
    std::function<void(const std::string& environment, int32_t level)> SetEnvironment;  ///< hazards
    std::function<void()> StopEnvironment;                                              ///< hazards
    std::function<void(AudioType)> PlayAudio;                                           ///< audio manager
    /// Saved progress read by `Player::SetUpData`. Not owned; null leaves the player unset (logged).
    const PlayerProgress* progress = nullptr;
};

}  // namespace game
