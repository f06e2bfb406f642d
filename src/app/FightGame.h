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
#include "app/ScreenNames.h"
#include "engine/input/OnScreenControls.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Enums.h"
#include "game/input/EngineInputSource.h"
#include "game/input/InputSettings.h"
#include "game/ui/FocusNavigator.h"
#include "scene/game/GameScene.h"

namespace game {
class AudioManager;
class UIManager;
}  // namespace game

namespace app {

class SimulatedProgress;

/// The desktop program's game: the one game scene with the player's saved progress, its screens
/// and fights. It opens on the loading page, then the home page, from which the selection
/// screens and the survival button start fights. Given a mode, it goes straight into a fight of
/// it instead (a campaign level, by default the next; a boss, by default the first not beaten; a
/// survival run); after any fight its result screen leads on. Every fight the screens start
/// (map, boss list, survival button, a result screen's retry) gets a new scene, so it plays from
/// the same state its replay starts from. Keys and gamepad drive the
/// screens through the focus navigator; Esc pauses a fight (so do the pause button and focus
/// loss). The sounds and both music tracks go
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

    /// One 1/60 s frame of the scene (its input stage samples `engine::Input` once).
    void Step() override;
    void Draw(engine::Renderer& renderer) override;
    void DrawBackdrop(engine::Renderer& renderer) override;
    /// Back one screen: pauses a running fight, resumes a paused one, closes a panel, asks to
    /// quit on the home page (carried out in the next step).
    void OnBack() override;
    void OnShown() override;
    /// A menu key or gamepad button (carried out in the next step).
    void OnMenu(game::NavPress press) override;
    /// Losing the focus pauses the fight.
    void OnFocus(bool focused) override;
    /// Told to the view's `game::Resolution` (the picture keeps its shape, letterboxed).
    void OnWindowSize(int width, int height) override;

    /// The mode given at start (none when the game opened on its screens).
    std::optional<game::GameMode> mode() const { return options_.mode; }
    /// Campaign level or boss (0-based) of the first fight of a given mode (0 in survival).
    int32_t index() const { return index_; }
    bool paused() const;
    const game::FightScene& fight() const { return scene_->fight(); }
    engine::Scene& live() { return scene_->live(); }
    game::UIManager& ui() { return *scene_->screens().ui; }
    game::FocusNavigator& navigator() { return *scene_->screens().navigator; }
    const FightMoments& moments() const { return moments_; }

  private:
    FightGame(FightGameOptions options, std::unique_ptr<SimulatedProgress> pictureProgress,
              std::unique_ptr<game::GameScene> scene, std::unique_ptr<game::EngineInputSource> input,
              ArenaLooks arenas);
    FightView View() const;
    void PauseOnce();
    /// A result picture's fight: the side that loses falls at once.
    void DecideForPicture();
    void OnFightOver() { fightOver_ = true; }
    int32_t FirstUnbeatenBoss();
    // Sounds of the fight posted on the bus rather than through a fighter's hook.
    void OnRoundWon();
    void OnRoundLost();
    /// The sound of a round that ended in the step just run, unless it ended the match.
    void PlayRoundSound();
    void OnCritical(const game::CharacterType& striker);
    void StartFight(const game::FightRequest& request);
    /// Replaces the scene by a new one (the progress store keeps everything) and starts the
    /// fight there, exactly as a replay starts it.
    void StartFightInNewScene(const game::FightRequest& request);
    /// Keeps the replay of a fight under way and takes the scene down with its wiring.
    void DropScene();
    void OpenFirstScreen();
    /// Hooks the front-end (devices, widgets, sound, bus listeners) into `scene_`.
    void WireScene();
    /// The replay of the fight that just ended goes to the data folder.
    void KeepReplay();
    void WireSound();
    void RouteWidgetPointer();
    /// The touch controls of the layout the player picked: the stick and its buttons, or the
    /// fight screen's touch buttons.
    void ApplyTouchLayout();

    FightGameOptions options_;
    std::unique_ptr<SimulatedProgress> pictureProgress_;  // a result picture's store: outlives the scene
    std::unique_ptr<game::EngineInputSource> input_;      // polled by the scene: declared before it
    std::unique_ptr<game::GameScene> scene_;
    std::unique_ptr<engine::EventSystem> widgets_;
    engine::OnScreenControls controls_;
    game::AudioManager* audio_ = nullptr;
    FightMoments moments_;
    FightRenderer renderer_;
    int32_t index_ = 0;
    std::optional<game::AudioType> roundSound_;  // a round ended in the step now running
    bool fightOver_ = false;  // a fight ended in the step now running: its replay is kept after it
    std::optional<game::FightRequest> requested_;  // started in a new scene after the step now running
    // The touch controls show from the first press of the mouse or a finger: keyboard and
    // gamepad players keep the whole picture.
    bool touchControlsShown_ = false;
    bool pausedForPicture_ = false;                 // --screen pause: paused once, then the player's
    std::optional<game::TouchLayout> touchLayout_;  // the layout in use, once applied
    std::optional<ResultPicture> resultPicture_;    // --screen of a result screen
};

}  // namespace app
