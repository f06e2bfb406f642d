/*
 * Shows one campaign stage as a set of levels and runs its two actions, starting a level and
 * claiming the stage reward. ShowLevelMap drives the redraw: it closes the stage list, has each
 * CampaignLV show its level, then sets the reward button and the key focus. The open stage is read
 * from ShowStage, while lock state, stars and claims come from GameManager. A claim goes from
 * Reward through CanClaim to StageReward::Pay, after which the reward button is redrawn.
 */
#include "game/modes/LevelMap.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/CampaignController.h"
#include "game/modes/CampaignRecords.h"
#include "game/modes/EnemyLooks.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/Money.h"
#include "game/modes/StageSelection.h"
#include "game/progress/GameManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

void SetActive(engine::Image* image, bool on) {
    if (image != nullptr) image->gameObject().SetActive(on);
}

// The title, star total and reward all take their stage from here, so they agree with one another;
// without a stage list it is stage 0.
int32_t OpenStage() {
    return ShowStage::ins != nullptr ? ShowStage::ins->curStage : 0;
}

}  // namespace

void CampaignLV::Start() {
    if (playBtn != nullptr) playBtn->AddListener([this] { PlayCampaignGame(); });
}

void CampaignLV::Show(int32_t index) {
    GameManager* progress = GameManager::ins;
    // Without a GameManager the highest passed level counts as -1, the value that leaves level 0
    // as the next one to play.
    const int32_t maxPass = progress != nullptr ? progress->GetMaxCampaignLevelPass() : -1;
    Show(index,
         progress != nullptr ? CampaignRecords::Complete(*progress, maxPass) : PlayerCampaignLevelData{},
         maxPass);
}

void CampaignLV::Show(int32_t index, const PlayerCampaignLevelData& records, int32_t maxPass) {
    levelIndex = index;
    if (image != nullptr) image->sprite = EnemyLooks::Icon(index);
    if (levelText != nullptr) levelText->text = std::to_string(index + 1);
    const ShowStage* list = ShowStage::ins;
    const engine::UiColour open = list != nullptr ? list->unlockColor : engine::UiColour{1, 1, 1, 1};
    const engine::UiColour locked =
        list != nullptr ? list->lockColor : engine::UiColour{0.35f, 0.35f, 0.4f, 1};
    const PlayerCampaignLevelInfor record = CampaignRecords::Of(records, index);
    // With level 6 the highest passed, levels 0 to 7 can be played.
    isCanPlay = index <= maxPass + 1;
    // A locked level cannot be pressed, so the keyboard focus passes over it.
    if (playBtn != nullptr) playBtn->interactable = isCanPlay;
    // Looking open takes both the pass count and a record that is not locked; the button above
    // follows the pass count alone.
    const bool shownOpen = isCanPlay && record.lvType != LevelType::Lock;
    if (image != nullptr) image->SetColour(shownOpen ? open : locked);
    SetActive(lockImage, !shownOpen);
    // Stars belong to passed levels only. They are switched off here because the same images are
    // reused when the map shows another stage.
    if (record.lvType != LevelType::Pass || !isCanPlay) {
        for (engine::Image* star : {star1, star2, star3}) SetActive(star, false);
        return;
    }
    // One star shows the middle one; two the outer ones; any other count leaves them as they were.
    switch (record.star) {
        case 1:
            SetActive(star1, false), SetActive(star2, true), SetActive(star3, false);
            break;
        case 2:
            SetActive(star1, true), SetActive(star2, false), SetActive(star3, true);
            break;
        case 3:
            SetActive(star1, true), SetActive(star2, true), SetActive(star3, true);
            break;
        default:
            break;
    }
}

void CampaignLV::PlayCampaignGame() {
    // When FightStartedElsewhere answers true, the press ends here and no match is started from
    // this screen.
    if (!isCanPlay || ModeServices::FightStartedElsewhere(FightRequest::Campaign(levelIndex))) return;
    // The mode is set first, so CurrentSequencer already answers with the campaign sequencer while
    // PlayNewGame runs.
    if (GameController::ins != nullptr) GameController::ins->mode = GameMode::Campaign;
    if (CampaignController::ins != nullptr) CampaignController::ins->PlayNewGame(levelIndex);
}

void StageReward::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void StageReward::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->AddListener([this] { gameObject().SetActive(false); });
}

void StageReward::OnEnable() {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayAudio(AudioType::PopupClaim);
}

// Does not check whether the stage has earned its reward or was paid before; Reward does that
// through CanClaim before calling.
void StageReward::Pay(int32_t stage) {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    const StageRewardInfor reward = data.For(stage);
    // The amounts are multiplied once and used for both the payment and the texts, so the popup
    // shows what was paid: 500 coins with heSo 2 pay and show 1000.
    const int32_t coins = reward.coin * progress->heSo;
    const int32_t gems = reward.gem * progress->heSo;
    // The claim and the money it brings are kept together or not at all.
    progress->Transaction([&] {
        progress->SetStageReward(stage);
        progress->SetCoin(AddMoney(progress->GetCoin(), coins));
        progress->SetGem(AddMoney(progress->GetGem(), gems));
        return true;
    });
    if (coinValue != nullptr) coinValue->text = std::to_string(coins);
    if (gemValue != nullptr) gemValue->text = std::to_string(gems);
    if (UIManager::ins != nullptr) {
        // The balances are read back after the transaction, so the counters show what the store
        // now holds.
        UIManager::ins->ChangeCoin(progress->GetCoin());
        UIManager::ins->ChangeGem(progress->GetGem());
    }
}

void ShowLevel::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void ShowLevel::Start() {
    if (backBtn != nullptr) backBtn->AddListener([this] { Back(); });
    if (reward != nullptr) reward->AddListener([this] { Reward(); });
}

void ShowLevel::ShowLevelMap(int32_t startLevel) {
    // Returning from a result screen opens the map without the stage list's press.
    if (ShowStage::ins != nullptr) ShowStage::ins->HideStageMap(startLevel / GameManager::LEVELS_PER_STAGE);
    if (levelMap != nullptr) levelMap->SetActive(true);
    if (stageTitle != nullptr) stageTitle->text = "STAGE " + std::to_string(OpenStage() + 1);
    const int32_t stars = GameManager::ins != nullptr ? GameManager::ins->GetStarInStage(OpenStage()) : 0;
    if (stageStarText != nullptr)
        stageStarText->text =
            std::to_string(stars) + "/" + std::to_string(stageRewardCount) + "\nstage reward";
    // Entry i shows level startLevel + i. This must come before FirstFocus, which reads the
    // levelIndex and isCanPlay that Show sets.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] != nullptr) levels[i]->Show(startLevel + static_cast<int32_t>(i));
    ShowRewardState();
    if (FocusNavigator::ins == nullptr) return;
    if (const engine::Button* first = FirstFocus()) FocusNavigator::ins->FocusOnArrival(*first);
}

// Picks the button for the keys in order of use: a claimable reward, the next level to play, then
// the first playable level. The last case serves a stage already finished, such as stage 0 when
// level 25 comes next. A null result leaves the focus as it is.
const engine::Button* ShowLevel::FirstFocus() const {
    if (CanClaim()) return reward;
    // The level a player plays next: the one after the highest passed, when it is on this map.
    const int32_t next = GameManager::ins != nullptr ? GameManager::ins->GetMaxCampaignLevelPass() + 1 : 0;
    for (const CampaignLV* level : levels)
        if (level != nullptr && level->levelIndex == next) return level->playBtn;
    for (const CampaignLV* level : levels)
        if (level != nullptr && level->isCanPlay) return level->playBtn;
    return nullptr;
}

bool ShowLevel::CanClaim() const {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return false;
    const int32_t stage = OpenStage();
    if (progress->GetStarInStage(stage) < stageRewardCount) return false;
    const std::vector<bool> taken = progress->GetStageReward();
    // A stage outside the stored list of claims cannot be claimed, so Pay is not reached for one
    // that has no entry.
    return stage >= 0 && static_cast<size_t>(stage) < taken.size() && !taken[static_cast<size_t>(stage)];
}

void ShowLevel::HideLevelMap() {
    if (levelMap != nullptr) levelMap->SetActive(false);
}

void ShowLevel::Back() {
    HideLevelMap();
    if (ShowStage::ins != nullptr) ShowStage::ins->ShowStageMap();
}

void ShowLevel::Reward() {
    if (!CanClaim()) return;
    // The popup is looked up before anything is paid, so without it the reward stays unclaimed.
    StageReward* popup = rewardPopup != nullptr ? rewardPopup->GetComponent<StageReward>() : nullptr;
    if (popup == nullptr) return;
    // Pay fills in the amounts before the popup is activated, so it appears with the right
    // numbers. By the redraw at the end the stage is marked taken, which greys the button.
    popup->Pay(OpenStage());
    rewardPopup->SetActive(true);
    ShowRewardState();
}

// Only a reward that pays looks pressable and takes the keys' focus; a taken reward says so.
void ShowLevel::ShowRewardState() {
    const bool claimable = CanClaim();
    if (reward != nullptr) reward->interactable = claimable;
    if (rewardFace != nullptr) rewardFace->SetColour(claimable ? claimColour : greyedColour);
    if (rewardCaption == nullptr || GameManager::ins == nullptr) return;
    const std::vector<bool> taken = GameManager::ins->GetStageReward();
    const int32_t stage = OpenStage();
    const bool claimed =
        stage >= 0 && static_cast<size_t>(stage) < taken.size() && taken[static_cast<size_t>(stage)];
    // Too few stars and a taken reward both grey the button; only the caption tells them apart.
    rewardCaption->text = claimed ? "CLAIMED" : "CLAIM";
}

}  // namespace game
