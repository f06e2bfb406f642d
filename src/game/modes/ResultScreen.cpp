/*
 * Closes a match: activation records the result once, fills the award lines, and the buttons then
 * retry the match or leave for a menu. OnEnable stores the award and the level index, and the
 * later handlers depend on both: OnComplete pays the stored total again, while Again and Leave use
 * the index to pick the fight or the level map. The win and lose screens share this code and
 * differ only in what outcome() returns. The managers are reached through static pointers that are
 * tested before use, so a missing one skips its step or takes a fallback.
 */
#include "game/modes/ResultScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/ads/FightEndAd.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/BossModeController.h"
#include "game/modes/GameController.h"
#include "game/modes/LevelMap.h"
#include "game/modes/ModeServices.h"
#include "game/modes/MultiTarget.h"
#include "game/progress/GameManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

void Show(engine::Text* text, int32_t value) {
    if (text != nullptr) text->text = std::to_string(value);
}

void Hide(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}

void ShowCoins(int32_t balance) {
    if (UIManager::ins != nullptr) UIManager::ins->ChangeCoin(balance);
}

}  // namespace

// Listeners are added here and not in OnEnable, which runs at each showing and would add them
// again. A win screen leaves retryBtn unbound and a lose screen leaves rewardVideoBtn unbound. The
// lambdas copy `won` because they run after this method has returned.
void ResultScreen::Start() {
    const bool won = MatchResults::IsWin(outcome());
    if (rewardVideoBtn != nullptr && won) rewardVideoBtn->AddListener([this] { RewardVideo(); });
    if (retryBtn != nullptr && !won) retryBtn->AddListener([this] { Retry(); });
    if (continueBtn != nullptr) continueBtn->AddListener([this, won] { won ? Continue() : Ok(); });
}

void ResultScreen::OnEnable() {
    // Without a GameController the number is -1, which never counts as already recorded, so each
    // activation then records anew.
    const int32_t match = GameController::ins != nullptr ? GameController::ins->matchCount : -1;
    // Shown again for the same match (its panel hidden and shown with the fight screen), it only
    // presents what it paid.
    if (match < 0 || match != recordedMatch_) {
        recordedMatch_ = match;
        if (AudioManager::instance != nullptr)
            AudioManager::instance->PlayAudio(MatchResults::IsWin(outcome()) ? AudioType::Win
                                                                             : AudioType::Lose);
        const FinishedMatch finished = MatchResults::Read(outcome());
        // Kept beyond this call: Again and Leave need the index after the buttons are pressed.
        curIndex = finished.index;
        award = GameManager::ins != nullptr ? MatchResults::Record(finished, *GameManager::ins)
                                            : MatchResults::Award(finished, 1, -1, -1);
        // Read after Record, so the coin display includes what this match has just paid.
        if (GameManager::ins != nullptr) ShowCoins(GameManager::ins->GetCoin());
    }
    Show();
}

// Only copies and displays `award`, paying nothing, so it can run at every activation.
void ResultScreen::Show() {
    prize = award.prize;
    perfect = award.perfect;
    firstStrike = award.firstStrike;
    // The field holds the award line divided by kCoinsPerCombo, whereas maxComboText below shows
    // the undivided amount.
    maxCombo = award.maxCombo / MatchResults::kCoinsPerCombo;
    total = award.total;
    // The qualifier is needed: inside the class, plain Show finds the member without parameters
    // and hides the free function.
    game::Show(missionText, award.mission);
    game::Show(prizeText, award.prize);
    game::Show(perfectText, award.perfect);
    game::Show(firstStrikeText, award.firstStrike);
    game::Show(maxComboText, award.maxCombo);
    game::Show(totalText, award.total);
    // With 2 stars earned, images 0 and 1 are lit and image 2 is dark.
    for (int i = 0; i < 3; ++i)
        if (stars[i] != nullptr) stars[i]->sprite = i < award.stars ? litStar : darkStar;
    if (winAnim != nullptr) winAnim->Play(WinClip);
}

void ResultScreen::RewardVideo() {
    if (API::Instance != nullptr) API::Instance->ShowVideo([this] { OnComplete(); });
}

// Pays `total` on top of what OnEnable recorded, so an award of 150 brings 300 altogether.
void ResultScreen::OnComplete() {
    if (GameManager::ins != nullptr) ShowCoins(MatchResults::PayAgain(total, *GameManager::ins));
    Leave();
}

void ResultScreen::Continue() {
    StopSound();
    Leave();
}

void ResultScreen::Ok() {
    Continue();
}

void ResultScreen::Retry() {
    StopSound();
    Hide(&gameObject());
    // The ad the fight ended with comes between this result and the next fight, never over either.
    if (FightEndAd::ins == nullptr) return Again();
    FightEndAd::ins->ShowThen([this] { Again(); });
}

// Rebuilds the request from the outcome's mode and the stored index. If FightStartedElsewhere
// returns true the method ends there; otherwise the mode's play event is posted, so the fight is
// not started by both routes.
void ResultScreen::Again() {
    const GameMode mode = MatchResults::ModeOf(outcome());
    FightRequest again = FightRequest::Of(mode, curIndex);
    // A boss fight is tried again from the health it started with, a continued one too.
    if (mode == GameMode::BossMode && BossModeController::ins != nullptr)
        again.bossStartHealth = BossModeController::ins->percent;
    if (ModeServices::FightStartedElsewhere(again)) return;
    switch (mode) {
        case GameMode::Campaign:
            return Bus::PostEvent(*this, EventID::OnPlayCampaignGame);
        case GameMode::BossMode:
            return Bus::PostEvent(*this, EventID::OnPlayBossMode);
        case GameMode::Survival:
            return Bus::PostEvent(*this, EventID::OnPlaySurvivalMode);
    }
}

void ResultScreen::StopSound() {
    if (AudioManager::instance != nullptr) AudioManager::instance->StopAudio();
}

void ResultScreen::Leave() {
    Hide(&gameObject());
    for (engine::GameObject* overlay : {campaignUI, bossUI, survivalUI}) Hide(overlay);
    if (MultiTarget::ins != nullptr) MultiTarget::ins->HideBG();
    // With no UIManager the home page is requested through ModeServices, and no mode page is
    // opened after it.
    if (UIManager::ins == nullptr) return ModeServices::Call(&ModeServices::ShowHomePage);
    UIManager::ins->ShowHomePage();
    switch (MatchResults::ModeOf(outcome())) {
        case GameMode::Campaign:
            // The level map comes last because ShowStage hides it whenever the stage list becomes
            // active. Integer division rounds the index down to its stage's first level: with 20
            // levels per stage, index 47 gives 40.
            UIManager::ins->ShowCampaignStage();
            // The map of the stage the match was in (the stage last opened, when it came from the map).
            if (ShowLevel::ins != nullptr)
                ShowLevel::ins->ShowLevelMap(curIndex / GameManager::LEVELS_PER_STAGE *
                                             GameManager::LEVELS_PER_STAGE);
            break;
        case GameMode::BossMode:
            UIManager::ins->ShowBossStage();
            break;
        case GameMode::Survival:
            break;
    }
}

}  // namespace game
