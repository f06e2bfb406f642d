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
#include "game/combat/Boss.h"
#include "game/combat/Enemy.h"
#include "game/combat/FightServices.h"
#include "game/core/TuningDatabase.h"
#include "game/hazards/EnvironmentController.h"
#include "game/input/GetCommandInput.h"
#include "game/input/GetInput.h"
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
#include "game/modes/OnSpawn.h"
#include "game/modes/RoundCaption.h"
#include "game/modes/SurvivalController.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/modes/TrainingController.h"
#include "game/modes/TrainingDummy.h"
#include "game/modes/UIAnimation.h"
#include "game/ui/Resolution.h"
#include "scene/fight/FightScreenParts.h"
#include "scene/fight/FightWidgets.h"
#include "scene/fight/TouchButtons.h"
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

// A white label in a widget wide enough for a line of `fontSize` canvas pixels, with a dark rim
// so it reads on the pale sky as on the dark overlays.
engine::Text& Caption(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                      const char* text, float fontSize) {
    engine::Text& caption = Label(s, parent, name, anchor, {900, fontSize * 1.5f}, text, fontSize);
    caption.outlineWidth = fontSize / 18;
    return caption;
}

using engine::UiClip;
using Property = engine::UiClip::Property;

// The caption at `path` pops in from a fifth of its size over 0.4 s from `start` seconds.
void PopIn(UiClip& clip, const char* path, float start) {
    for (Property scale : {Property::ScaleX, Property::ScaleY})
        clip.tracks.push_back({path, scale, {{start, 0.2f, engine::Ease::EaseOut}, {start + 0.4f, 1}}});
}

// A dimmed overlay that plays one clip of `seconds`: shown on its first key, and its caption pops
// in. With `lead`, a first caption of that name stands alone for the first half of the clip and
// the main one takes over for the second. The dim lets presses through, so the fight screen's
// pause button works under it.
engine::ClipPlayer& Overlay(engine::Scene& s, engine::GameObject& parent, const char* name, const char* clip,
                            const char* text, float seconds, const char* lead = nullptr) {
    engine::GameObject& o = Widget(s, parent, name, {0.5f, 0.5f}, {1920, 1080});
    o.GetComponent<engine::RectTransform>()->Stretch();
    engine::Image& dim = o.AddComponent<engine::Image>();
    dim.SetColour({0, 0, 0, 0.6f});
    dim.raycastTarget = false;
    Caption(s, o, "Caption", {0.5f, 0.5f}, text, 120);
    UiClip c{clip, seconds, {}};
    if (lead == nullptr) {
        PopIn(c, "Caption", 0);
    } else {
        Caption(s, o, lead, {0.5f, 0.5f}, "", 120);
        const float half = seconds / 2;
        c.tracks.push_back({lead, Property::Alpha, {{0, 1}, {half - 0.01f, 1}, {half, 0}}});
        c.tracks.push_back({"Caption", Property::Alpha, {{0, 0}, {half - 0.01f, 0}, {half, 1}}});
        PopIn(c, lead, 0);
        PopIn(c, "Caption", half);
    }
    auto& player = o.AddComponent<engine::ClipPlayer>();
    player.AddClip(std::move(c));
    o.AddComponent<UIAnimation>();
    o.SetActive(false);
    return player;
}

// The round's end caption ("K.O.", "TIME") in the middle of the fight, over the fighters: large,
// gold on a dark rim, slammed in from twice its size.
engine::Text& RoundEndCaption(engine::Scene& s, engine::GameObject& ui) {
    engine::Text& caption = Caption(s, ui, "RoundEnd", {0.5f, 0.42f}, "", 200);
    caption.SetColour({1, 0.84f, 0.25f, 1});
    caption.outlineWidth = 12;
    UiClip c{OnPlayManager::kRoundEndClip, 0.3f, {}};
    for (Property scale : {Property::ScaleX, Property::ScaleY})
        c.tracks.push_back({"", scale, {{0, 2.2f, engine::Ease::EaseOut}, {0.18f, 1}}});
    caption.gameObject().AddComponent<engine::ClipPlayer>().AddClip(std::move(c));
    caption.gameObject().SetActive(false);
    return caption;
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
    t.enemy->GetComponent<Enemy>()->families = &tuning.weaponFamilies;
    t.boss->GetComponent<Boss>()->families = &tuning.weaponFamilies;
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
    // The pause panel has a canvas of its own over the fight screen's, so no caption or overlay
    // of any phase of the fight lies over its buttons.
    engine::GameObject& pauseCanvas = s.CreateGameObject("PauseCanvas");
    pauseCanvas.AddComponent<engine::Canvas>().sortingOrder = kPauseCanvasOrder;
    engine::GameObject& pause = Widget(s, pauseCanvas, "PauseUI", {0.5f, 0.5f}, {800, 760});
    pause.AddComponent<engine::Image>().SetColour({0.1f, 0.1f, 0.15f, 0.9f});
    // The title keeps inside the panel it names.
    Caption(s, pause, "Title", {0.5f, 0.13f}, "PAUSED", 80)
        .gameObject()
        .GetComponent<engine::RectTransform>()
        ->sizeDelta.x = 760;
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
    // Beside the end of the opponent's bar, not over it (the bar's full end is there).
    screen.enemyAvatar =
        &Widget(s, ui, "EnemyAvatar", {0.965f, 0.07f}, {110, 110}).AddComponent<engine::Image>();
    screen.campaginMode = &Widget(s, ui, "CampaignMode", {0.5f, 0.14f}, {900, 60});
    screen.survivalMode = &Widget(s, ui, "SurvivalMode", {0.5f, 0.14f}, {900, 60});
    screen.bossMode = &Widget(s, ui, "BossMode", {0.5f, 0.14f}, {900, 60});
    screen.roundEndCaption = &RoundEndCaption(s, ui);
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
    const engine::Vector2 picture = Resolution::CameraSize;
    const HazardArena arena{{picture.x, picture.y - kHudBand / 2}, 0, kArenaHalfWidth};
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
    // The view's half extents, published before anything is laid out across the view.
    engine::GameObject& resolution = live.CreateGameObject("Resolution", &cameraObject);
    resolution.SetActive(false);
    out.resolution = &resolution.AddComponent<Resolution>();
    out.resolution->camera = &camera.camera;
    resolution.SetActive(true);
    BuildFightScreen(live, out);
    // Before the result screens, which draw over it.
    out.touchButtons = &AddTouchButtons(live, out);
    out.touchInput = out.touchButtons->GetComponent<GetInput>();
    camera.background = out.onPlay->backGround;
    // The player's pointer trails the player along the floor.
    engine::GameObject& pointer = live.CreateGameObject("PointerPlayer");
    pointer.SetPosition({kPlayerStart.x, 0});
    pointer.SetActive(false);
    camera.pointerPlayer = &pointer;
    // The edge markers ride with the camera, at the edges of its widest view.
    engine::GameObject& edges = live.CreateGameObject("EdgeMarkers", &cameraObject);
    edges.SetActive(false);  // placed when it becomes active, once it knows its markers
    OnSpawn& spawn = edges.AddComponent<OnSpawn>();
    spawn.right = &live.CreateGameObject("Right", &edges);
    spawn.left = &live.CreateGameObject("Left", &edges);
    engine::Camera2D widest = camera.camera;
    widest.orthographicSize = camera.maxZoom;
    spawn.halfWidth = widest.HalfExtents().x;
    edges.SetActive(true);
    out.edges = &spawn;

    engine::GameObject& overlays = *out.onPlayUi->parent();
    out.loadingClips = &Overlay(live, overlays, "LoadingGame", LoadingGameController::AnimName, "GET READY",
                                def.loadingSeconds);
    out.waitClips = &Overlay(live, overlays, "WaitToFight", CampaignController::WaitAnim, "FIGHT!",
                             def.waitSeconds, "Round");
    RoundCaption& round = out.waitClips->gameObject().AddComponent<RoundCaption>();
    round.text = out.waitClips->gameObject().Find("Round")->GetComponent<engine::Text>();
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
    hooks.SetEnemyAvatar = [screen](const std::string& icon) { screen->SetEnemyAvatar(icon); };
    hooks.coinGetInLevel = &gameController.coinGetInLevel;
    hooks.coinPrize = &out.bossCoinPrize;
    hooks.progress = def.progress;
    ConnectHazardHooks(hooks);
}

}  // namespace game
