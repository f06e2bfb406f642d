#pragma once

// The fight screen: the health bars (player left, regular opponent right, or the five-segment
// boss bar), the 99-second round countdown, turning a bar that empties or a countdown that runs
// out into the mode's win or lose event, and the pause, resume and home buttons.
//
// Each round is decided once: after a win, a loss or a time-out, nothing more decides that round
// until the fighters' set-up resets the bars for the next one. A round ends on a beat: the bar
// that empties or the clock that runs out shows "K.O." or "TIME" and holds both fighters for
// `kRoundEndBeat` before the result goes out, so the final blow is seen before what follows.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UiColour.h"
#include "game/core/Enums.h"
#include "game/core/HealthInfor.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class OnPlayManager : public engine::ComponentOf<OnPlayManager> {
  public:
    static inline OnPlayManager* ins = nullptr;
    /// Seconds in a round.
    static constexpr int32_t kRoundSeconds = 99;
    /// Seconds of scaled time between the end of a round (a bar empty, the clock at 0) and its
    /// result; with the fall's slow motion a knock-out holds about 1.2 s on screen.
    static constexpr float kRoundEndBeat = 1.0f;
    static constexpr const char* kKnockOutCaption = "K.O.";
    static constexpr const char* kTimeCaption = "TIME";

    // Widgets (owned by the scene, set when the fight is built).
    engine::GameObject* campaginMode = nullptr;
    engine::GameObject* survivalMode = nullptr;
    engine::GameObject* bossMode = nullptr;
    engine::GameObject* onPlayUi = nullptr;
    engine::GameObject* backGround = nullptr;
    engine::GameObject* pauseUI = nullptr;
    engine::Text* timeCountDown = nullptr;
    engine::Image* leftHealth = nullptr;
    engine::Image* rightHealth = nullptr;
    engine::Image* bossHealthBar1 = nullptr;
    engine::Image* bossHealthBar2 = nullptr;
    engine::Image* enemyAvatar = nullptr;
    engine::GameObject* enemyHealth = nullptr;
    engine::GameObject* bossHealth = nullptr;
    /// The caption of a round's end ("K.O.", "TIME"), hidden until a round ends; its object may
    /// hold a clip player whose clip `kRoundEndClip` is played when it shows.
    engine::Text* roundEndCaption = nullptr;
    static constexpr const char* kRoundEndClip = "ShowRoundEnd";
    /// At least five colours, index 0 the top segment of the boss bar.
    std::vector<engine::UiColour> bossHealthColors;

    int32_t count = kRoundSeconds;  ///< seconds left in the round
    float percentHealth = 1;        ///< the player's health fraction as last reported
    bool isLose = false;            ///< this round was lost (by health or time-out)
    bool isWin = false;             ///< this round was won
    float lastAmount = 1;           ///< the boss bar's last shown fraction
    float bossHealthAmount = 1;     ///< the boss's fraction at the end of the last boss-bar animation
    /// False in a training fight: an empty bar decides nothing and the mode's round markers stay
    /// hidden (the training room runs no clock and refills the fallen fighter itself).
    bool endsRounds = true;

    void Awake() override;
    void Start() override;
    /// The fight screen becomes active: bars full, panels by mode, the opponent's portrait.
    void OnEnable() override;
    void OnDestroy() override;

    /// Restarts the round countdown at 99 s.
    void RestartTimerCountDown();
    /// Both fighter bars full, the clock at 99, `percentHealth` 1, a new round undecided.
    void SetDefaultHealthBar();
    /// A new match is on its way (its loading overlay plays): the whole HUD as a match starts it,
    /// the boss bar full too.
    void ResetHud();
    /// The opponent's bar full, a new round undecided.
    void SetDefaultEnemyHealthBar();
    /// The boss bar at `percent` (0..1), a new round undecided.
    void SetDefaultBossHealthBar(float percent);
    /// Draws the boss bar at fraction `p`.
    void SetBossHealth(float p);
    /// Bus `OnUpdateHealth`: animates the bar of the fighter that changed.
    void OnUpdateHealth(const HealthInfor& infor);
    /// A bar reached zero: the opponent's decides a win, the player's a loss.
    void OnGameOver(CharacterType type);
    /// A bar's animation ended at zero: "K.O.", the fighters held, and `OnGameOver(type)` after
    /// the beat. Nothing once the round is decided or already ending, nor in a training fight.
    void KnockOut(CharacterType type);
    void OnWin();
    void OnLose();
    float GetPercentHealth() const { return percentHealth; }
    float GetBossHealthAmount() const { return bossHealthAmount; }

    /// Pause: the pause panel shows and scaled time stops.
    void Pause();
    /// Resume: scaled time runs again and the pause panel hides.
    void Resume();
    /// Leave the fight: time runs, every routine of the screen stops, `OnEndGame`, home page.
    void Home();
    /// Hides the fight screen and the arena background.
    void SetHideOnplay();

    /// True once the current round has been decided (won, lost or timed out).
    bool roundDecided() const { return isWin || isLose; }
    /// True from a round's end (knock-out or time-out) until its next set-up.
    bool roundEnding() const { return ending_ != Ending::None; }

  private:
    engine::Routine CountDown();
    engine::Routine AbateHealth(engine::Image* image, float amount, CharacterType type);
    engine::Routine BossHealthControl(float amount, CharacterType type);
    engine::Routine KnockOutBeat(CharacterType type);
    void ShowRoundEnd(const char* caption);
    void HideRoundEnd();
    void HoldFighters();
    void DrawBossBar(float p);
    void ClearRound();
    void StopBars();
    void Stop(engine::ScheduleId& id);
    void PostForMode(EventID campaign, EventID survival, EventID boss, bool thenEndGame);

    engine::ScheduleId countDown_ = 0;
    engine::ScheduleId bossBar_ = 0;
    engine::ScheduleId playerBar_ = 0;
    engine::ScheduleId enemyBar_ = 0;
    engine::ScheduleId beat_ = 0;
    enum class Ending { None, KnockOut, TimeOut };
    Ending ending_ = Ending::None;
};

}  // namespace game
