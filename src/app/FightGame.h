#pragma once

#include <array>
#include <cstdint>
#include <memory>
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
#include "scene/game/GameScene.h"

namespace game {
class AudioManager;
}

namespace app {

/// The desktop program's game: the fight scene with the player's saved progress and one mode
/// played fight after fight: the campaign (the next level after a won match, the same one after a
/// loss), the bosses (the next boss after a win, the same one again after a loss or time-out) or
/// survival runs (a new run after each one ends). Pause from Esc, the pause button or focus loss,
/// the fight's sounds and music (a hazard's hit too), and its picture (the on-screen stick and
/// buttons from the first mouse or touch press on).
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
    /// Pauses a running fight through the fight screen, or resumes a paused one.
    void OnBack() override;
    /// Losing the focus pauses the fight.
    void OnFocus(bool focused) override;

    /// Seconds a boss fight's or a survival run's result stays on screen before the next one.
    static constexpr float kResultSeconds = 2.5f;

    game::GameMode mode() const { return options_.mode; }
    /// Campaign level or boss (0-based) of the fight now playing (0 in survival), and how many
    /// fights (matches, boss fights, runs) have started.
    int32_t index() const { return index_; }
    int matchesStarted() const { return matches_; }
    bool paused() const;
    /// False once a fresh scene for the next fight could not be built (the program ends).
    bool running() const override { return scene_ != nullptr; }
    const game::FightScene& fight() const { return scene_->fight(); }
    engine::Scene& live() { return scene_->live(); }
    const FightMoments& moments() const { return moments_; }

  private:
    FightGame(FightGameOptions options, std::unique_ptr<game::GameScene> scene,
              std::unique_ptr<game::EngineInputSource> input);
    FightView View() const;
    void OnEndGame() { EndMatch(); }
    /// A boss fight or survival run lost, also by time-out, which posts no `OnEndGame`.
    void OnModeLost();
    void OnBossWon() { bossWon_ = true; }
    void EndMatch();
    int32_t FirstUnbeatenBoss();
    // Sounds of the fight posted on the bus rather than through a fighter's hook.
    void OnRoundWon();
    void OnRoundLost();
    void OnCritical(const game::CharacterType& striker);
    void StartMatch();
    /// Hooks the front-end (devices, widgets, sound, bus listeners) into `scene_`.
    void WireScene();
    void DropScene();
    /// A fresh scene in place of the used one; false (logged, no scene) when the content broke.
    bool RenewScene();
    /// The replay of the fight that just ended goes to the data folder.
    void KeepReplay();
    void WireSound();
    void RouteWidgetPointer();
    /// The boss fight's or survival run's result screens; null where a mode has none.
    std::array<engine::GameObject*, 2> ResultScreens() const;
    std::string RivalName() const;

    FightGameOptions options_;
    std::unique_ptr<game::EngineInputSource> input_;  // polled by the scene: declared before it
    std::unique_ptr<game::GameScene> scene_;
    std::unique_ptr<engine::EventSystem> widgets_;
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
};

}  // namespace app
