#pragma once

// The survival sequencer: a run is a chain of single-round fights against regular opponents of
// rising index. The player keeps the health left from the last fight and recovers a tenth of it
// between fights; the first lost fight ends the run (the survival lose screen pays and records it).

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "game/modes/ModeSequencer.h"

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

namespace game {

class Enemy;
class GetCommandInput;
class ShortATAI;

class SurvivalController : public engine::ComponentOf<SurvivalController>, public ModeSequencer {
  public:
    /// The instance of the running scene (set at Awake, cleared at OnDestroy).
    static inline SurvivalController* ins = nullptr;
    /// The wait-to-fight clip of `waitAnim`.
    static constexpr const char* WaitAnim = "WaitToFight";
    /// Seconds of scaled time between a defeated opponent and the next one's set-up.
    static constexpr float kNextOpponentDelay = 0.5f;

    /// Fighter templates, instantiated only when no such fighter exists yet (not owned).
    const engine::GameObject* playerTemplate = nullptr;
    const engine::GameObject* enemyTemplate = nullptr;
    engine::GameObject* playerCache = nullptr;
    engine::GameObject* enemyCache = nullptr;
    int32_t curIndex = 0;  ///< index of the current opponent (0-based)
    engine::Vector2 p_Pos{};
    engine::Vector2 e_Pos{};
    GetCommandInput* p_Controller = nullptr;
    ShortATAI* e_Controller = nullptr;
    engine::ClipPlayer* waitAnim = nullptr;  ///< plays "WaitToFight" (owned by the scene)
    /// Survival level files shipped, counted when a run starts (the ladder past them cycles).
    int32_t levelFileCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Bus `OnPlaySurvivalMode`: a run starts four opponents below the best index reached.
    void WaitToPlay();
    /// The first fight of a run against opponent `index`: the player set up afresh.
    void InstanceNewFighters(int32_t index);
    /// Bus `OnWaitToFightSurvival`: the fighters are released and the 99 s countdown starts.
    void WaitForFight();
    /// Bus `OnSurvivalWin`: daily counters, the player's input off, the next opponent 0.5 s later.
    void OnWin();
    /// The next opponent (`curIndex` + 1); run by the delayed call after a win.
    void PlayNextGame();
    /// The next fight of the run against opponent `index`: the player healed, not set up again.
    void InstanceNextFighters(int32_t index);
    /// Bus `OnSurvivalLose`: the run is over; both fighters are hidden.
    void OnLose();
    /// Bus `OnEndGame`: leaving mid-run drops the pending next opponent and switches the fighters'
    /// controls off, so nothing of the run goes on.
    void OnEndGame();
    /// `curIndex` = `index`, then the first (or next) fight of a run (for bindings in the scene).
    void PlayNewGame(int32_t index);
    void PlayNextGame(int32_t index);
    /// Shows the wait-to-fight overlay and plays "WaitToFight".
    void PlayWaitAnim();
    /// The player's highest combo since the run's set-up.
    int32_t GetMaxCombo() const;

    int32_t CurIndex() const override { return curIndex; }
    int32_t RoundNumber() const override { return curIndex + 1; }
    /// True from a run's set-up until it is lost or left.
    bool runActive() const { return state_ != State::Idle; }

  private:
    enum class State { Idle, Waiting, Fighting, NextOpponent };

    bool ConfigureOpponent(Enemy& enemy, int32_t index);
    void SetControls(bool enabled);
    void CancelNextOpponent();
    /// The run is over: idle, no next opponent, controls off, the overlay stopped when asked,
    /// both fighters hidden.
    void EndRun(bool stopOverlay);
    void AbandonRun(const char* why);

    State state_ = State::Idle;
    engine::ScheduleId nextOpponent_ = 0;
};

}  // namespace game
