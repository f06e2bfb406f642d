#pragma once

// The campaign sequencer: a level is a best-of-three match against one regular opponent. It starts
// the match, places and sets up both fighters for every round with their controls off, releases
// them when the wait-to-fight overlay ends, counts the round wins and ends the match with
// `OnEndGame` when one side has two.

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

class CampaignController : public engine::ComponentOf<CampaignController>, public ModeSequencer {
  public:
    /// Set by `GameController` when it starts.
    static inline CampaignController* ins = nullptr;
    /// The wait-to-fight clip of `waitAnim`.
    static constexpr const char* WaitAnim = "WaitToFight";
    /// Round wins that take the match.
    static constexpr int32_t kWinsToTakeMatch = 2;
    /// Seconds of scaled time between the end of a round and the next one.
    static constexpr float kRoundPause = 1;

    /// Fighter templates, instantiated only when no such fighter exists yet (not owned).
    const engine::GameObject* playerTemplate = nullptr;
    const engine::GameObject* enemyTemplate = nullptr;
    int32_t playerWinCount = 0;
    int32_t enemyWinCount = 0;
    engine::GameObject* playerCache = nullptr;
    engine::GameObject* enemyCache = nullptr;
    int32_t curIndex = 0;  ///< level index of the current match (0-based)
    engine::Vector2 p_Pos{};
    engine::Vector2 e_Pos{};
    GetCommandInput* p_Controller = nullptr;
    ShortATAI* e_Controller = nullptr;
    engine::ClipPlayer* waitAnim = nullptr;  ///< plays "WaitToFight" (owned by the scene)

    void Start() override;

    /// Starts a match at level `index`: the fight screen shows and the loading overlay plays.
    void PlayNewGame(int32_t index);
    /// Bus `OnPlayCampaignGame`: a fresh best of three at `curIndex`.
    void WaitToPlay();
    /// Places and sets up both fighters for a round of level `index`, controls off, and plays
    /// the wait-to-fight overlay.
    void InstanceFighters(int32_t index);
    void PlayWaitAnim();
    /// Bus `OnWaitTFightCampaign`: the fighters are released and the countdown starts.
    void WaitForFight();
    /// Bus `OnCampaignModeWin` / `OnCampaignModeLose`.
    void OnWin();
    void OnLose();
    /// The next round (run 1 s after a round ends).
    void PlayGame();
    /// Bus `OnEndGame`: a pending next round is dropped (leaving mid-match must not start one).
    void OnEndGame();
    /// The player's highest combo of the match.
    int32_t GetMaxCombo() const;

    int32_t CurIndex() const override { return curIndex; }
    int32_t RoundNumber() const override { return playerWinCount + enemyWinCount + 1; }

  private:
    void SetControls(bool enabled);
    void EndRound(int32_t& winnerCount);
    void CancelNextRound();
    void AbandonMatch(const char* why);

    engine::ScheduleId nextRound_ = 0;
};

}  // namespace game
