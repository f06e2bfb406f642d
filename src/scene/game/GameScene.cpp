/*
 * Puts the whole game together and runs its fights, either live or from a recording. A start
 * request is first put in range, then the state the fight depends on is captured, and only then
 * does the mode begin; a replay puts that captured state back and enters through the same last
 * step. During play a hook at the input stage gathers what the player asked for, passes it through
 * the replay driver and carries out what comes back. After each frame that is not plain live play,
 * the driver gets a hash of the fight's state.
 */
#include "scene/game/GameScene.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "game/combat/FightServices.h"
#include "game/core/LevelFiles.h"
#include "game/equipment/ItemCatalogue.h"
#include "game/input/GetInput.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/TrainingController.h"
#include "game/progress/GameManager.h"
#include "game/replay/StateHash.h"
#include "game/ui/UIManager.h"
#include "scene/ads/AdsBuilder.h"
#include "scene/screens/BossListScreen.h"
#include "scene/screens/CampaignScreen.h"
#include "scene/screens/ControlsScreen.h"
#include "scene/screens/DailyQuestScreen.h"
#include "scene/screens/FreeRewardScreen.h"
#include "scene/screens/HomeScreen.h"
#include "scene/screens/HowToPlayScreen.h"
#include "scene/screens/InventoryScreen.h"
#include "scene/screens/LoadingPageScreen.h"
#include "scene/screens/QuitScreen.h"
#include "scene/screens/ResultScreens.h"
#include "scene/screens/ScreenRoots.h"
#include "scene/screens/SettingScreen.h"
#include "scene/screens/ShopScreen.h"
#include "scene/screens/TrainingScreen.h"

namespace game {

// Loads all content before building anything, so one call reports the faults of every loader
// together. Null is returned if `errors` holds anything, including entries the caller left in it,
// so pass an empty list.
std::unique_ptr<GameScene> GameScene::Create(const InputSource& input, std::vector<std::string>& errors) {
    TuningLoadResult tuning = LoadTuningDatabase();
    errors.insert(errors.end(), tuning.errors.begin(), tuning.errors.end());
    ItemCatalogue::Result items = ItemCatalogue::Load();
    errors.insert(errors.end(), items.errors.begin(), items.errors.end());
    ShopOffers::Result offers = ShopOffers::Load();
    errors.insert(errors.end(), offers.errors.begin(), offers.errors.end());
    ReplaySettingsResult replaySettings = LoadReplaySettings();
    errors.insert(errors.end(), replaySettings.errors.begin(), replaySettings.errors.end());
    QuestContent quests = QuestContent::Load();
    errors.insert(errors.end(), quests.errors.begin(), quests.errors.end());
    const ApiData ads = ApiData::Load(errors);
    if (!errors.empty()) return nullptr;

    // The loaded data is moved into the game before anything else is built, because from here on
    // the store, the fight and the screens hold pointers to these members.
    std::unique_ptr<GameScene> game(new GameScene());
    game->tuning_ = std::move(tuning.database);
    game->items_ = std::move(items.data);
    game->offers_ = std::move(offers.offers);
    game->replaySettings_ = replaySettings.settings;
    game->replay_ = std::make_unique<ReplayDriver>(input);
    game->quests_ = std::move(quests);
    engine::Time::Reset();

    // The progress store runs its creation step (first run, day check, VIP) before anything
    // reads progress, so its references are set while its object is still switched off.
    engine::GameObject& managerObject = game->live_.CreateGameObject("GameManager");
    managerObject.SetActive(false);
    GameManager& manager = managerObject.AddComponent<GameManager>();
    manager.config = &game->tuning_.gameConfig;
    manager.weaponData = &game->tuning_.gameConfig.skinData;
    manager.itemData = &game->items_;
    managerObject.SetActive(true);
    game->manager_ = &manager;
    game->playerProgress_ = std::make_unique<GameManagerProgress>(manager);
    // The fight reads progress through this wrapper, so a replay can pin the recorded fighter
    // without changing what the player owns. The screens keep using the store itself.
    game->pinnedProgress_ = std::make_unique<PinnedProgress>(*game->playerProgress_);

    FightSceneDef def;
    def.tuning = &game->tuning_;
    def.progress = game->pinnedProgress_.get();
    // The fight takes its input from the driver, which can feed it recorded input; the screens
    // below are given the raw `input`, so they still respond while a replay runs.
    def.input = &game->replay_->source();
    BuildFightScene(game->live_, game->templates_, def, game->fight_);

    ScreenContext& screens = game->screens_;
    screens.scene = &game->live_;
    screens.templates = &game->templates_;
    screens.tuning = &game->tuning_;
    screens.items = &game->items_;
    screens.quests = &game->quests_;
    screens.progress = &manager;
    screens.fight = &game->fight_;
    screens.input = &input;
    BuildScreenRoots(screens);
    for (void (*build)(ScreenContext&) :
         {BuildHomeScreen, BuildCharacterScreen, BuildSettingScreen, BuildHowToPlayScreen, BuildQuitScreen,
          BuildLoadingPageScreen, BuildInventoryScreen, BuildResultScreens, BuildCampaignScreen,
          BuildBossListScreen, BuildDailyQuestScreen, BuildFreeRewardScreen, BuildControlsScreen,
          BuildTrainingScreen})
        build(screens);
    BuildShopScreen(screens, game->offers_, game->purchases_);
    // Read only after the builders have run, since the screens' context is filled in by them. The
    // two callbacks below keep this pointer.
    UIManager* ui = screens.ui;
    game->fight_.services.ShowPlayUI = [ui] { ui->ShowPlayUI(); };
    game->fight_.services.ShowHomePage = [ui] { ui->ShowHomePage(); };
    BuildAds(screens, ads);
    GameScene* scene = game.get();
    // Runs at the input stage of the live scene's steps, so pauses, refills and touch presses take
    // effect at the same point of a step whether played or replayed.
    game->live_.AddStageHook(engine::Scene::Stage::Input, [scene](float) { scene->TakeStepInput(); });
    auto& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::OnEndGame, Callback(scene, &GameScene::OnEndGame));
    for (EventID won : {EventID::OnCampaignModeWin, EventID::OnSurvivalWin, EventID::OnBossModeWin})
        bus.RegisterListener(won, Callback(scene, &GameScene::OnRoundWon));
    for (EventID lost : {EventID::OnCampaignModeLose, EventID::OnSurvivalLose, EventID::OnBossModeLose})
        bus.RegisterListener(lost, Callback(scene, &GameScene::OnRoundLost));
    // One frame so every component has started and registered on the bus before a mode starts.
    game->Frame();
    return game;
}

// The services are static and hold callbacks into this game's objects, so they are emptied before
// the members are destroyed. The clock is global too and would otherwise carry over into the next
// game.
GameScene::~GameScene() {
    FightServices::ins = {};
    engine::Time::Reset();
}

// The level after the highest one passed, kept in range: a stored -1 gives level 0, and once the
// last level is passed that level is offered again.
int GameScene::NextCampaignLevel() {
    return std::clamp(manager_->GetMaxCampaignLevelPass() + 1, 0, LevelFiles::kCampaignLevelCount - 1);
}

void GameScene::StartCampaign(int index) {
    Start(FightRequest::Campaign(index));
}

void GameScene::StartSurvival() {
    Start(FightRequest::Survival());
}

void GameScene::StartBoss(int index, float startHealth) {
    Start(FightRequest::Boss(index, startHealth));
}

void GameScene::StartTraining(int level, DummyBehaviour behaviour) {
    Start(FightRequest::Training(level, behaviour));
}

// Normalises a request before it is recorded, so the recording holds exactly the values the mode
// is started with. The index is clamped to the mode's own count: a boss index equal to
// `kBossCount` becomes the last boss, and a negative one becomes 0. Survival has no choice of
// level and uses 0.
void GameScene::Start(const FightRequest& request) {
    FightRequest fight = request;
    const bool boss = fight.mode == GameMode::BossMode;
    fight.index = fight.mode == GameMode::Survival
                      ? 0
                      : std::clamp(fight.index, 0,
                                   (boss ? LevelFiles::kBossCount : LevelFiles::kCampaignLevelCount) - 1);
    // What the boss's own set-up makes of the fraction is what the replay keeps.
    fight.bossStartHealth = boss ? BossModeController::SoundPercent(fight.bossStartHealth, fight.index) : 1;
    // Training runs as a form of campaign, and `StartMode` looks at it first, so a leftover
    // setting would otherwise take over a survival or boss fight.
    if (fight.mode != GameMode::Campaign) fight.training.reset();
    // Recording starts before the mode does, so the captured random state and clock are those from
    // before the mode's set-up uses them.
    BeginFight(fight);
    StartMode(fight);
}

// The common last step of `Start` and `StartReplay`. It checks nothing, so the request must
// already be in range.
void GameScene::StartMode(const FightRequest& fight) {
    if (fight.training) {
        fight_.training->StartTraining(fight.index, *fight.training);
        return;
    }
    switch (fight.mode) {
        case GameMode::Campaign:
            fight_.campaign->PlayNewGame(fight.index);
            break;
        case GameMode::Survival:
            fight_.gameController->mode = GameMode::Survival;
            ModeServices::Call(&ModeServices::ShowPlayUI);
            EventDispatcher::Instance().PostEvent(EventID::OnPlaySurvivalMode);
            break;
        case GameMode::BossMode:
            fight_.gameController->mode = GameMode::BossMode;
            ModeServices::Call(&ModeServices::ShowPlayUI);
            // A share below 1 also sets the flag for a reduced start: 0.5 passes true and 0.5,
            // while a full 1 passes false.
            fight_.bossMode->PlayNewGame(fight.index, fight.bossStartHealth < 1, fight.bossStartHealth);
            break;
    }
}

// Returns to the player's real progress and clears the round results, then either drops the driver
// back to plain live play or snapshots what the fight's outcome depends on. Anything new that can
// influence a fight must be captured here and put back in `StartReplay`, or replays will drift
// from the original.
void GameScene::BeginFight(const FightRequest& fight) {
    rounds_ = {};
    ForgetTouchPresses();
    pinnedProgress_->Unpin();
    if (!recordFights_) {
        replay_->StopToLive();
        return;
    }
    ReplaySetup setup;  // its content version is worked out as the fight ends (FinishRecording)
    setup.mode = fight.mode;
    setup.index = fight.index;
    setup.bossStartHealth = fight.bossStartHealth;
    setup.training = fight.training;
    setup.survivalBest = manager_->GetMaxSurvivalLevelPass();
    setup.randomState = engine::Random::Shared().State();
    setup.time = engine::Time::time();
    setup.unscaledTime = engine::Time::unscaledTime();
    // Part of a physics step may be pending between frames; without this remainder a replay's
    // physics steps would fall in different frames.
    setup.physicsAccumulator = live_.physicsAccumulator();
    setup.player = SnapshotFighter(*playerProgress_);
    replay_->BeginRecording(setup);
}

// Empty when the driver has no recording to hand over; the results gathered in `rounds_` go into
// it otherwise.
std::optional<Replay> GameScene::FinishRecording() {
    std::optional<Replay> replay = replay_->FinishRecording(rounds_);
    // Here rather than as the fight starts: it reads every shipped file, which would hold up the
    // first frame of the first fight.
    if (replay) replay->setup.content = ShippedContentVersion(replaySettings_);
    return replay;
}

// Puts back what `BeginFight` captured, and all of it before `StartMode`, which may already draw
// random numbers or read the fighter. It skips `Start` because the recorded setup was normalised
// when it was made, and going through `BeginFight` would unpin the fighter and begin a new
// recording.
void GameScene::StartReplay(const Replay& replay) {
    const ReplaySetup& setup = replay.setup;
    rounds_ = {};
    ForgetTouchPresses();
    manager_->SetMaxSurvivalLevelPass(setup.survivalBest);
    engine::Random::Shared().RestoreState(setup.randomState);
    engine::Time::RestoreClock(setup.time, setup.unscaledTime);
    live_.RestorePhysicsAccumulator(setup.physicsAccumulator);
    pinnedProgress_->Pin(setup.player);
    replay_->BeginPlayback(replay);
    StartMode(RequestOf(setup));
}

void GameScene::ForgetTouchPresses() {
    // A button let go as the last fight's screen closed belongs to that fight.
    if (fight_.touchInput != nullptr) fight_.touchInput->ClearQueue();
}

// Collects this step's wishes, hands them to the driver and acts only on its answer, so that live
// play and playback share one path.
void GameScene::TakeStepInput() {
    // Leaving through the pause panel happens in the sampler (a widget press) and posts
    // `OnEndGame` at once; the step records it, and a replay leaves at the same point.
    const int ended = endedMatches_;
    // Runs before the pause panel is read, so a pause pressed in this step counts in this step.
    if (sampler_) sampler_();
    const bool paused =
        fight_.onPlay != nullptr && fight_.onPlay->pauseUI != nullptr && fight_.onPlay->pauseUI->activeSelf();
    TrainingController* training = fight_.training;
    // Taking the ask does not refill anything yet; that waits for the driver's answer, so a replay
    // refills only where the recording did.
    const bool refill = training != nullptr && training->TakeRefillAsk();
    // The on-screen buttons' presses wait in their queue for this: live they are posted as the
    // step takes them, and a replay posts the recorded ones instead (a press while watching is
    // dropped).
    GetInput* touch = fight_.touchInput;
    std::vector<TouchPress> touches;
    if (touch != nullptr) touches = touch->TakeQueued(StepInput::kTouchesPerStep);
    // Leaving shows up as a change in `endedMatches_` since before the sampler ran, not as a flag,
    // so only a match ended during this step counts.
    const FightActions wanted =
        replay_->TakeStep({paused, endedMatches_ != ended, refill, std::move(touches)});
    if (wanted.refill && training != nullptr) training->Refill();
    if (touch != nullptr)
        for (TouchPress press : wanted.touches) touch->Post(press);
    if (fight_.onPlay == nullptr) return;
    // Leaving comes first and rules out a pause change in the same step. Otherwise the panel is
    // touched only if its state differs from the wanted one, so a pause the player has just made
    // live is not made a second time.
    if (wanted.leave) {
        fight_.onPlay->Home();
    } else if (wanted.paused != paused) {
        if (wanted.paused)
            fight_.onPlay->Pause();
        else
            fight_.onPlay->Resume();
    }
}

// The `game::` prefix is needed: inside the class the plain name finds this method, not the free
// function.
std::uint64_t GameScene::StateHash() const {
    return game::StateHash({fight_.gameController, fight_.onPlay, fight_.campaign, fight_.survival,
                            fight_.bossMode, fight_.environment});
}

// The hash is taken after the scene's frame, so it covers the finished step. In live mode nobody
// needs it and the work is skipped.
void GameScene::Frame(float seconds) {
    live_.Frame(seconds);
    if (replay_->mode() != ReplayDriver::Mode::Live) replay_->AfterStep(StateHash());
}

}  // namespace game
