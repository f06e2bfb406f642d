#pragma once

// Builds the fight part of the one game scene into a live scene: the fighter templates with their
// command input, executor and behaviour, the arena, the scene root `GameController`, the fight
// screen `OnPlayManager` with its bars, countdown, round markers and pause panel, the campaign,
// survival and boss sequencers with their overlays, the hazard director with its templates, the
// fight camera `MultiTarget`, the loading and wait-to-fight overlays, the pool of hit effects,
// the combo and critical labels, and the pause and leave buttons; and wires the fighters' service
// hooks to them.
//
// Start a campaign match with `fight.campaign->PlayNewGame(level)`; the match ends with
// `OnEndGame` on the bus, after which the result is in
// `campaign->playerWinCount` / `enemyWinCount`.

#include <cstdint>
#include <functional>

#include "game/modes/ModeServices.h"
#include "scene/fighters/FighterTemplates.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class BossModeController;
class CampaignController;
class EffectPooler;
class EnvironmentController;
class SurvivalController;
class SurvivalModeManager;
class Resolution;
class TrainingController;
class CampaignModeManager;
class GameController;
class GetInput;
class InputSource;
class LoadingGameController;
class MultiTarget;
class OnPlayManager;
class OnSpawn;
class PlayerProgress;
class ShowComboUI;
struct TuningDatabase;

/// Names of the fight screen's buttons: the pause button under `FightScene::onPlayUi`, resume and
/// leave under the pause panel (`OnPlayManager::pauseUI`).
struct FightScreenNames {
    static constexpr const char* kPauseButton = "PauseButton";
    static constexpr const char* kResumeButton = "ResumeButton";
    static constexpr const char* kLeaveButton = "LeaveButton";
};

/// Sorting order of the pause panel's canvas: over the fight screen's (10) and its overlays, under
/// the menus' (20), where the how-to-play panel opens over it.
inline constexpr int kPauseCanvasOrder = 11;

/// How far above the fight camera the picture's centre sits, in half view heights, so the floor
/// lands low in the picture. The hazards that move with the view are laid out around that centre.
inline constexpr float kViewFraming = 0.6f;

/// Seconds a pooled hit effect stays up.
inline constexpr float kHitEffectSeconds = 0.3f;

/// What the fight is built from; every pointer is borrowed and must outlive the scene.
struct FightSceneDef {
    const TuningDatabase* tuning = nullptr;    ///< shipped tuning (combo, behaviour and distance tables)
    const PlayerProgress* progress = nullptr;  ///< the saved progress the player is set up from
    const InputSource* input = nullptr;        ///< what the player's command input polls
    float loadingSeconds = 1.5f;               ///< length of the "LoadingGame" clip
    float waitSeconds = 2.0f;                  ///< length of the "WaitToFight" clip
};

/// The built fight; the components live in (and are owned by) the live scene.
struct FightScene {
    FighterTemplates templates;
    Arena arena;
    GameController* gameController = nullptr;
    OnPlayManager* onPlay = nullptr;
    CampaignController* campaign = nullptr;
    CampaignModeManager* campaignMode = nullptr;
    MultiTarget* camera = nullptr;
    Resolution* resolution = nullptr;  ///< the view's half extents, on the camera
    OnSpawn* edges = nullptr;          ///< the view's edge markers, on the camera's object
    LoadingGameController* loading = nullptr;
    engine::ClipPlayer* loadingClips = nullptr;
    engine::ClipPlayer* waitClips = nullptr;
    SurvivalController* survival = nullptr;
    SurvivalModeManager* survivalMode = nullptr;
    BossModeController* bossMode = nullptr;
    TrainingController* training = nullptr;        ///< the training room's fight
    EnvironmentController* environment = nullptr;  ///< the boss fights' hazard director
    EffectPooler* effects = nullptr;               ///< the pool of hit effects
    ShowComboUI* combo = nullptr;                  ///< the combo and critical labels
    int32_t bossCoinPrize = 0;               ///< the boss fight's coin prize (the boss screen's `coinPrize`)
    engine::GameObject* onPlayUi = nullptr;  ///< the fight screen's root (inactive until a match)
    /// The touch buttons' group under `onPlayUi`, off unless the player picks that layout.
    engine::GameObject* touchButtons = nullptr;
    /// Their handlers on the group, whose queued presses the game scene takes each step.
    GetInput* touchInput = nullptr;
    /// Screen, music and ads hooks in use: by default the fight screen switches itself on and
    /// off; the caller may replace any hook (the object must stay where it is).
    ModeServices services;
};

/// Builds the fight into `live` (its fighter templates into `templates`) and installs its hooks
/// (`FightServices::ins`, `ModeServices::ins`, `LoadingGameController::ins`). Call once per scene,
/// before its first frame; `out` must outlive the scene's use of it.
void BuildFightScene(engine::Scene& live, engine::Scene& templates, const FightSceneDef& def,
                     FightScene& out);

}  // namespace game
