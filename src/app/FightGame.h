#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "app/FightGameOptions.h"
#include "app/FightMoments.h"
#include "app/FightRenderer.h"
#include "engine/input/OnScreenControls.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Enums.h"
#include "game/input/EngineInputSource.h"
#include "game/ui/FocusNavigator.h"
#include "scene/game/GameScene.h"

namespace game {
class AudioManager;
class UIManager;
}  // namespace game

namespace app {

/// The desktop program's game: the one game scene with the player's saved progress, its screens
/// and fights. It opens on the loading page, then the home page, from which the selection
/// screens and the survival button start fights. Given a mode, it goes straight into that mode's
/// fights instead, fight after fight: the campaign (the next level after a won match, the same
/// one after a loss), the bosses (the next boss after a win, the same one again after a loss or
/// time-out) or survival runs (a new run after each one ends); a result screen with buttons
/// leads on by itself. Keys and gamepad drive the screens through the focus navigator; Esc
/// pauses a fight (so do the pause button and focus loss). The sounds and both music tracks go
/// through `game::AudioManager`; the picture shows the touch controls from the first mouse or
/// touch press on.
class FightGame : public DesktopGame {
  public:
    /// Builds the game scene (shipped content, progress store, fight) and starts the first match;
    /// null, with every content problem in `errors`, when the shipped content is broken.
    static std::unique_ptr<FightGame> Create(FightGameOptions options, std::vector<std::string>& errors);
    ~FightGame() override;
    FightGame(const FightGame&) = delete;
    FightGame& operator=(const FightGame&) = delete;

    /// One 1/60 s frame of the scene (its input stage samples `engine::Input` once); a match that
    /// ended in the previous step makes way for the next one first.
    void Step() override;
    void Draw(engine::Renderer& renderer) override;
    void DrawBackdrop(engine::Renderer& renderer) override;
    /// Back one screen: pauses a running fight, resumes a paused one, closes a panel, asks to
    /// quit on the home page (carried out in the next step).
    void OnBack() override;
    /// A menu key or gamepad button (carried out in the next step).
    void OnMenu(game::NavCommand command) override;
    /// Losing the focus pauses the fight.
    void OnFocus(bool focused) override;

    /// Seconds a boss fight's or a survival run's result stays on screen before the next one.
    static constexpr float kResultSeconds = 2.5f;

    /// The mode given at start (none when the game opened on its screens).
    std::optional<game::GameMode> mode() const { return options_.mode; }
    /// Campaign level or boss (0-based) of the fight now playing (0 in survival), and how many
    /// fights (matches, boss fights, runs) have started.
    int32_t index() const { return index_; }
    int matchesStarted() const { return matches_; }
    bool paused() const;
    const game::FightScene& fight() const { return scene_->fight(); }
    engine::Scene& live() { return scene_->live(); }
    game::UIManager& ui() { return *scene_->screens().ui; }
    game::FocusNavigator& navigator() { return *scene_->screens().navigator; }
    const FightMoments& moments() const { return moments_; }

  private:
    FightGame(FightGameOptions options, std::unique_ptr<game::GameScene> scene,
              std::unique_ptr<game::EngineInputSource> input);
    FightView View() const;
    void OnEndGame() { EndMatch(); }
    /// A boss fight or survival run lost, also by time-out, which posts no `OnEndGame`.
    void OnModeLost();
    void OnBossWon() { bossWon_ = true; }
    void PauseOnce();
    void EndMatch();
    void RecordBossWin();
    int32_t FirstUnbeatenBoss();
    // Sounds of the fight posted on the bus rather than through a fighter's hook.
    void OnRoundWon();
    void OnRoundLost();
    void OnCritical(const game::CharacterType& striker);
    void StartMatch();
    /// After a fight the home page's screens lead on: a result screen stays until left, else
    /// the home page returns.
    void LeaveMatch();
    void OpenFirstScreen();
    void WireSound();
    void RouteWidgetPointer();
    /// The boss fight's or survival run's result screens; null where a mode has none.
    std::array<engine::GameObject*, 2> ResultScreens() const;
    std::string RivalName() const;

    FightGameOptions options_;
    std::unique_ptr<game::EngineInputSource> input_;  // polled by the scene: declared before it
    std::unique_ptr<game::GameScene> scene_;
    engine::EventSystem widgets_;
    engine::OnScreenControls controls_;
    game::AudioManager* audio_ = nullptr;
    FightMoments moments_;
    FightRenderer renderer_;
    int32_t index_ = 0;
    int matches_ = 0;
    bool matchOver_ = false;
    bool bossWon_ = false;
    int resultFrames_ = 0;  // steps the result screen has still to stay up
    // The touch controls show from the first press of the mouse or a finger: keyboard and
    // gamepad players keep the whole picture.
    bool touchControlsShown_ = false;
    bool pausedForPicture_ = false;  // --screen pause: paused once, then the player's
};

}  // namespace app
