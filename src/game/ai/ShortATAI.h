#pragma once

// The opponent's behaviour: every `timeWaitCombo` seconds of free time it picks a command sequence
// from one of ten weighted tables (by distance to the player, the last exchange and what the
// watched fighter does) and plays it through its own command executor. The weapon's reach class
// selects the table set and the distance thresholds; the level's band sets the pace and how often
// it blocks.

#include <vector>

#include "engine/scene/Component.h"
#include "game/ai/AiDecision.h"
#include "game/combat/FightServices.h"
#include "game/core/AiBandData.h"
#include "game/core/DistanceData.h"
#include "game/core/EnemyAIData.h"
#include "game/core/Enums.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerController;
class SkillState;

class ShortATAI : public engine::ComponentOf<ShortATAI>, public IOpponentBehaviour {
  public:
    const DistanceData* distanceData = nullptr;  ///< thresholds in use (set by ChangeType)
    const EnemyAIData* aiData = nullptr;         ///< table set in use (set by ChangeType)
    float timeWaitCombo = 1;                     ///< seconds of free time between decisions
    float timeWaitComboCount = 1;                ///< countdown to the next decision
    ForcedCommands forced;                       ///< `isNextBlock`, `isNextBW`, `isIdle`
    float scaler = 1;                            ///< the fighter's size (scale magnitude)
    SkillState* skillState = nullptr;            ///< found at Start on the same object
    PlayerController* controller = nullptr;      ///< found at Start on the same object
    engine::GameObject* player = nullptr;        ///< the object tagged "Player" (found at Start)
    const AiData* curAIData = nullptr;           ///< the table chosen by the last decision
    /// Table sets and thresholds per reach class (shared tuning, not owned; set with the object).
    const EnemyAIData* nearAi = nullptr;
    const EnemyAIData* normalAi = nullptr;
    const EnemyAIData* farAi = nullptr;
    const DistanceData* nearDt = nullptr;
    const DistanceData* normalDt = nullptr;
    const DistanceData* farDt = nullptr;
    WeaponType type = WeaponType::Near;  ///< the reach class in use
    /// Pace per level band (shared tuning, not owned; set with the object; null keeps the pace).
    const AiBandData* bands = nullptr;
    float blockChance = kDesignBlockChance;  ///< chance of blocking a strike of the watched fighter nearby

    void Start() override;
    void Update() override;

    /// Selects the table set and thresholds of `type`; a value outside the enumeration is logged
    /// and changes nothing.
    void ChangeType(WeaponType newType) override;
    /// Takes `timeWaitCombo` and `blockChance` from the band of level `index` of `mode`, and
    /// starts the wait before the first decision afresh.
    void ChangeLevel(GameMode mode, int32_t index) override;
    /// Decides: stores the chosen table in `curAIData` or sets a forced command.
    void GetCombo();
    /// Plays the forced command or a weighted pick of `curAIData` through the executor.
    void PlayAnim();

  private:
    WatchedFighter Watched() const;
};

}  // namespace game
