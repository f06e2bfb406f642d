/*
 * Drives the fight screen: the health bars, the round clock and the decision of who won a round.
 * `OnUpdateHealth` starts a bar animation, and one that ends at zero calls `KnockOut`, which holds
 * the fighters for a beat before `OnWin` or `OnLose` posts the mode's result event. `CountDown`
 * posts a loss by its own route when time runs out. `isWin`, `isLose` and `ending_` keep a round
 * to one result, so `ClearRound` must reset them before the next. A coroutine id of 0 means there
 * is nothing to stop.
 */
#include "game/modes/OnPlayManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/FightServices.h"
#include "game/core/EventDispatcher.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeSequencer.h"
#include "game/modes/ModeServices.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Eases in and out: a quarter of the way in time covers about 0.16 of the distance, so a bar going
// from 1 to 0.6 then stands near 0.94. `t` must lie within 0 and 1.
float SmoothStep(float from, float to, float t) {
    return from + (to - from) * (3 * t * t - 2 * t * t * t);
}

// Without a scene root the screen behaves as in a campaign fight.
GameMode CurrentMode() {
    return GameController::ins != nullptr ? GameController::ins->mode : GameMode::Campaign;
}

}  // namespace

int OnPlayManager::BossSegment(float p) {
    for (int k = 0; k < 4; ++k)
        if (p > 0.8f - 0.2f * static_cast<float>(k) && p <= 1.0f - 0.2f * static_cast<float>(k)) return k;
    return 4;
}

void OnPlayManager::SetEnemyAvatar(const std::string& icon) {
    if (enemyAvatar != nullptr) enemyAvatar->sprite = icon;
}

void OnPlayManager::Awake() {
    ins = this;
}

void OnPlayManager::Start() {
    Bus::RegisterListener(*this, EventID::OnUpdateHealth, Callback(this, &OnPlayManager::OnUpdateHealth));
    // The last round's caption goes with the match (a result screen follows).
    Bus::RegisterListener(*this, EventID::OnEndGame, Callback(this, &OnPlayManager::HideRoundEnd));
}

void OnPlayManager::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void OnPlayManager::OnEnable() {
    // `MultiTarget::OnEndGame` may have put a banner up after the previous match.
    ModeServices::Call(&ModeServices::HideBanner);
    for (engine::GameObject* panel : {campaginMode, survivalMode, bossMode}) SetActive(panel, false);
    SetDefaultHealthBar();
    SetActive(backGround, true);

    const GameMode mode = CurrentMode();
    const ModeSequencer* sequencer =
        GameController::ins != nullptr ? GameController::ins->CurrentSequencer() : nullptr;
    const PlayerProgress* progress = FightServices::ins.progress;
    if (enemyAvatar != nullptr && sequencer != nullptr && progress != nullptr) {
        const auto& skins = progress->config().enemySkins;
        // Portraits repeat after 20 opponents, so index 23 uses skin 3; a negative index counts as
        // 0.
        const size_t index = static_cast<size_t>(std::max(0, sequencer->CurIndex())) % 20;
        if (index < skins.size())
            enemyAvatar->sprite = skins[index].icon;
        else
            engine::Log::Warning("fight screen: no enemy skin " + std::to_string(index) +
                                 " for the portrait");
    }
    // With `endsRounds` off none of the three mode panels shows, while the opponent's bar is still
    // chosen by mode.
    SetActive(campaginMode, endsRounds && mode == GameMode::Campaign);
    SetActive(survivalMode, endsRounds && mode == GameMode::Survival);
    SetActive(bossMode, endsRounds && mode == GameMode::BossMode);
    SetActive(enemyHealth, mode != GameMode::BossMode);
    SetActive(bossHealth, mode == GameMode::BossMode);
}

// Zeroes the caller's id, so a second call does nothing and `countDown_` can be tested for a
// running clock.
void OnPlayManager::Stop(engine::ScheduleId& id) {
    if (id != 0) StopCoroutine(id);
    id = 0;
}

void OnPlayManager::StopBars() {
    Stop(bossBar_);
    Stop(playerBar_);
    Stop(enemyBar_);
}

void OnPlayManager::ClearRound() {
    isLose = false;
    isWin = false;
    // A survival run's next rival comes with the player's bar kept: the last end's caption goes too.
    HideRoundEnd();
    // A beat still running belongs to a round that is over.
    Stop(beat_);
    // During a time-out's closing beat the countdown coroutine is still waiting to post the loss,
    // which would then hit the new round. In other cases a running clock is left alone. `ending_`
    // is read here, so it is reset last.
    if (ending_ == Ending::TimeOut) Stop(countDown_);
    ending_ = Ending::None;
}

void OnPlayManager::SetDefaultHealthBar() {
    // A bar animation left from the last round must not empty the new round's bars.
    Stop(playerBar_);
    Stop(enemyBar_);
    if (leftHealth != nullptr) leftHealth->SetFillAmount(1);
    if (rightHealth != nullptr) rightHealth->SetFillAmount(1);
    percentHealth = 1;
    // Has to come before the clock test below: after a time-out it stops the countdown and zeroes
    // its id, which lets the clock be reset.
    ClearRound();
    // The clock shows the new round's time from its set-up on, not the last round's.
    if (countDown_ == 0) {
        count = kRoundSeconds;
        if (timeCountDown != nullptr) timeCountDown->text = std::to_string(count);
    }
}

void OnPlayManager::ResetHud() {
    // Stopped first, so that `SetDefaultHealthBar` finds no running clock and puts the full time
    // back.
    Stop(countDown_);
    SetDefaultHealthBar();
    SetDefaultBossHealthBar(1);
}

// Refills the opponent's side only: the player's bar, `percentHealth` and a clock in mid-count
// carry over to the next opponent.
void OnPlayManager::SetDefaultEnemyHealthBar() {
    Stop(enemyBar_);
    if (rightHealth != nullptr) rightHealth->SetFillAmount(1);
    ClearRound();
}

void OnPlayManager::SetDefaultBossHealthBar(float percent) {
    Stop(bossBar_);
    DrawBossBar(percent);
    // `lastAmount` is where the next boss animation starts from; `bossHealthAmount` is the settled
    // value, otherwise written when an animation finishes.
    lastAmount = percent;
    bossHealthAmount = percent;
    ClearRound();
}

void OnPlayManager::DrawBossBar(float p) {
    if (bossHealthBar1 == nullptr || bossHealthBar2 == nullptr) return;
    const int k = BossSegment(p);
    // The share of the current band still filled: 0.65 lies in band 1, which ends at 0.6, so the
    // front bar shows a quarter. The back bar shows the next band's colour in full, or nothing in
    // the last band.
    const float f = (p - (1.0f - static_cast<float>(k + 1) * 0.2f)) / 0.2f;
    const auto colour = [this](int i) {
        return static_cast<size_t>(i) < bossHealthColors.size() ? bossHealthColors[static_cast<size_t>(i)]
                                                                : engine::UiColour{};
    };
    bossHealthBar1->SetColour(colour(k));
    bossHealthBar1->SetFillAmount(f);
    if (k < 4) {
        bossHealthBar2->SetColour(colour(k + 1));
        bossHealthBar2->SetFillAmount(1);
    } else {
        bossHealthBar2->SetFillAmount(0);
    }
}

void OnPlayManager::SetBossHealth(float p) {
    if (p <= 0 && bossHealthBar1 != nullptr && bossHealthBar2 != nullptr) {
        bossHealthBar1->SetFillAmount(0);
        bossHealthBar2->SetFillAmount(0);
    }
    DrawBossBar(p);
    lastAmount = p;
}

void OnPlayManager::OnUpdateHealth(const HealthInfor& infor) {
    const float amount =
        infor.maxHealth > 0 ? std::clamp(infor.curHealth / infor.maxHealth, 0.0f, 1.0f) : 0.0f;
    switch (infor.type) {
        case CharacterType::Boss:
            // The old animation must go before a new one starts, or both would write the same bar.
            // The new one continues from the point the old one had drawn.
            Stop(bossBar_);
            bossBar_ = StartCoroutine(BossHealthControl(amount, CharacterType::Boss));
            break;
        case CharacterType::Enemy:
            Stop(enemyBar_);
            enemyBar_ = StartCoroutine(AbateHealth(rightHealth, amount, CharacterType::Enemy));
            break;
        case CharacterType::Player:
            // Takes the new value at once, ahead of the bar, so a result read in mid-animation has
            // the real health.
            percentHealth = amount;
            Stop(playerBar_);
            playerBar_ = StartCoroutine(AbateHealth(leftHealth, amount, CharacterType::Player));
            break;
        default:
            break;
    }
}

engine::Routine OnPlayManager::AbateHealth(engine::Image* image, float amount, CharacterType type) {
    const float from = image != nullptr ? image->fillAmount() : 1.0f;
    for (float i = 0;; co_await engine::NextFrame()) {
        if (i >= 1) break;
        // The animation takes a quarter of a second of `deltaTime`, whatever the size of the hit.
        i += 4 * engine::Time::deltaTime();
        if (image != nullptr) image->SetFillAmount(SmoothStep(from, amount, std::clamp(i, 0.0f, 1.0f)));
    }
    // Tests the target, not the drawn fill, so the round ends only after the bar has visibly
    // emptied.
    if (amount == 0) KnockOut(type);
}

engine::Routine OnPlayManager::BossHealthControl(float amount, CharacterType type) {
    const float from = lastAmount;
    for (float i = 0;; co_await engine::NextFrame()) {
        if (i >= 1) break;
        i += 4 * engine::Time::deltaTime();
        SetBossHealth(SmoothStep(from, amount, std::clamp(i, 0.0f, 1.0f)));
    }
    bossHealthAmount = amount;
    if (amount == 0) KnockOut(type);
}

void OnPlayManager::KnockOut(CharacterType type) {
    // When both fighters' bars empty together, the first to finish decides the round and the
    // second stops here.
    if (!endsRounds || roundDecided() || roundEnding()) return;
    ending_ = Ending::KnockOut;
    // The clock must not reach zero during the beat and start a time-out as well.
    Stop(countDown_);
    ShowRoundEnd(kKnockOutCaption);
    HoldFighters();
    beat_ = StartCoroutine(KnockOutBeat(type));
}

engine::Routine OnPlayManager::KnockOutBeat(CharacterType type) {
    co_await engine::WaitForSeconds(kRoundEndBeat);
    // Zeroed before the result goes out, since a set-up it triggers calls `Stop(beat_)` and would
    // otherwise stop this running coroutine.
    beat_ = 0;
    OnGameOver(type);
}

void OnPlayManager::ShowRoundEnd(const char* caption) {
    if (roundEndCaption == nullptr) return;
    roundEndCaption->text = caption;
    roundEndCaption->gameObject().SetActive(true);
    if (auto* clips = roundEndCaption->gameObject().GetComponent<engine::ClipPlayer>())
        clips->Play(kRoundEndClip);
}

void OnPlayManager::HideRoundEnd() {
    if (roundEndCaption != nullptr) roundEndCaption->gameObject().SetActive(false);
}

void OnPlayManager::HoldFighters() {
    const GameController* root = GameController::ins;
    if (root == nullptr) return;
    if (root->playerCache != nullptr)
        if (auto* input = root->playerCache->GetComponent<GetCommandInput>()) input->SetEnabled(false);
    // Both cached opponents are held, so the mode need not be checked.
    for (engine::GameObject* opponent : {root->enemyCache, root->bossCache})
        if (opponent != nullptr)
            if (auto* ai = opponent->GetComponent<ShortATAI>()) ai->SetEnabled(false);
}

void OnPlayManager::OnGameOver(CharacterType type) {
    if (!endsRounds) return;
    if (type == CharacterType::Player)
        OnLose();
    else
        OnWin();
}

// Posts the result event of the current mode. `thenEndGame` adds `OnEndGame`, which closes the
// match: a knock-out loss does so in survival and boss mode, a win only against a boss.
void OnPlayManager::PostForMode(EventID campaign, EventID survival, EventID boss, bool thenEndGame) {
    switch (CurrentMode()) {
        case GameMode::Campaign:
            Bus::PostEvent(*this, campaign);
            break;
        case GameMode::Survival:
            Bus::PostEvent(*this, survival);
            break;
        case GameMode::BossMode:
            Bus::PostEvent(*this, boss);
            break;
    }
    if (thenEndGame) Bus::PostEvent(*this, EventID::OnEndGame);
}

void OnPlayManager::OnLose() {
    if (roundDecided()) return;
    // Ends the clock, the bars and the beat together. The ids are zeroed before the event is
    // posted, because a listener may start the next round and store new ones.
    StopAllCoroutines();
    countDown_ = 0;
    bossBar_ = playerBar_ = enemyBar_ = beat_ = 0;
    isLose = true;
    PostForMode(EventID::OnCampaignModeLose, EventID::OnSurvivalLose, EventID::OnBossModeLose,
                CurrentMode() != GameMode::Campaign);
}

void OnPlayManager::OnWin() {
    if (roundDecided()) return;
    StopAllCoroutines();
    countDown_ = 0;
    bossBar_ = playerBar_ = enemyBar_ = beat_ = 0;
    isWin = true;
    PostForMode(EventID::OnCampaignModeWin, EventID::OnSurvivalWin, EventID::OnBossModeWin,
                CurrentMode() == GameMode::BossMode);
}

void OnPlayManager::RestartTimerCountDown() {
    Stop(countDown_);
    countDown_ = StartCoroutine(CountDown());
}

engine::Routine OnPlayManager::CountDown() {
    // Shows the full time first and 0 last, so a count of 3 takes three waits.
    for (count = kRoundSeconds;; --count) {
        if (timeCountDown != nullptr) timeCountDown->text = std::to_string(count);
        if (count <= 0) break;
        co_await engine::WaitForSeconds(1);
    }
    if (roundDecided() || roundEnding()) {
        countDown_ = 0;
        co_return;
    }
    // A time-out loses the round without the end of the match; it also decides the round, so a
    // bar still emptying cannot post a second result.
    isLose = true;
    ending_ = Ending::TimeOut;
    StopBars();
    ShowRoundEnd(kTimeCaption);
    HoldFighters();
    co_await engine::WaitForSeconds(kRoundEndBeat);
    // Cleared before posting, as in `KnockOutBeat`: a listener that restarts the timer must not
    // stop this coroutine, and its new id must not be overwritten.
    countDown_ = 0;
    PostForMode(EventID::OnCampaignModeLose, EventID::OnSurvivalLose, EventID::OnBossModeLose, false);
}

void OnPlayManager::Pause() {
    SetActive(pauseUI, true);
    // The time scale is shared by the whole game, so a way out of the pause has to set it back to
    // 1, as `Resume` and `Home` do.
    engine::Time::SetTimeScale(0);
}

void OnPlayManager::Resume() {
    engine::Time::SetTimeScale(1);
    SetActive(pauseUI, false);
}

void OnPlayManager::Home() {
    engine::Time::SetTimeScale(1);
    SetActive(pauseUI, false);
    // Leaving in mid-round posts no win or loss: a beat or time-out still waiting is dropped here,
    // and only `OnEndGame` goes out.
    StopAllCoroutines();
    countDown_ = 0;
    bossBar_ = playerBar_ = enemyBar_ = beat_ = 0;
    Bus::PostEvent(*this, EventID::OnEndGame);
    ModeServices::Call(&ModeServices::ShowHomePage);
}

void OnPlayManager::SetHideOnplay() {
    SetActive(onPlayUi, false);
    SetActive(backGround, false);
}

}  // namespace game
