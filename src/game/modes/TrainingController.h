#pragma once

// The training room's fight: the player against a dummy built from a campaign level's opponent,
// with no clock and no rounds. A fighter whose health runs out falls, then stands up again with
// full health; `Refill` fills both bars at any time. A training fight pays nothing and records
// nothing: it posts no mode event, so no result screen ever shows for it.

#include <cstdint>
#include <utility>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "game/core/HealthInfor.h"
#include "game/modes/ModeSequencer.h"
#include "game/modes/TrainingDummy.h"

namespace engine {
class GameObject;
}

namespace game {

class GetCommandInput;
class OnPlayManager;
class ShortATAI;

class TrainingController : public engine::ComponentOf<TrainingController>, public ModeSequencer {
  public:
    /// The instance of the running scene (set at Awake, cleared at OnDestroy).
    static inline TrainingController* ins = nullptr;
    /// Seconds of scaled time a fighter lies after its health ran out before it stands up refilled.
    static constexpr float kRefillDelay = 1.5f;

    /// Fighter templates, instantiated only when no mode has made the fighters yet (not owned).
    const engine::GameObject* playerTemplate = nullptr;
    const engine::GameObject* enemyTemplate = nullptr;
    engine::GameObject* playerCache = nullptr;
    engine::GameObject* enemyCache = nullptr;
    engine::Vector2 p_Pos{};
    engine::Vector2 e_Pos{};
    GetCommandInput* p_Controller = nullptr;
    ShortATAI* e_Controller = nullptr;
    TrainingDummy* dummy = nullptr;   ///< drives the opponent (on this object, found at Awake)
    OnPlayManager* onPlay = nullptr;  ///< the fight screen (set when the fight is built)
    int32_t level = 0;                ///< campaign level (0-based) the dummy is built from
    DummyBehaviour behaviour = DummyBehaviour::Stand;  ///< what the dummy of the last fight did
    bool isTraining = false;                           ///< a training fight is under way
    bool hasTrained = false;                           ///< a training fight started in this scene

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts a training fight against the opponent of campaign level `levelIndex` (clamped to the
    /// levels) acting as `chosen`: the fight screen shows without clock or round markers, both
    /// fighters are placed and released at once. False (logged, no fight) when a fighter cannot be
    /// built.
    bool StartTraining(int32_t levelIndex, DummyBehaviour chosen);
    /// The dummy acts as `chosen` from now on.
    void ChangeBehaviour(DummyBehaviour chosen);
    /// Both fighters' health back to full; a fallen fighter stands up.
    void Refill();
    /// The player asks for a refill (Enter, REFILL): the game scene carries it out at the next
    /// step's input, as a step of the fight's replay, so a played-back fight refills there too.
    void AskRefill() { refillAsked_ = isTraining; }
    /// Whether a refill was asked for since the last call.
    bool TakeRefillAsk() { return std::exchange(refillAsked_, false); }
    /// Bus `OnEndGame`: the training fight is over (left through the pause panel or the room).
    void OnEndGame();

    int32_t CurIndex() const override { return level; }

  private:
    void OnUpdateHealth(const HealthInfor& infor);
    void StandUpRefilled(engine::GameObject* fighter);
    void CancelRefills();

    engine::ScheduleId playerRefill_ = 0;
    engine::ScheduleId enemyRefill_ = 0;
    bool refillAsked_ = false;
};

}  // namespace game
