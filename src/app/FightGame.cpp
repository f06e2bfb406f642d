#include "app/FightGame.h"

#include <algorithm>
#include <string>

#include "app/FightSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/combat/FightServices.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "game/progress/GameManager.h"
#include "game/ui/AudioManager.h"
#include "scene/fighters/GameManagerProgress.h"

namespace app {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kMusicVolume = 0.45f;
constexpr float kBlockVolume = 0.8f;
constexpr float kCriticalVolume = 0.9f;

}  // namespace

std::unique_ptr<FightGame> FightGame::Create(FightGameOptions options, std::vector<std::string>& errors) {
    // The scene polls the input source the game owns, so the game is made around it.
    auto input = std::make_unique<game::EngineInputSource>();
    std::unique_ptr<game::GameScene> scene = game::GameScene::Create(*input, errors);
    if (scene == nullptr) return nullptr;
    return std::unique_ptr<FightGame>(new FightGame(options, std::move(scene), std::move(input)));
}

FightGame::FightGame(FightGameOptions options, std::unique_ptr<game::GameScene> scene,
                     std::unique_ptr<game::EngineInputSource> input)
    : options_(options),
      input_(std::move(input)),
      scene_(std::move(scene)),
      widgets_(scene_->live()),
      renderer_(FightSprites(scene_->tuning().gameConfig)) {
    engine::Input::SetOnScreenControls(&controls_);
    scene_->live().AddStageHook(engine::Scene::Stage::Input, [this](float) {
        engine::Input::Sample();
        RouteWidgetPointer();
    });
    WireSound();

    auto& bus = game::EventDispatcher::Instance();
    bus.RegisterListener(game::EventID::OnEndGame, game::Callback(this, &FightGame::OnEndGame));
    bus.RegisterListener(game::EventID::OnCampaignModeWin, game::Callback(this, &FightGame::OnRoundWon));
    bus.RegisterListener(game::EventID::OnCampaignModeLose, game::Callback(this, &FightGame::OnRoundLost));
    bus.RegisterListener(game::EventID::OnShowCritical, game::Callback(this, &FightGame::OnCritical));

    const int32_t last = game::GameManager::CAMPAIGN_LEVEL_COUNT - 1;
    level_ = std::clamp(options_.level.value_or(scene_->NextCampaignLevel()), 0, last);
    StartMatch();
}

FightGame::~FightGame() {
    engine::Input::SetOnScreenControls(nullptr);
    game::EventDispatcher::DestroyInstance();
    scene_.reset();
    game::ModeServices::ins = nullptr;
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
    if (pointer.pressed) widgets_.PointerDown(pointer.position);
    widgets_.PointerMove(pointer.position);
    if (pointer.released) widgets_.PointerUp(pointer.position);
}

void FightGame::StartMatch() {
    matchOver_ = false;
    ++matches_;
    engine::Log::Info("fight: campaign level " + std::to_string(level_ + 1));
    scene_->StartCampaign(level_);
}

void FightGame::OnEndGame() {
    // A won match moves the ladder on; the result is kept so the next launch starts there.
    if (fight().campaign->playerWinCount >= game::CampaignController::kWinsToTakeMatch) {
        game::GameManager& progress = scene_->progress();
        if (progress.GetMaxCampaignLevelPass() < level_) progress.SetMaxCampaignLevelPass(level_);
        level_ = std::min(level_ + 1, game::GameManager::CAMPAIGN_LEVEL_COUNT - 1);
    }
    matchOver_ = true;
}

void FightGame::Step() {
    // The next match starts outside the bus post that ended the last one.
    if (matchOver_) StartMatch();
    scene_->Frame(kStep);
    const game::GameController* root = fight().gameController;
    moments_.Update(fight().effects, {root->playerCache, root->enemyCache}, engine::Time::deltaTime());
    if (moments_.Appeared(game::EffectType::Hit) > 0 && audio_ != nullptr)
        audio_->PlayClip("Block", kBlockVolume);
}

bool FightGame::paused() const {
    return fight().onPlay->pauseUI->activeSelf();
}

void FightGame::OnBack() {
    if (!fight().onPlayUi->activeInHierarchy()) return;
    if (paused())
        fight().onPlay->Resume();
    else
        fight().onPlay->Pause();
}

void FightGame::OnFocus(bool focused) {
    if (!focused && fight().onPlayUi->activeInHierarchy() && !paused()) fight().onPlay->Pause();
}

FightView FightGame::View() const {
    return FightView{&scene_->fight(), &scene_->live(), &moments_, touchControlsShown_ ? &controls_ : nullptr,
                     level_};
}

void FightGame::DrawBackdrop(engine::Renderer& renderer) {
    renderer_.DrawBackdrop(renderer, View());
}

void FightGame::Draw(engine::Renderer& renderer) {
    renderer_.Draw(renderer, View());
}

}  // namespace app
