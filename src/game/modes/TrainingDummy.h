#pragma once

// The training room's dummy: drives the regular opponent as the player chose. It stands still,
// blocks low all the time, blocks for a moment after every strike that reached it, fights as the
// opponent of the chosen level does (its own weighted behaviour tables), or plays random moves of
// its command table at fixed intervals.

#include "engine/scene/Component.h"
#include "game/modes/DummyBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyAI;
class Entity;
class PlayerController;
class ShortATAI;
class SkillState;

class TrainingDummy : public engine::ComponentOf<TrainingDummy> {
  public:
    /// Seconds of game time the "block after the first hit" dummy keeps blocking after a strike
    /// reached it (a blocked one included), so a string of strikes is blocked from the second on.
    float blockSeconds = 1.0f;

    /// Drives `dummy` (the opponent object, with its executor, skill state and both behaviours) as
    /// `behaviour` says from now on: the behaviour it needs is switched on, the other off.
    void Drive(engine::GameObject& dummy, DummyBehaviour behaviour);
    /// Lets go of the dummy: both behaviours off.
    void Release();
    DummyBehaviour behaviour() const { return behaviour_; }
    engine::GameObject* dummy() const { return dummy_; }

    void Update() override;

  private:
    bool Free() const;
    void Block();

    engine::GameObject* dummy_ = nullptr;
    Entity* entity_ = nullptr;
    SkillState* state_ = nullptr;
    PlayerController* executor_ = nullptr;
    ShortATAI* levelAi_ = nullptr;
    EnemyAI* randomAi_ = nullptr;
    DummyBehaviour behaviour_ = DummyBehaviour::Stand;
    float lastHealth_ = 0;
    float blockLeft_ = 0;  // seconds of game time the blocking after a strike goes on
};

}  // namespace game
