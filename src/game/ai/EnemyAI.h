#pragma once

// The simple opponent behaviour: every `timeWaitCombo` seconds of free time it plays a uniformly
// random entry of one command table through its own command executor, facing the player. The
// training room's "random" dummy runs on it.

#include "engine/scene/Component.h"
#include "game/core/ComboData.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

class PlayerController;
class SkillState;

class EnemyAI : public engine::ComponentOf<EnemyAI> {
  public:
    float timeWaitCombo = 1;                 ///< seconds of free time between moves
    float timeWaitComboCount = 1;            ///< countdown to the next move, seconds of game time
    const ComboData* curCombo = nullptr;     ///< the table drawn from (shared tuning, not owned)
    SkillState* skillState = nullptr;        ///< found at Start on the same object
    PlayerController* controller = nullptr;  ///< found at Start on the same object
    engine::GameObject* player = nullptr;    ///< the object tagged "Player" (found at Start)

    void Start() override;
    /// Nothing while busy (the countdown waits too); otherwise faces the player and, when the
    /// countdown has run out, restarts it and plays a random entry of `curCombo`.
    void Update() override;

    /// The entry of `table` a draw from `random` picks, each with the same chance; null for an
    /// empty table.
    static const Combo* RandomEntry(const ComboData& table, engine::Random& random);
};

}  // namespace game
