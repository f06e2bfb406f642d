#pragma once

// The five screens that close a match: campaign win and lose, boss win and lose, survival lose.
// When one becomes active it records the match through `MatchResults` (once per match, however
// often its panel is shown again), shows the award lines, and offers two buttons: the win screens
// double the award after a watched rewarded video, the lose screens retry; the second button
// leaves for the mode's selection page.

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/modes/MatchResults.h"

namespace engine {
class Button;
class ClipPlayer;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ResultScreen : public engine::Component {
  public:
    /// The clip every result screen plays on `winAnim`.
    static constexpr const char* WinClip = "CampaignWinUI";

    // Widgets (owned by the scene; any may be null).
    engine::Text* missionText = nullptr;
    engine::Text* prizeText = nullptr;
    engine::Text* perfectText = nullptr;
    engine::Text* firstStrikeText = nullptr;
    engine::Text* maxComboText = nullptr;
    engine::Text* totalText = nullptr;
    engine::Image* stars[3] = {nullptr, nullptr, nullptr};  ///< campaign win: lit one per star earned
    engine::Button* rewardVideoBtn = nullptr;               ///< win screens
    engine::Button* retryBtn = nullptr;                     ///< lose screens
    engine::Button* continueBtn = nullptr;
    engine::GameObject* campaignUI = nullptr;  ///< the mode's overlay, hidden when the player leaves
    engine::GameObject* bossUI = nullptr;
    engine::GameObject* survivalUI = nullptr;
    engine::ClipPlayer* winAnim = nullptr;
    const char* litStar = "starLit";    ///< sprite of an earned star
    const char* darkStar = "starDark";  ///< sprite of a star not earned

    int32_t prize = 0;
    int32_t perfect = 0;
    int32_t firstStrike = 0;
    int32_t maxCombo = 0;
    int32_t total = 0;
    int32_t curIndex = 0;
    MatchAward award;  ///< what this screen paid and recorded for the match shown

    virtual MatchOutcome outcome() const = 0;

    /// Binds the buttons to the handlers of this screen's outcome.
    void Start() override;
    /// Records the match (unless this match was recorded already) and shows the lines.
    void OnEnable() override;

    /// Win screens: a rewarded video; watched to the end, `OnComplete` pays the award again.
    void RewardVideo();
    void OnComplete();
    /// Win screens' second button.
    void Continue();
    /// Lose screens: the same match again, after the full-screen ad the fight ended with.
    void Retry();
    /// Lose screens' second button.
    void Ok();

  protected:
    ResultScreen() = default;
    ResultScreen(const ResultScreen&) = default;

  private:
    void Show();
    /// Hides this screen and the arena background and shows the home page, then the mode's page
    /// (a campaign match: the level map of its stage; a boss fight: the boss list).
    void Leave();
    void StopSound();
    /// Starts the same match again.
    void Again();

    int32_t recordedMatch_ = -1;  // the match number the award was recorded for
};

/// One screen per outcome, each with its own instance.
template <MatchOutcome kOutcome>
class ResultScreenOf final : public ResultScreen {
  public:
    static inline ResultScreenOf* ins = nullptr;

    MatchOutcome outcome() const override { return kOutcome; }
    void Awake() override { ins = this; }
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ResultScreenOf>(*this);
    }
};

using OnCampaignWinUI = ResultScreenOf<MatchOutcome::CampaignWin>;
using OnCampaignLoseUI = ResultScreenOf<MatchOutcome::CampaignLose>;
using OnBossWin = ResultScreenOf<MatchOutcome::BossWin>;
using OnBossLoseUI = ResultScreenOf<MatchOutcome::BossLose>;
using OnSurvivalLose = ResultScreenOf<MatchOutcome::SurvivalLose>;

}  // namespace game
