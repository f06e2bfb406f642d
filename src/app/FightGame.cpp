#include "app/FightGame.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/EquipmentSprites.h"
#include "app/FightSprites.h"
#include "app/RivalName.h"
#include "app/ScreenNames.h"
#include "app/sim/SimulatedProgress.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/combat/Entity.h"
#include "game/combat/FightServices.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LevelFiles.h"
#include "game/hazards/EnvironmentController.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/CampaignModeManager.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SurvivalController.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/modes/TrainingController.h"
#include "game/progress/GameManager.h"
#include "game/replay/ReplayLibrary.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LoadingPage.h"
#include "game/ui/Resolution.h"
#include "game/ui/UIManager.h"
#include "scene/fighters/GameManagerProgress.h"

namespace app {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kMusicVolume = 0.45f;
constexpr float kBlockVolume = 0.8f;
constexpr float kCriticalVolume = 0.9f;
constexpr float kHazardHitVolume = 0.85f;

// Every picture the widgets name: the fight screen's and the equipment screens'.
std::vector<engine::VectorShape> GameSprites(const game::GameScene& scene) {
    std::vector<engine::VectorShape> shapes = FightSprites(scene.tuning().gameConfig);
    std::vector<engine::VectorShape> equipment =
        EquipmentSprites(scene.tuning().gameConfig, *scene.screens().items);
    shapes.insert(shapes.end(), std::make_move_iterator(equipment.begin()),
                  std::make_move_iterator(equipment.end()));
    return shapes;
}

}  // namespace

std::unique_ptr<FightGame> FightGame::Create(FightGameOptions options, std::vector<std::string>& errors) {
    // A result picture pays and records into a store of its own, never the player's; its
    // player has seen the first fight's keys, so they do not stand over the result.
    std::unique_ptr<SimulatedProgress> pictureProgress;
    if (ResultPictureNamed(options.screen)) {
        pictureProgress = std::make_unique<SimulatedProgress>(std::nullopt);
        engine::KeyValueStore::Shared().SetInt(game::GameManager::BASIC_KEYS_SHOWN, 1);
    }
    // The scene polls the input source the game owns, so the game is made around it; the keys
    // are read through the player's bindings.
    game::KeyBindings::Current() = game::KeyBindings::Load(engine::KeyValueStore::Shared());
    game::InputSettings::Current() = game::InputSettings::Load(engine::KeyValueStore::Shared());
    auto input = std::make_unique<game::EngineInputSource>();
    std::unique_ptr<game::GameScene> scene = game::GameScene::Create(*input, errors);
    ArenaLooks arenas = ArenaLooks::Load(errors);
    if (scene == nullptr || !errors.empty()) return nullptr;
    return std::unique_ptr<FightGame>(new FightGame(options, std::move(pictureProgress), std::move(scene),
                                                    std::move(input), std::move(arenas)));
}

FightGame::FightGame(FightGameOptions options, std::unique_ptr<SimulatedProgress> pictureProgress,
                     std::unique_ptr<game::GameScene> scene, std::unique_ptr<game::EngineInputSource> input,
                     ArenaLooks arenas)
    : options_(options),
      pictureProgress_(std::move(pictureProgress)),
      input_(std::move(input)),
      scene_(std::move(scene)),
      renderer_(GameSprites(*scene_), std::move(arenas)),
      resultPicture_(ResultPictureNamed(options_.screen)) {
    engine::Input::SetOnScreenControls(&controls_);
    WireScene();

    // The pause panel's picture needs a fight: the next campaign level, paused once released.
    if (options_.screen == kPauseScreen && !options_.mode) options_.mode = game::GameMode::Campaign;
    // A result picture: the first fight of its mode, decided as soon as the fighters are released.
    if (resultPicture_) {
        options_.mode = resultPicture_->mode;
        options_.index = 0;
    }
    if (!options_.mode) {
        OpenFirstScreen();
        return;
    }
    switch (*options_.mode) {
        case game::GameMode::Campaign:
            index_ = std::clamp(options_.index.value_or(scene_->NextCampaignLevel()), 0,
                                game::GameManager::CAMPAIGN_LEVEL_COUNT - 1);
            break;
        case game::GameMode::BossMode:
            index_ =
                std::clamp(options_.index.value_or(FirstUnbeatenBoss()), 0, game::LevelFiles::kBossCount - 1);
            break;
        case game::GameMode::Survival:
            break;
    }
    for (game::EventID released : {game::EventID::OnWaitTFightCampaign, game::EventID::OnWaitToFightSurvival,
                                   game::EventID::OnWaitToFightBossMode}) {
        auto& bus = game::EventDispatcher::Instance();
        if (options_.screen == kPauseScreen)
            bus.RegisterListener(released, game::Callback(this, &FightGame::PauseOnce));
        if (resultPicture_)
            bus.RegisterListener(released, game::Callback(this, &FightGame::DecideForPicture));
    }
    StartFight(game::FightRequest::Of(*options_.mode, index_));
}

void FightGame::DecideForPicture() {
    const engine::GameObject* loser =
        resultPicture_->playerWins ? FightRenderer::Opponent(fight()) : fight().gameController->playerCache;
    if (auto* entity = loser != nullptr ? loser->GetComponent<game::Entity>() : nullptr)
        entity->TakenDamageBody(1e9f);
}

void FightGame::OpenFirstScreen() {
    game::UIManager& screens = ui();
    if (OpenScreen(screens, options_.screen)) return;
    // The home page is made ready under the loading page, which shows it at the end of its clip.
    screens.ShowHomePage();
    screens.homePageUI->SetActive(false);
    screens.loadingPage->GetComponent<game::LoadingPage>()->Play();
}

void FightGame::PauseOnce() {
    if (std::exchange(pausedForPicture_, true)) return;
    fight().onPlay->Pause();
}

FightGame::~FightGame() {
    engine::Input::SetOnScreenControls(nullptr);
    DropScene();
}

void FightGame::DropScene() {
    engine::Input::SetInterfaceHitTest({});
    KeepReplay();  // a fight under way when the scene goes is kept too
    game::EventDispatcher::DestroyInstance();
    widgets_.reset();
    audio_ = nullptr;
    scene_.reset();
    game::ModeServices::ins = nullptr;
}

void FightGame::StartFightInNewScene(const game::FightRequest& request) {
    DropScene();
    std::vector<std::string> errors;
    scene_ = game::GameScene::Create(*input_, errors);
    if (scene_ == nullptr) {
        // The content loaded when the window opened; it can only fail now if it changed on disk.
        for (const std::string& error : errors) engine::Log::Error(error);
        engine::Log::Error("fight: the game scene could not be made again; the program ends");
        std::exit(1);
    }
    WireScene();
    moments_ = FightMoments{};
    StartFight(request);
}

void FightGame::WireScene() {
    widgets_ = std::make_unique<engine::EventSystem>(scene_->live());
    // A press on a widget is the widget's, not the touch controls' (unless the fight lets
    // presses over its labels through: `UICompatibility`).
    engine::Input::SetInterfaceHitTest(
        [this](engine::Vector2 p) { return widgets_ != nullptr && widgets_->Raycast(p) != nullptr; });
    scene_->SetDeviceSampler([this] {
        engine::Input::Sample();
        RouteWidgetPointer();
        // Keys and gamepad act on the screens here too (Esc pauses, the pause panel's keys
        // resume or leave), before the step's input is taken, so the replay records them.
        navigator().RunQueued();
    });
    scene_->SetRecordFights(true);
    // Every fight the screens start gets a scene of its own after this step (see Step).
    scene_->fight().services.StartFight = [this](const game::FightRequest& request) {
        requested_ = request;
        return true;
    };
    WireSound();

    using game::EventID;
    auto& bus = game::EventDispatcher::Instance();
    bus.RegisterListener(EventID::OnEndGame, game::Callback(this, &FightGame::OnFightOver));
    // A boss fight or survival run lost by time-out posts no `OnEndGame`.
    for (EventID lost : {EventID::OnBossModeLose, EventID::OnSurvivalLose})
        bus.RegisterListener(lost, game::Callback(this, &FightGame::OnFightOver));
    for (EventID won : {EventID::OnCampaignModeWin, EventID::OnSurvivalWin, EventID::OnBossModeWin})
        bus.RegisterListener(won, game::Callback(this, &FightGame::OnRoundWon));
    for (EventID lost : {EventID::OnCampaignModeLose, EventID::OnSurvivalLose, EventID::OnBossModeLose})
        bus.RegisterListener(lost, game::Callback(this, &FightGame::OnRoundLost));
    bus.RegisterListener(EventID::OnShowCritical, game::Callback(this, &FightGame::OnCritical));
}

void FightGame::KeepReplay() {
    if (std::optional<game::Replay> replay = scene_->FinishRecording())
        game::ReplayLibrary::Keep(*replay, scene_->replaySettings().keptFights);
}

void FightGame::WireSound() {
    engine::GameObject& object = live().CreateGameObject("AudioManager");
    object.SetActive(false);
    audio_ = &object.AddComponent<game::AudioManager>();
    audio_->listClip = scene_->tuning().audioClips;
    audio_->trackVolume = kMusicVolume;
    for (auto [track, clip] :
         {std::pair{&audio_->ingameAudio, "FightMusic"}, std::pair{&audio_->musicAudio, "MenuMusic"}}) {
        engine::AudioSource& music =
            live().CreateGameObject(clip, &object).AddComponent<engine::AudioSource>();
        music.clip = clip;
        music.loop = true;
        music.SetVolume(kMusicVolume);
        *track = &music;
    }
    object.SetActive(true);

    game::AudioManager* audio = audio_;
    scene_->fight().services.PlayMusicIngame = [audio] { audio->PlayMusicIngame(); };
    scene_->fight().services.PlayMusic = [audio] { audio->PlayMusic(); };
    game::FightServices::ins.PlayAudio = [audio](game::AudioType type) { audio->PlayAudio(type); };
    scene_->fight().environment->onPlayerHit = [audio] { audio->PlayClip("GetHit", kHazardHitVolume); };
}

void FightGame::OnRoundWon() {
    roundSound_ = game::AudioType::Win;
}

void FightGame::OnRoundLost() {
    roundSound_ = game::AudioType::Lose;
}

void FightGame::PlayRoundSound() {
    const std::optional<game::AudioType> sound = std::exchange(roundSound_, std::nullopt);
    if (!sound || audio_ == nullptr) return;
    // The round that ends the match is heard from its result screen alone.
    const game::FightScene& f = fight();
    for (const engine::GameObject* result : {f.campaignMode->winUI, f.campaignMode->loseUI, f.bossMode->winUi,
                                             f.bossMode->loseUi, f.survivalMode->loseUI})
        if (result->activeSelf()) return;
    audio_->PlayAudio(*sound);
}

void FightGame::OnCritical(const game::CharacterType&) {
    audio_->PlayClip("Critical", kCriticalVolume);
}

void FightGame::RouteWidgetPointer() {
    const engine::PointerState& pointer = engine::Input::pointer();
    touchControlsShown_ = touchControlsShown_ || pointer.pressed;
    if (pointer.pressed) navigator().HideFocus();
    if (pointer.captured) return;
    if (pointer.pressed) widgets_->PointerDown(pointer.position);
    widgets_->PointerMove(pointer.position);
    if (pointer.released) widgets_->PointerUp(pointer.position);
}

void FightGame::StartFight(const game::FightRequest& request) {
    engine::Log::Info("fight: " + game::FightTitle(request));
    scene_->Start(request);
}

int32_t FightGame::FirstUnbeatenBoss() {
    const game::PlayerBossLevelData bosses = scene_->progress().BossInfor();
    for (const game::BossLevelInfor& boss : bosses.data)
        if (boss.lvType != game::LevelType::Pass) return boss.index;
    return game::LevelFiles::kBossCount - 1;
}

void FightGame::ApplyTouchLayout() {
    const game::TouchLayout layout = game::InputSettings::Current().touchLayout;
    if (touchLayout_ == layout) return;
    touchLayout_ = layout;
    const bool stick = layout == game::TouchLayout::Stick;
    if (!stick) {
        // Whatever the stick held is let go with it.
        controls_.Update(engine::PointerState{});
        controls_.WriteTo(engine::InputDevice::Touch);
    }
    engine::Input::SetOnScreenControls(stick ? &controls_ : nullptr);
    fight().touchButtons->SetActive(!stick);
}

void FightGame::Step() {
    ApplyTouchLayout();
    scene_->Frame(kStep);
    PlayRoundSound();
    // The replay is kept after the step that ended the fight, so that step's hash is in.
    if (std::exchange(fightOver_, false)) KeepReplay();
    if (const std::optional<game::FightRequest> request = std::exchange(requested_, std::nullopt))
        StartFightInNewScene(*request);
    const game::GameController* root = fight().gameController;
    moments_.Update(fight().effects, {root->playerCache, FightRenderer::Opponent(fight())},
                    engine::Time::deltaTime());
    if (moments_.Appeared(game::EffectType::Hit) > 0 && audio_ != nullptr)
        audio_->PlayClip("Block", kBlockVolume);
}

bool FightGame::paused() const {
    return fight().onPlay->pauseUI->activeSelf();
}

void FightGame::OnBack() {
    navigator().Queue(game::NavCommand::Back);
}

void FightGame::OnShown() {
    navigator().FrameShown();
}

void FightGame::OnMenu(game::NavPress press) {
    navigator().Queue(press);
}

void FightGame::OnFocus(bool focused) {
    // Only a fight in progress pauses: a result screen (it has buttons) stays as it is.
    const bool fighting = fight().onPlayUi->activeInHierarchy() && navigator().ActiveScreen() == nullptr;
    if (!focused && fighting && !paused()) fight().onPlay->Pause();
}

void FightGame::OnWindowSize(int width, int height) {
    if (fight().resolution != nullptr) fight().resolution->OnWindowSize(width, height);
}

FightView FightGame::View() const {
    const engine::GameObject* held =
        engine::Input::pointer().held ? widgets_->currentSelectedGameObject() : nullptr;
    return FightView{&scene_->fight(),
                     &scene_->live(),
                     &moments_,
                     touchControlsShown_ && touchLayout_ != game::TouchLayout::Buttons ? &controls_ : nullptr,
                     RivalName(fight()),
                     scene_->screens().navigator,
                     held != nullptr ? held->GetComponent<engine::Button>() : nullptr};
}

void FightGame::DrawBackdrop(engine::Renderer& renderer) {
    renderer_.DrawBackdrop(renderer, View());
}

void FightGame::Draw(engine::Renderer& renderer) {
    renderer_.Draw(renderer, View());
}

}  // namespace app
