/*
 * Runs the fight camera from bus events and a per-frame update. A mode's start event picks the
 * arena picture and schedules `GetTargets`, which fills `targets` and sets `isMoveAndZoom`; from
 * then on `LateUpdate` moves the pointer, the camera and the zoom toward the fighters. `OnEndGame`
 * stops the follow, including one still waiting to begin. `targets` holds plain pointers to the
 * fighters, so it has to be cleared before those objects go.
 */
#include "game/modes/MultiTarget.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeSequencer.h"
#include "game/modes/ModeServices.h"

namespace game {

using Bus = EventDispatcherExtension;

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // A frame without elapsed time leaves both the position and the carried velocity alone.
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // The polynomial approximates exp(x). With smoothTime 0.2 and deltaTime 0.1, x is 1 and decay
    // about 0.368; from 0 toward 1 at rest, the step returns about 0.26 and leaves a velocity of
    // about 3.7.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The two tests agree when the step went past the target, from whichever side it came.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

void MultiTarget::Awake() {
    ins = this;
}

void MultiTarget::Start() {
    Bus::RegisterListener(*this, EventID::OnPlayCampaignGame, Callback(this, &MultiTarget::OnPlayCampaign));
    Bus::RegisterListener(*this, EventID::OnPlaySurvivalMode, Callback(this, &MultiTarget::OnPlaSurvival));
    Bus::RegisterListener(*this, EventID::OnPlayBossMode, Callback(this, &MultiTarget::OnPlayBossMode));
    Bus::RegisterListener(*this, EventID::OnEndGame, Callback(this, &MultiTarget::OnEndGame));
}

void MultiTarget::OnDestroy() {
    // Another instance may have taken `ins` over in its own `Awake`; only the current holder
    // clears it.
    if (ins == this) ins = nullptr;
}

void MultiTarget::ShowBackground(bool shown) {
    if (background != nullptr) background->SetActive(shown);
}

// An index outside `bgs` keeps the picture already set. A follow still pending is cancelled, so
// two quick starts lead to one `GetTargets`.
void MultiTarget::StartMode(size_t backgroundIndex) {
    training_ = false;
    if (backgroundIndex < bgs.size()) backgroundSprite = bgs[backgroundIndex];
    ShowBackground(true);
    if (follow_ != 0) CancelInvoke(follow_);
    follow_ = Invoke([this] { GetTargets(); }, kFollowDelay);
}

void MultiTarget::OnPlayCampaign() {
    StartMode(engine::Random::Shared().Value() < 0.5f ? 2 : 3);
}

void MultiTarget::OnPlayTraining() {
    OnPlayCampaign();
    // Set after the call, because `StartMode` clears the flag.
    training_ = true;
}

void MultiTarget::OnPlaSurvival() {
    StartMode(1);
}

void MultiTarget::OnPlayBossMode() {
    StartMode(0);
    // Every boss fights in an arena of its own: the boss picture's name and the boss's number.
    const ModeSequencer* boss = GameController::ins != nullptr ? GameController::ins->c_BossMode : nullptr;
    // Replaces the plain picture `StartMode` has just set: with the default `bgs`, index 2 gives
    // "arenaBoss3". Without a boss sequencer the plain name stays.
    if (boss != nullptr && !bgs.empty()) backgroundSprite = bgs[0] + std::to_string(boss->CurIndex() + 1);
}

void MultiTarget::GetTargets() {
    // The scheduled call has fired, so its id must not be cancelled later.
    follow_ = 0;
    targets.clear();
    isMoveAndZoom = true;
    if (pointerPlayer != nullptr) pointerPlayer->SetActive(true);
    ModeServices::Call(&ModeServices::PlayMusicIngame);
    const GameController* root = GameController::ins;
    if (root == nullptr) return;
    // The player goes in first because `MovePointer` follows the front entry.
    if (root->playerCache != nullptr) targets.push_back(root->playerCache);
    engine::GameObject* opponent = root->mode == GameMode::BossMode ? root->bossCache : root->enemyCache;
    if (opponent != nullptr) targets.push_back(opponent);
}

void MultiTarget::LateUpdate() {
    // The empty check also protects the `targets.front()` calls further down.
    if (!isMoveAndZoom || targets.empty()) return;
    const float dt = engine::Time::deltaTime();
    MovePointer();
    Move(dt);
    Zoom(dt);
}

void MultiTarget::MovePointer() {
    if (pointerPlayer == nullptr) return;
    const engine::Vector2 at = pointerPlayer->position();
    const float player = targets.front()->position().x;
    // Closes a fixed share of the gap per call: with 0.3 and a gap of 10, the marker moves 3, then
    // 2.1.
    pointerPlayer->SetPosition({at.x + (player - at.x) * std::clamp(smoothTime, 0.0f, 1.0f), at.y});
}

engine::Vector2 MultiTarget::GetCenterPoint() const {
    if (targets.size() == 1) return targets.front()->position();
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minY = minX, maxY = maxX;
    for (const engine::GameObject* t : targets) {
        const engine::Vector2 p = t->position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {(minX + maxX) / 2, (minY + maxY) / 2};
}

float MultiTarget::GetGreatDistance() const {
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    for (const engine::GameObject* t : targets) {
        const float x = t->position().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    return targets.empty() ? 0 : maxX - minX;
}

void MultiTarget::Move(float deltaTime) {
    const float x = SmoothDamp(camera.position.x, GetCenterPoint().x, vel, smoothTime, deltaTime);
    // The clamped position is also where the next step starts from. The height stays 0, whatever
    // the fighters' centre.
    camera.position = {std::clamp(x, border.x, border.y), 0};
    gameObject().SetPosition(camera.position);
}

void MultiTarget::Zoom(float deltaTime) {
    // With the default limits, fighters 4 apart give a spread of 0.5 and a wanted size of 4.1. A
    // `zoomLimited` of 0 or less selects the widest view instead of dividing by it.
    const float spread = zoomLimited > 0 ? std::clamp(GetGreatDistance() / zoomLimited, 0.0f, 1.0f) : 1.0f;
    const float wanted = minZoom + (maxZoom - minZoom) * spread;
    camera.orthographicSize += (wanted - camera.orthographicSize) * std::clamp(deltaTime, 0.0f, 1.0f);
}

void MultiTarget::OnEndGame() {
    // A match can end before the follow delay is over; a late `GetTargets` would restart the
    // camera and the fight music.
    if (follow_ != 0) CancelInvoke(follow_);
    follow_ = 0;
    targets.clear();
    if (GameController::ins != nullptr) GameController::ins->HideCharacter();
    ShowBackground(false);
    isMoveAndZoom = false;
    // Otherwise the next match's camera would start with this one's speed.
    vel = 0;
    camera = engine::Camera2D{};
    gameObject().SetPosition(camera.position);
    if (pointerPlayer != nullptr) pointerPlayer->SetActive(false);
    // Training is practice between fights: leaving it shows no advertisement.
    if (!std::exchange(training_, false)) ModeServices::Call(&ModeServices::ShowFull);
    if (ModeServices::ins != nullptr && ModeServices::ins->IsShowBannerNow &&
        ModeServices::ins->IsShowBannerNow())
        ModeServices::Call(&ModeServices::ShowBanner);
}

void MultiTarget::HideBG() {
    ShowBackground(false);
    ModeServices::Call(&ModeServices::PlayMusic);
}

}  // namespace game
