#pragma once

// The boss sequencer: a boss fight is one round against one boss in an arena with hazards. A
// fight may continue an earlier lost attempt at the health fraction the boss had left; the boss
// win and lose screens close the fight.

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "game/modes/ModeSequencer.h"

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

namespace game {

class GetCommandInput;
class ShortATAI;

class BossModeController : public engine::ComponentOf<BossModeController>, public ModeSequencer {
  public:
    /// The instance of the running scene (set at Awake, cleared at OnDestroy).
    static inline BossModeController* ins = nullptr;
    /// The wait-to-fight clip of `waitAnim`.
    static constexpr const char* WaitAnim = "WaitToFight";

    int32_t curIndex = 0;  ///< index of the boss of the current fight (0-based)
    /// Fighter templates, instantiated only when no such fighter exists yet (not owned).
    const engine::GameObject* playerTemplate = nullptr;
    const engine::GameObject* bossTemplate = nullptr;
    engine::GameObject* playerCache = nullptr;
    engine::GameObject* bossCache = nullptr;
    engine::Vector2 p_Pos{};
    engine::Vector2 e_Pos{};
    GetCommandInput* p_Controller = nullptr;
    ShortATAI* e_Controller = nullptr;
    engine::ClipPlayer* waitAnim = nullptr;  ///< plays "WaitToFight" (owned by the scene)
    bool isNext = false;                     ///< the fight continues an earlier, lost attempt
    float percent = 1;                       ///< the boss's starting health fraction, (0, 1]
    engine::GameObject* winUi = nullptr;     ///< the boss win screen (owned by the scene)
    engine::GameObject* loseUi = nullptr;    ///< the boss lose screen (owned by the scene)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts a fight against boss `index` at `startPercent` of its health (1 for a new match, the
    /// stored fraction to continue): the loading overlay plays, and its end sets the fight up.
    void PlayNewGame(int32_t index, bool continuing, float startPercent);
    /// Bus `OnPlayBossMode`: sets up the fight stored by `PlayNewGame` (a retry reuses it).
    void WaitToPlay();
    /// Places and sets up the player and boss `index` at `startPercent`, controls off, and plays
    /// the wait-to-fight overlay. A fraction outside (0, 1], NaN, or one that leaves the boss no
    /// whole health point starts the boss at full health instead (logged).
    void CreateGame(int32_t index, bool continuing, float startPercent);
    /// Shows the wait-to-fight overlay and plays "WaitToFight".
    void PlayWaitAnim();
    /// Bus `OnWaitToFightBossMode`: the fighters are released and the 99 s countdown starts.
    void WaitForFight();
    /// Bus `OnBossModeWin`: fighters hidden, win screen shown.
    void OnWin();
    /// Bus `OnBossModeLose` (knock-out or time-out): hazards stopped, fighters hidden, lose screen.
    void OnLose();
    /// Bus `OnEndGame`: leaving mid-fight stops the hazards and switches the controls off.
    void OnEndGame();
    /// The player's highest combo in the fight.
    int32_t GetMaxCombo() const;

    int32_t CurIndex() const override { return curIndex; }
    /// True from the fight's set-up until it is won, lost or left.
    bool fightActive() const { return state_ != State::Idle; }

    /// `stored` when it is a fraction in (0, 1], else 1 (logged naming boss `index`).
    static float SoundPercent(float stored, int32_t index);

  private:
    enum class State { Idle, Waiting, Fighting };

    void SetControls(bool enabled);
    void EndFight(engine::GameObject* screen);
    void AbandonFight(const char* why);

    State state_ = State::Idle;
};

}  // namespace game
