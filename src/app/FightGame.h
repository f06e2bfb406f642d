#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "app/FightMoments.h"
#include "app/FightRenderer.h"
#include "engine/input/OnScreenControls.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/input/EngineInputSource.h"
#include "scene/game/GameScene.h"

namespace game {
class AudioManager;
}

namespace app {

/// How a desktop fight starts.
struct FightGameOptions {
    /// The campaign level (0-based) of the first match; by default the player's next level
    /// (the highest level passed, from the progress store, plus one).
    std::optional<int32_t> level;
};

/// The desktop program's game: the fight scene with the player's saved progress, the campaign
/// played match after match (the next level after a win, the same one after a loss), pause from
/// Esc, the pause button or focus loss, the fight's sounds and music, and its picture (the
/// on-screen stick and buttons from the first mouse or touch press on).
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

    /// Level (0-based) of the match now playing, and how many matches have started.
    int32_t level() const { return level_; }
    int matchesStarted() const { return matches_; }
    bool paused() const;
    const game::FightScene& fight() const { return scene_->fight(); }
    engine::Scene& live() { return scene_->live(); }
    const FightMoments& moments() const { return moments_; }

  private:
    FightGame(FightGameOptions options, std::unique_ptr<game::GameScene> scene,
              std::unique_ptr<game::EngineInputSource> input);
    FightView View() const;
    void OnEndGame();
    // Sounds of the fight posted on the bus rather than through a fighter's hook.
    void OnRoundWon();
    void OnRoundLost();
    void OnCritical(const game::CharacterType& striker);
    void StartMatch();
    void WireSound();
    void RouteWidgetPointer();

    FightGameOptions options_;
    std::unique_ptr<game::EngineInputSource> input_;  // polled by the scene: declared before it
    std::unique_ptr<game::GameScene> scene_;
    engine::EventSystem widgets_;
    engine::OnScreenControls controls_;
    game::AudioManager* audio_ = nullptr;
    FightMoments moments_;
    FightRenderer renderer_;
    int32_t level_ = 0;
    int matches_ = 0;
    bool matchOver_ = false;
    // The touch controls show from the first press of the mouse or a finger: keyboard and
    // gamepad players keep the whole picture.
    bool touchControlsShown_ = false;
};

}  // namespace app
