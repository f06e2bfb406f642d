#include "app/FightGame.h"

#include <algorithm>
#include <string>

#include "app/FightScreenExtras.h"
#include "app/FightSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/combat/EffectPooler.h"
#include "game/combat/FightServices.h"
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

void LogProblems(const std::vector<std::string>& errors) {
    for (const std::string& error : errors)
        engine::Log::Error("fight: " + error + " (the defaults are used)");
}

}  // namespace

FightGame::FightGame(FightGameOptions options)
    : options_(options),
      tuning_(game::LoadTuningDatabase()),
      catalogue_(game::ItemCatalogue::Load()),
      renderer_(FightSprites(tuning_.database.gameConfig)) {
    LogProblems(tuning_.errors);
    LogProblems(catalogue_.errors);
    engine::Time::Reset();
    engine::Input::SetOnScreenControls(&controls_);
    live_.AddStageHook(engine::Scene::Stage::Input, [this](float) {
        engine::Input::Sample();
        RouteWidgetPointer();
    });

    // The progress store's creation step runs before anything reads progress.
    engine::GameObject& store = live_.CreateGameObject("GameManager");
    store.SetActive(false);
    progressStore_ = &store.AddComponent<game::GameManager>();
    progressStore_->config = &tuning_.database.gameConfig;
    progressStore_->weaponData = &tuning_.database.gameConfig.skinData;
    progressStore_->itemData = &catalogue_.data;
    store.SetActive(true);
    progress_ = std::make_unique<game::GameManagerProgress>(*progressStore_);

    game::FightSceneDef def;
    def.tuning = &tuning_.database;
    def.progress = progress_.get();
    def.input = &input_;
    def.loadingSeconds = options_.loadingSeconds;
    def.waitSeconds = options_.waitSeconds;
    game::BuildFightScene(live_, templates_, def, fight_);
    AddFightScreenExtras(live_, templates_, fight_);
    WireSound();

    auto& bus = game::EventDispatcher::Instance();
    bus.RegisterListener(game::EventID::OnEndGame, game::Callback(this, &FightGame::OnEndGame));
    bus.RegisterListener(game::EventID::OnCampaignModeWin, game::Callback(this, &FightGame::OnRoundWon));
    bus.RegisterListener(game::EventID::OnCampaignModeLose, game::Callback(this, &FightGame::OnRoundLost));
    bus.RegisterListener(game::EventID::OnShowCritical, game::Callback(this, &FightGame::OnCritical));

    const int32_t last = game::GameManager::CAMPAIGN_LEVEL_COUNT - 1;
    level_ = std::clamp(options_.level.value_or(progressStore_->GetMaxCampaignLevelPass() + 1), 0, last);
    StartMatch();
}

FightGame::~FightGame() {
    engine::Input::SetOnScreenControls(nullptr);
    game::EventDispatcher::DestroyInstance();
    game::FightServices::ins = {};
    game::ModeServices::ins = nullptr;
    engine::Time::Reset();
}

void FightGame::WireSound() {
    engine::GameObject& object = live_.CreateGameObject("AudioManager");
    object.SetActive(false);
    audio_ = &object.AddComponent<game::AudioManager>();
    audio_->listClip = tuning_.database.audioClips;
    engine::AudioSource& music =
        live_.CreateGameObject("FightMusic", &object).AddComponent<engine::AudioSource>();
    music.clip = "FightMusic";
    music.loop = true;
    music.SetVolume(kMusicVolume);
    audio_->ingameAudio = &music;
    object.SetActive(true);

    game::AudioManager* audio = audio_;
    fight_.services.PlayMusicIngame = [audio] { audio->PlayMusicIngame(); };
    fight_.services.PlayMusic = [audio] { audio->PlayMusic(); };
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
    fight_.campaign->PlayNewGame(level_);
}

void FightGame::OnEndGame() {
    // A won match moves the ladder on; the result is kept so the next launch starts there.
    if (fight_.campaign->playerWinCount >= game::CampaignController::kWinsToTakeMatch) {
        if (progressStore_->GetMaxCampaignLevelPass() < level_)
            progressStore_->SetMaxCampaignLevelPass(level_);
        level_ = std::min(level_ + 1, game::GameManager::CAMPAIGN_LEVEL_COUNT - 1);
    }
    matchOver_ = true;
}

void FightGame::Step() {
    // The next match starts outside the bus post that ended the last one.
    if (matchOver_) StartMatch();
    live_.Frame(kStep);
    const game::GameController* root = fight_.gameController;
    moments_.Update(game::EffectPooler::ins, {root->playerCache, root->enemyCache},
                    engine::Time::deltaTime());
    if (moments_.Appeared(game::EffectType::Hit) > 0 && audio_ != nullptr)
        audio_->PlayClip("Block", kBlockVolume);
}

bool FightGame::paused() const {
    return fight_.onPlay->pauseUI->activeSelf();
}

void FightGame::OnBack() {
    if (!fight_.onPlayUi->activeInHierarchy()) return;
    if (paused())
        fight_.onPlay->Resume();
    else
        fight_.onPlay->Pause();
}

void FightGame::OnFocus(bool focused) {
    if (!focused && fight_.onPlayUi->activeInHierarchy() && !paused()) fight_.onPlay->Pause();
}

FightView FightGame::View() const {
    return FightView{&fight_, &live_, &moments_, touchControlsShown_ ? &controls_ : nullptr, level_};
}

void FightGame::DrawBackdrop(engine::Renderer& renderer) {
    renderer_.DrawBackdrop(renderer, View());
}

void FightGame::Draw(engine::Renderer& renderer) {
    renderer_.Draw(renderer, View());
}

}  // namespace app
