#include "scene/fight/FightSceneBuilder.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/animation/components/AnimationSystem.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/EnemyAI.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/FightServices.h"
#include "game/core/TuningDatabase.h"
#include "game/hazards/EnvironmentController.h"
#include "game/input/GetCommandInput.h"
#include "game/input/HazardFlags.h"
#include "game/input/PlayerController.h"
#include "game/input/UICompatibility.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/CampaignModeManager.h"
#include "game/modes/GameController.h"
#include "game/modes/LoadingGameController.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SurvivalController.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/modes/TrainingController.h"
#include "game/modes/TrainingDummy.h"
#include "game/modes/UIAnimation.h"
#include "scene/fight/FightScreenParts.h"
#include "scene/fight/FightWidgets.h"
#include "scene/hazards/HazardHooks.h"
#include "scene/hazards/HazardTemplates.h"

namespace game {
namespace {

// Start positions of the fighters, world units (feet on the floor).
constexpr engine::Vector2 kPlayerStart{-2.5f, 0};
constexpr engine::Vector2 kOpponentStart{2.5f, 0};

engine::Image& Bar(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                   engine::UiColour colour, bool fromRight) {
    engine::Image& image = Widget(s, parent, name, anchor, {700, 40}).AddComponent<engine::Image>();
    image.SetColour(colour);
    image.fillOrigin = fromRight ? engine::Image::FillOrigin::End : engine::Image::FillOrigin::Start;
    return image;
}

// A white label in a widget wide enough for a line of `fontSize` canvas pixels.
engine::Text& Caption(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                      const char* text, float fontSize) {
    return Label(s, parent, name, anchor, {600, fontSize * 1.5f}, text, fontSize);
}

// An overlay that plays one clip of `seconds`: shown on its first key, and its text pops in.
engine::ClipPlayer& Overlay(engine::Scene& s, engine::GameObject& parent, const char* name, const char* clip,
                            const char* text, float seconds) {
    engine::GameObject& o = Widget(s, parent, name, {0.5f, 0.5f}, {1920, 1080});
    o.GetComponent<engine::RectTransform>()->Stretch();
    o.AddComponent<engine::Image>().SetColour({0, 0, 0, 0.6f});
    Caption(s, o, "Caption", {0.5f, 0.5f}, text, 120);
    auto& player = o.AddComponent<engine::ClipPlayer>();
    engine::UiClip c;
    c.name = clip;
    c.duration = seconds;
    c.tracks.push_back(
        {"Caption", engine::UiClip::Property::ScaleX, {{0, 0.2f, engine::Ease::EaseOut}, {0.4f, 1}}});
    c.tracks.push_back(
        {"Caption", engine::UiClip::Property::ScaleY, {{0, 0.2f, engine::Ease::EaseOut}, {0.4f, 1}}});
    player.AddClip(std::move(c));
    o.AddComponent<UIAnimation>();
    o.SetActive(false);
    return player;
}

void AddControls(FighterTemplates& t, const FightSceneDef& def) {
    const TuningDatabase& tuning = *def.tuning;
    t.player->SetPosition(kPlayerStart);
    t.player->AddComponent<PlayerController>().comboData = &tuning.playerCombos;
    auto& input = t.player->AddComponent<GetCommandInput>();
    input.source = def.input;
    t.player->AddComponent<UICompatibility>();
    for (auto [fighter, combos] :
         {std::pair{t.enemy, &tuning.enemyCombos}, std::pair{t.boss, &tuning.bossCombos}}) {
        fighter->SetPosition(kOpponentStart);
        fighter->AddComponent<PlayerController>().comboData = combos;
        auto& ai = fighter->AddComponent<ShortATAI>();
        ai.nearAi = &tuning.nearAi;
        ai.normalAi = &tuning.normalAi;
        ai.farAi = &tuning.farAi;
        ai.nearDt = &tuning.nearDistance;
        ai.normalDt = &tuning.normalDistance;
        ai.farDt = &tuning.farDistance;
        ai.bands = &tuning.aiBands;
        ai.scaler = fighter == t.boss ? 1.2f : 1.0f;
        ai.ChangeType(WeaponType::Normal);
    }
    // The training room's random dummy; off in every other fight.
    auto& random = t.enemy->AddComponent<EnemyAI>();
    random.curCombo = &tuning.enemyCombos;
    random.SetEnabled(false);
}

void BuildFightScreen(engine::Scene& s, FightScene& out) {
    engine::GameObject& canvas = s.CreateGameObject("FightCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
    engine::GameObject& ui = Widget(s, canvas, "OnPlayUI", {0.5f, 0.5f}, {1920, 1080});
    ui.GetComponent<engine::RectTransform>()->Stretch();
    ui.SetActive(false);
    out.onPlayUi = &ui;

    engine::GameObject& background = s.CreateGameObject("ArenaBackground");
    engine::GameObject& enemyBars = Widget(s, ui, "EnemyHealth", {0.75f, 0.06f}, {700, 40});
    engine::GameObject& bossBars = Widget(s, ui, "BossHealth", {0.75f, 0.06f}, {700, 40});
    engine::GameObject& pause = Widget(s, ui, "PauseUI", {0.5f, 0.5f}, {800, 760});
    pause.AddComponent<engine::Image>().SetColour({0.1f, 0.1f, 0.15f, 0.9f});
    Caption(s, pause, "Title", {0.5f, 0.13f}, "PAUSED", 80);
    pause.SetActive(false);

    // The fight screen's own component goes on its root, so it hears the screen become active.
    OnPlayManager& screen = ui.AddComponent<OnPlayManager>();
    screen.onPlayUi = &ui;
    screen.backGround = &background;
    screen.pauseUI = &pause;
    screen.enemyHealth = &enemyBars;
    screen.bossHealth = &bossBars;
    screen.leftHealth = &Bar(s, ui, "PlayerHealth", {0.25f, 0.06f}, {0.85f, 0.2f, 0.2f, 1}, false);
    screen.rightHealth = &Bar(s, enemyBars, "Fill", {0.5f, 0.5f}, {0.85f, 0.2f, 0.2f, 1}, true);
    screen.bossHealthBar2 = &Bar(s, bossBars, "Back", {0.5f, 0.5f}, {1, 1, 1, 1}, true);
    screen.bossHealthBar1 = &Bar(s, bossBars, "Front", {0.5f, 0.5f}, {1, 1, 1, 1}, true);
    screen.bossHealthColors = {{0.6f, 0.1f, 0.8f, 1},
                               {0.2f, 0.3f, 0.9f, 1},
                               {0.1f, 0.7f, 0.3f, 1},
                               {0.95f, 0.75f, 0.1f, 1},
                               {0.9f, 0.2f, 0.2f, 1}};
    screen.timeCountDown = &Caption(s, ui, "Countdown", {0.5f, 0.07f}, "99", 72);
    screen.enemyAvatar =
        &Widget(s, ui, "EnemyAvatar", {0.95f, 0.07f}, {110, 110}).AddComponent<engine::Image>();
    screen.campaginMode = &Widget(s, ui, "CampaignMode", {0.5f, 0.14f}, {900, 60});
    screen.survivalMode = &Widget(s, ui, "SurvivalMode", {0.5f, 0.14f}, {900, 60});
    screen.bossMode = &Widget(s, ui, "BossMode", {0.5f, 0.14f}, {900, 60});
    out.onPlay = &screen;

    CampaignModeManager& overlay = screen.campaginMode->AddComponent<CampaignModeManager>();
    overlay.campaignUI = screen.campaginMode;
    for (int i = 0; i < 2; ++i) {
        const float x = 0.05f + 0.1f * static_cast<float>(i);
        overlay.playerIm.push_back(&Widget(s, *screen.campaginMode, "PlayerRound", {x, 0.5f}, {40, 40})
                                        .AddComponent<engine::Image>());
        overlay.enemyIm.push_back(&Widget(s, *screen.campaginMode, "EnemyRound",
                                          {0.95f - 0.1f * static_cast<float>(i), 0.5f}, {40, 40})
                                       .AddComponent<engine::Image>());
    }
    for (auto [screenPtr, name, caption] : {std::tuple{&overlay.winUI, "CampaignWin", "YOU WIN"},
                                            std::tuple{&overlay.loseUI, "CampaignLose", "YOU LOSE"}}) {
        engine::GameObject& result = Widget(s, ui, name, {0.5f, 0.5f}, {900, 600});
        Caption(s, result, "Caption", {0.5f, 0.3f}, caption, 90);
        result.SetActive(false);
        *screenPtr = &result;
    }
    out.campaignMode = &overlay;
}

// The hazard director's two rule flags, as the player's command input reads them.
class DirectorFlags final : public HazardFlags {
  public:
    bool isCantBlock() const override { return EnvironmentController::CantBlock(); }
    bool isCantJump() const override { return EnvironmentController::CantJump(); }
};
const DirectorFlags kDirectorFlags;

// A result screen of a mode: a caption on a panel, hidden until the mode shows it.
engine::GameObject& ResultScreen(engine::Scene& s, engine::GameObject& parent, const char* name,
                                 const char* caption) {
    engine::GameObject& result = Widget(s, parent, name, {0.5f, 0.5f}, {900, 600});
    Caption(s, result, "Caption", {0.5f, 0.3f}, caption, 90);
    result.SetActive(false);
    return result;
}

// Survival and boss sequencers beside the campaign's, sharing the fighters and the overlays.
void AddSurvivalAndBoss(engine::Scene& live, FightScene& out) {
    SurvivalController& survival =
        live.CreateGameObject("SurvivalController").AddComponent<SurvivalController>();
    survival.playerTemplate = out.templates.player;
    survival.enemyTemplate = out.templates.enemy;
    survival.waitAnim = out.waitClips;
    out.gameController->c_Survival = &survival;
    out.survival = &survival;
    // On an object of its own, always active, so it hears the run start while its panel is hidden.
    SurvivalModeManager& survivalOverlay =
        live.CreateGameObject("SurvivalModeManager").AddComponent<SurvivalModeManager>();
    survivalOverlay.survivalMode = out.onPlay->survivalMode;
    survivalOverlay.loseUI = &ResultScreen(live, *out.onPlayUi, "SurvivalLose", "RUN OVER");
    out.survivalMode = &survivalOverlay;

    BossModeController& boss = live.CreateGameObject("BossModeController").AddComponent<BossModeController>();
    boss.playerTemplate = out.templates.player;
    boss.bossTemplate = out.templates.boss;
    boss.waitAnim = out.waitClips;
    boss.winUi = &ResultScreen(live, *out.onPlayUi, "BossWin", "BOSS DEFEATED");
    boss.loseUi = &ResultScreen(live, *out.onPlayUi, "BossLose", "DEFEATED");
    out.gameController->c_BossMode = &boss;
    out.bossMode = &boss;
}

// World units at the top of the picture under the fight screen's bars and clock (150 canvas pixels
// at the closest zoom).
constexpr float kHudBand = 1.0f;

// The boss fights' hazard director with its templates. Hazards that move with the view are laid
// out for the part of the picture below the bars and go under a point of the camera at its centre.
void AddHazards(engine::Scene& live, engine::Scene& templates, engine::Physics2D& physics, FightScene& out) {
    const engine::Vector2 picture = out.camera->camera.HalfExtents();
    const HazardArena arena{{picture.x, picture.y - kHudBand / 2}, 0};
    const HazardTemplates made = BuildHazardTemplates(templates, physics, arena);
    EnvironmentController& director =
        live.CreateGameObject("EnvironmentController").AddComponent<EnvironmentController>();
    AssignHazardTemplates(director, made, arena);
    engine::GameObject& view = live.CreateGameObject("HazardView", &out.camera->gameObject());
    view.SetLocalPosition({0, kViewFraming * picture.y - kHudBand / 2});
    director.mainCamera = &view;
    out.environment = &director;
    HazardFlags::ins = &kDirectorFlags;
}

}  // namespace

void BuildFightScene(engine::Scene& live, engine::Scene& templates, const FightSceneDef& def,
                     FightScene& out) {
    engine::Physics2D& physics = engine::Physics2D::Of(live);
    engine::AnimationSystem::For(live);
    out.arena = BuildArena(live);
    out.templates = BuildFighterTemplates(templates, physics, *def.tuning);
    AddControls(out.templates, def);

    // Creation order is start order is bus registration order: the root clears the fight's
    // counters before the sequencer sets the opponent's prize.
    engine::GameObject& root = live.CreateGameObject("GameController");
    GameController& gameController = root.AddComponent<GameController>();
    out.gameController = &gameController;
    CampaignController& campaign =
        live.CreateGameObject("CampaignController").AddComponent<CampaignController>();
    campaign.playerTemplate = out.templates.player;
    campaign.enemyTemplate = out.templates.enemy;
    gameController.c_Campaign = &campaign;
    out.campaign = &campaign;

    engine::GameObject& cameraObject = live.CreateGameObject("MainCamera");
    MultiTarget& camera = cameraObject.AddComponent<MultiTarget>();
    out.camera = &camera;
    BuildFightScreen(live, out);
    camera.background = out.onPlay->backGround;
    engine::GameObject& pointer = live.CreateGameObject("PointerPlayer");
    pointer.SetActive(false);
    camera.pointerPlayer = &pointer;

    engine::GameObject& overlays = *out.onPlayUi->parent();
    out.loadingClips = &Overlay(live, overlays, "LoadingGame", LoadingGameController::AnimName, "GET READY",
                                def.loadingSeconds);
    out.waitClips =
        &Overlay(live, overlays, "WaitToFight", CampaignController::WaitAnim, "FIGHT!", def.waitSeconds);
    campaign.waitAnim = out.waitClips;
    LoadingGameController& loading =
        live.CreateGameObject("LoadingGameController").AddComponent<LoadingGameController>();
    loading.anim = out.loadingClips;
    loading.enemyAvartar =
        &Widget(live, out.loadingClips->gameObject(), "EnemyAvatar", {0.5f, 0.7f}, {200, 200})
             .AddComponent<engine::Image>();
    out.loading = &loading;
    AddSurvivalAndBoss(live, out);
    engine::GameObject& trainingObject = live.CreateGameObject("TrainingController");
    trainingObject.AddComponent<TrainingDummy>();
    TrainingController& training = trainingObject.AddComponent<TrainingController>();
    training.playerTemplate = out.templates.player;
    training.enemyTemplate = out.templates.enemy;
    training.onPlay = out.onPlay;
    out.training = &training;
    // After the fighter templates: setting the fight layers up resets the hazard layer's rules.
    AddHazards(live, templates, physics, out);
    out.effects = &AddHitEffects(live, templates);
    out.combo = &AddComboLabels(live, out);
    AddPauseControls(live, out);

    engine::GameObject* ui = out.onPlayUi;
    out.services.ShowPlayUI = [ui] { ui->SetActive(true); };
    out.services.ShowHomePage = [ui] { ui->SetActive(false); };
    ModeServices::ins = &out.services;

    OnPlayManager* screen = out.onPlay;
    FightServices& hooks = FightServices::ins;
    hooks.SetDefaultHealthBar = [screen] { screen->SetDefaultHealthBar(); };
    hooks.SetDefaultEnemyHealthBar = [screen] { screen->SetDefaultEnemyHealthBar(); };
    hooks.SetDefaultBossHealthBar = [screen](float percent) { screen->SetDefaultBossHealthBar(percent); };
    hooks.coinGetInLevel = &gameController.coinGetInLevel;
    hooks.coinPrize = &out.bossCoinPrize;
    hooks.progress = def.progress;
    ConnectHazardHooks(hooks);
}

}  // namespace game
