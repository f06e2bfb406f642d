/*
 * Fills the boss list from the saved records and starts the chosen fight. Each activation copies
 * the records into bossData, sets up the entries and opens the first unbeaten boss. Turning a
 * page, by scrolling or through BossItem::Show, ends in ShowInfor, which sets curIndex and
 * percent. Those two fields decide which buttons show and what Play starts, so they must match the
 * page on view.
 */
#include "game/modes/BossSelection.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/modes/BossModeController.h"
#include "game/modes/EnemyLooks.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/progress/GameManager.h"
#include "game/ui/CentredRow.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/PagedSnap.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

void SetActive(engine::Image* image, bool on) {
    if (image != nullptr) image->gameObject().SetActive(on);
}

}  // namespace

void BossItem::Start() {
    if (showBtn != nullptr) showBtn->AddListener([this] { Show(); });
}

void BossItem::SetUp(const BossLevelInfor& infor) {
    SetActive(lockIm, infor.lvType == LevelType::Lock);
    SetActive(killIm, infor.lvType == LevelType::Pass);
    // The picture follows the entry's own curIndex and not the record, so curIndex must be
    // assigned before this is called.
    if (avatar != nullptr) avatar->sprite = EnemyLooks::Icon(curIndex);
}

// Only turns the page; the name, health and buttons follow from the list's onPageSelected event.
void BossItem::Show() {
    if (ShowBossUI::ins != nullptr && ShowBossUI::ins->snapScroll != nullptr)
        ShowBossUI::ins->snapScroll->GoToScreen(curIndex);
}

void ShowBossUI::OnDestroy() {
    if (ins == this) ins = nullptr;
}

// The listeners are added here and not in OnEnable, which runs on every activation and would add
// them again each time.
void ShowBossUI::Start() {
    if (snapScroll != nullptr)
        snapScroll->onPageSelected.AddListener([this](int32_t page) { OnSelectedPanel(page); });
    if (startNewMatchBtn != nullptr) startNewMatchBtn->AddListener([this] { StartNewMatch(); });
    if (continueBtn != nullptr) continueBtn->AddListener([this] { ContinueBoss(); });
}

void ShowBossUI::OnEnable() {
    // This is a copy, so changes to the stored records appear here only at the next activation.
    bossData = GameManager::ins != nullptr ? GameManager::ins->BossInfor() : PlayerBossLevelData{};
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == nullptr) continue;
        if (const BossLevelInfor* record = Record(static_cast<int32_t>(i)))
            items[i]->SetUp(*record);
        else
            items[i]->SetUp({static_cast<int32_t>(i), LevelType::Lock, 1, true});
    }
    const int32_t first = FirstUnbeaten();
    if (snapScroll != nullptr) snapScroll->GoToScreen(first);
    // The page listener does this too, but the first activation comes before Start adds it.
    ShowInfor(first);
    // Comes after ShowInfor, which decides whether the button is active for this boss.
    if (FocusNavigator::ins != nullptr && startNewMatchBtn != nullptr &&
        startNewMatchBtn->gameObject().activeSelf())
        FocusNavigator::ins->FocusOnArrival(*startNewMatchBtn);
}

// The search stops at the shorter of the two lists, so the result has both an entry and a record.
// With Pass, Pass, Unlock, Lock it returns 2; without any Unlock it falls back to 0.
int32_t ShowBossUI::FirstUnbeaten() const {
    for (size_t i = 0; i < items.size() && i < bossData.data.size(); ++i)
        if (bossData.data[i].lvType == LevelType::Unlock) return static_cast<int32_t>(i);
    return 0;
}

// The returned pointer leads into bossData, so it must not be kept past the next OnEnable, which
// replaces that data.
const BossLevelInfor* ShowBossUI::Record(int32_t index) const {
    if (index >= 0 && static_cast<size_t>(index) < bossData.data.size())
        return &bossData.data[static_cast<size_t>(index)];
    engine::Log::Error("boss list: " + std::string(GameManager::BOSS_FILE) + " has no entry " +
                       std::to_string(index) + " (" + std::to_string(bossData.data.size()) +
                       " bosses kept); shown locked");
    return nullptr;
}

void ShowBossUI::OnSelectedPanel(int32_t page) {
    ShowInfor(page);
}

void ShowBossUI::ShowInfor(int32_t index) {
    curIndex = index;
    const BossLevelInfor* record = Record(index);
    if (bossName != nullptr) bossName->text = EnemyLooks::Name(index);
    // A missing record counts as no health left, which gives 0% and an empty bar, and keeps both
    // buttons hidden.
    const float q = record != nullptr ? record->percent : 0;
    // The cast cuts off the fraction: 0.999 shows as 99%, and 0.009 shows as 0% although that
    // fight can still be continued.
    if (percentText != nullptr) percentText->text = std::to_string(static_cast<int32_t>(q * 100)) + "%";
    if (foreIm != nullptr) foreIm->SetFillAmount(q);
    // Has to be stored before CanContinue is asked below, because that reads this field and not
    // the record.
    percent = q;
    const bool open = record != nullptr && record->lvType != LevelType::Lock;
    if (startNewMatchBtn != nullptr) startNewMatchBtn->gameObject().SetActive(open);
    if (continueBtn != nullptr) continueBtn->gameObject().SetActive(open && CanContinue());
    // Arranged last, once it is settled which of the buttons are shown.
    if (actions != nullptr) actions->Arrange();
}

bool ShowBossUI::CanContinue() const {
    return percent > 0 && percent < 1;
}

void ShowBossUI::Play(bool continuing, float startPercent) {
    if (GameController::ins != nullptr) GameController::ins->mode = GameMode::BossMode;
    // The join counter goes up by one for new and continued fights alike, before it is known who
    // runs the fight.
    if (GameManager::ins != nullptr)
        GameManager::ins->JoinOneBossMode(GameManager::ins->JoinOneBossMode() + 1);
    // When this reports the fight as started, neither the fight screen nor the local boss
    // controller is touched. A new match is requested with a fraction of 1.
    if (ModeServices::FightStartedElsewhere(FightRequest::Boss(curIndex, continuing ? startPercent : 1)))
        return;
    if (UIManager::ins != nullptr)
        UIManager::ins->ShowPlayUI();
    else
        ModeServices::Call(&ModeServices::ShowPlayUI);
    if (BossModeController::ins != nullptr)
        BossModeController::ins->PlayNewGame(curIndex, continuing, startPercent);
}

void ShowBossUI::StartNewMatch() {
    Play(false, 1);
}

// Nothing starts on the press itself: the fight begins in the video's callback, and without an API
// instance the button does nothing.
void ShowBossUI::ContinueBoss() {
    if (API::Instance != nullptr) API::Instance->ShowVideo([this] { OnCompelete(); });
}

// The boss and fraction are read when the video completes, not when the button was pressed, which
// is why the condition is tested again here.
void ShowBossUI::OnCompelete() {
    // A beaten boss has nothing left to continue, one at full health nothing lost.
    if (!CanContinue()) return;
    Play(true, percent);
}

}  // namespace game
