#include "app/FightGame.h"

#include <algorithm>
#include <string>

#include "app/EquipmentSprites.h"
#include "app/FightSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "game/combat/FightServices.h"
#include "game/core/EventDispatcher.h"
#include "game/core/LevelFiles.h"
#include "game/hazards/EnvironmentController.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SurvivalController.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/progress/GameManager.h"
#include "game/replay/ReplayLibrary.h"
#include "game/ui/AudioManager.h"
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
    // The scene polls the input source the game owns, so the game is made around it; the keys
    // are read through the player's bindings.
    game::KeyBindings::Current() = game::KeyBindings::Load(engine::KeyValueStore::Shared());
    auto input = std::make_unique<game::EngineInputSource>();
    std::unique_ptr<game::GameScene> scene = game::GameScene::Create(*input, errors);
    if (scene == nullptr) return nullptr;
    return std::unique_ptr<FightGame>(new FightGame(options, std::move(scene), std::move(input)));
}

FightGame::FightGame(FightGameOptions options, std::unique_ptr<game::GameScene> scene,
                     std::unique_ptr<game::EngineInputSource> input)
    : options_(options), input_(std::move(input)), scene_(std::move(scene)), renderer_(GameSprites(*scene_)) {
    engine::Input::SetOnScreenControls(&controls_);
    WireScene();
    switch (options_.mode) {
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
    StartMatch();
}

FightGame::~FightGame() {
    engine::Input::SetOnScreenControls(nullptr);
    if (scene_ != nullptr) KeepReplay();  // a fight under way when the window closes is kept too
    DropScene();
}

void FightGame::WireScene() {
    widgets_ = std::make_unique<engine::EventSystem>(scene_->live());
    scene_->SetDeviceSampler([this] {
        engine::Input::Sample();
        RouteWidgetPointer();
    });
    scene_->SetRecordFights(true);
    WireSound();

    using game::EventID;
    auto& bus = game::EventDispatcher::Instance();
    bus.RegisterListener(EventID::OnEndGame, game::Callback(this, &FightGame::OnEndGame));
    bus.RegisterListener(EventID::OnBossModeWin, game::Callback(this, &FightGame::OnBossWon));
    for (EventID lost : {EventID::OnBossModeLose, EventID::OnSurvivalLose})
        bus.RegisterListener(lost, game::Callback(this, &FightGame::OnModeLost));
    for (EventID won : {EventID::OnCampaignModeWin, EventID::OnSurvivalWin, EventID::OnBossModeWin})
        bus.RegisterListener(won, game::Callback(this, &FightGame::OnRoundWon));
    for (EventID lost : {EventID::OnCampaignModeLose, EventID::OnSurvivalLose, EventID::OnBossModeLose})
        bus.RegisterListener(lost, game::Callback(this, &FightGame::OnRoundLost));
    bus.RegisterListener(EventID::OnShowCritical, game::Callback(this, &FightGame::OnCritical));
}

void FightGame::DropScene() {
    game::EventDispatcher::DestroyInstance();
    widgets_.reset();
    audio_ = nullptr;
    scene_.reset();
    game::ModeServices::ins = nullptr;
}

bool FightGame::RenewScene() {
    DropScene();
    moments_ = FightMoments{};
    std::vector<std::string> errors;
    scene_ = game::GameScene::Create(*input_, errors);
    if (scene_ == nullptr) {
        for (const std::string& error : errors) engine::Log::Error("clashborn: " + error);
        return false;
    }
    WireScene();
    return true;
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
    engine::AudioSource& music =
        live().CreateGameObject("FightMusic", &object).AddComponent<engine::AudioSource>();
    music.clip = "FightMusic";
    music.loop = true;
    music.SetVolume(kMusicVolume);
    audio_->ingameAudio = &music;
    object.SetActive(true);

    game::AudioManager* audio = audio_;
    scene_->fight().services.PlayMusicIngame = [audio] { audio->PlayMusicIngame(); };
    scene_->fight().services.PlayMusic = [audio] { audio->PlayMusic(); };
    game::FightServices::ins.PlayAudio = [audio](game::AudioType type) { audio->PlayAudio(type); };
    scene_->fight().environment->onPlayerHit = [audio] { audio->PlayClip("GetHit", kHazardHitVolume); };
}

void FightGame::OnRoundWon() {
    audio_->PlayAudio(game::AudioType::Win);
}

void FightGame::OnRoundLost() {
    audio_->PlayAudio(game::AudioType::Lose);
}

void FightGame::OnCritical(const game::CharacterType&) {
    audio_->PlayClip("Critical", kCriticalVolume);
}

void FightGame::RouteWidgetPointer() {
    const engine::PointerState& pointer = engine::Input::pointer();
    touchControlsShown_ = touchControlsShown_ || pointer.pressed;
    if (pointer.captured) return;
    if (pointer.pressed) widgets_->PointerDown(pointer.position);
    widgets_->PointerMove(pointer.position);
    if (pointer.released) widgets_->PointerUp(pointer.position);
}

void FightGame::StartMatch() {
    // Every fight after the first starts in a scene of its own, as a replay's playback does, so
    // its replay (the start and each step's input) plays back exactly.
    KeepReplay();
    if (matches_ > 0 && !RenewScene()) return;
    matchOver_ = false;
    bossWon_ = false;
    ++matches_;
    for (engine::GameObject* screen : ResultScreens())
        if (screen != nullptr) screen->SetActive(false);
    switch (options_.mode) {
        case game::GameMode::Campaign:
            engine::Log::Info("fight: campaign level " + std::to_string(index_ + 1));
            scene_->StartCampaign(index_);
            break;
        case game::GameMode::BossMode:
            engine::Log::Info("fight: boss " + std::to_string(index_ + 1));
            scene_->StartBoss(index_);
            break;
        case game::GameMode::Survival:
            engine::Log::Info("fight: survival run");
            scene_->StartSurvival();
            break;
    }
}

void FightGame::OnModeLost() {
    if (options_.mode != game::GameMode::Campaign) EndMatch();
}

void FightGame::EndMatch() {
    // A boss or survival loss posts its lose event and then `OnEndGame`: the fight ends once.
    // What the match pays and records is the result screens' work; the window only moves on.
    if (matchOver_) return;
    matchOver_ = true;
    resultFrames_ = static_cast<int>(kResultSeconds / kStep);
    switch (options_.mode) {
        case game::GameMode::Campaign:
            if (fight().campaign->playerWinCount >= game::CampaignController::kWinsToTakeMatch)
                index_ = std::min(index_ + 1, game::GameManager::CAMPAIGN_LEVEL_COUNT - 1);
            break;
        case game::GameMode::BossMode:
            if (bossWon_) index_ = std::min(index_ + 1, game::LevelFiles::kBossCount - 1);
            break;
        case game::GameMode::Survival:
            break;
    }
}

int32_t FightGame::FirstUnbeatenBoss() {
    const game::PlayerBossLevelData bosses = scene_->progress().BossInfor();
    for (const game::BossLevelInfor& boss : bosses.data)
        if (boss.lvType != game::LevelType::Pass) return boss.index;
    return game::LevelFiles::kBossCount - 1;
}

std::array<engine::GameObject*, 2> FightGame::ResultScreens() const {
    switch (options_.mode) {
        case game::GameMode::BossMode:
            return {fight().bossMode->winUi, fight().bossMode->loseUi};
        case game::GameMode::Survival:
            return {fight().survivalMode->loseUI, nullptr};
        case game::GameMode::Campaign:
            break;
    }
    return {nullptr, nullptr};
}

void FightGame::Step() {
    // The next fight starts outside the bus post that ended the last one, once its result screen
    // has been seen (a fight left through the pause panel shows none).
    if (matchOver_) {
        const std::array<engine::GameObject*, 2> screens = ResultScreens();
        const bool resultShown = std::any_of(screens.begin(), screens.end(), [](const engine::GameObject* s) {
            return s != nullptr && s->activeInHierarchy();
        });
        if (!resultShown || --resultFrames_ <= 0) StartMatch();
        if (scene_ == nullptr) return;
    }
    scene_->Frame(kStep);
    if (matchOver_) KeepReplay();  // after the step, so its hash is in
    const game::GameController* root = fight().gameController;
    moments_.Update(fight().effects, {root->playerCache, FightRenderer::Opponent(fight())},
                    engine::Time::deltaTime());
    if (moments_.Appeared(game::EffectType::Hit) > 0 && audio_ != nullptr)
        audio_->PlayClip("Block", kBlockVolume);
}

bool FightGame::paused() const {
    return scene_ != nullptr && fight().onPlay->pauseUI->activeSelf();
}

void FightGame::OnBack() {
    if (scene_ == nullptr || matchOver_ || !fight().onPlayUi->activeInHierarchy()) return;
    if (paused())
        fight().onPlay->Resume();
    else
        fight().onPlay->Pause();
}

void FightGame::OnFocus(bool focused) {
    if (scene_ != nullptr && !focused && !matchOver_ && fight().onPlayUi->activeInHierarchy() && !paused())
        fight().onPlay->Pause();
}

FightView FightGame::View() const {
    return FightView{&scene_->fight(), &scene_->live(), &moments_, touchControlsShown_ ? &controls_ : nullptr,
                     RivalName()};
}

std::string FightGame::RivalName() const {
    switch (options_.mode) {
        case game::GameMode::BossMode:
            return "BOSS " + std::to_string(index_ + 1);
        case game::GameMode::Survival:
            return "RIVAL  #" + std::to_string(fight().survival->curIndex + 1);
        case game::GameMode::Campaign:
            break;
    }
    return "RIVAL  LV " + std::to_string(index_ + 1);
}

void FightGame::DrawBackdrop(engine::Renderer& renderer) {
    if (scene_ == nullptr) return;
    renderer_.DrawBackdrop(renderer, View());
}

void FightGame::Draw(engine::Renderer& renderer) {
    if (scene_ == nullptr) return;
    renderer_.Draw(renderer, View());
}

}  // namespace app
