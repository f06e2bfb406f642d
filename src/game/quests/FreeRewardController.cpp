/*
 * Lays out the free-reward rows from two stored numbers, the rewards claimed today and the play
 * seconds counted, and runs the countdown to the next reward. OnEnable runs the day check before
 * reading either number, since a reset changes both. Rows before the claimed count are drawn
 * claimed, the row at it is claimable or counting down, and later rows wait. The countdown
 * advances its own timeCount and goes back to the store only when the wait is over.
 */
#include "game/quests/FreeRewardController.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/GameManager.h"
#include "game/quests/DayChange.h"
#include "game/quests/FreeRewardItem.h"
#include "game/ui/UIManager.h"

namespace game {

void FreeRewardController::Start() {
    if (closeBtn != nullptr) closeBtn->AddListener([this] { Close(); });
}

void FreeRewardController::OnDestroy() {
    if (ins == this) ins = nullptr;
}

// Adds up t[0] to t[k]: with the default table, Threshold(2) is 0 + 180 + 300 = 480. The clamp
// gives 0 for a negative k and the sum of the whole table for a k past its end.
int32_t FreeRewardController::Threshold(int32_t k) const {
    const auto end = t.begin() + std::clamp(k + 1, 0, static_cast<int32_t>(t.size()));
    return std::accumulate(t.begin(), end, 0);
}

std::string FreeRewardController::Clock(int32_t seconds) {
    return std::to_string(seconds / 60) + " : " + std::to_string(seconds % 60);
}

void FreeRewardController::OnEnable() {
    ins = this;
    // A countdown still running would go on beside the new one, and both would advance timeCount.
    StopAllCoroutines();
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    isNextDay = DayChange::ResetIfNewDay(*progress, engine::Clock::Current().Now(), lastTime);
    getRewardCount = progress->GetFreeRewardCount();
    engine::Log::Info("free rewards claimed today: " + std::to_string(getRewardCount));
    timeCount = progress->GetTimeOnline();
    progress->OnlineTime = timeCount;

    const auto count = static_cast<int32_t>(items.size());
    const int32_t c = getRewardCount;
    // With two rewards claimed, 500 counted seconds reach the 480 of Threshold(2) and the row is
    // due; at 400 it waits, and its countdown starts at "1 : 20".
    const bool due = c < GameManager::FREE_REWARD_COUNT && timeCount >= Threshold(c);
    for (int32_t k = 0; k < count; ++k) {
        FreeRewardItem* row = items[static_cast<size_t>(k)];
        if (row == nullptr) continue;
        if (k < c)
            row->SetUp(-1, 0);
        else if (k == c)
            row->SetUp(c == 0 || due ? 0 : 1, c == 0 || due ? 0 : timeCount);
        else
            row->SetUp(1, 0);
    }
    // The first reward needs no countdown. Once all are claimed, due is false too, but CountDown
    // then returns at once.
    if (c >= 1 && !due) StartCountDown(c);
}

void FreeRewardController::Close() {
    if (UIManager::ins != nullptr)
        UIManager::ins->ShowHomePage();
    else
        gameObject().SetActive(false);
}

void FreeRewardController::StartCountDown(int32_t index) {
    // A reward can be paid after the panel was closed; no countdown starts then, and the next
    // OnEnable sees to it.
    if (gameObject().activeInHierarchy()) StartCoroutine(CountDown(index));
}

engine::Routine FreeRewardController::CountDown(int32_t index) {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr || index >= GameManager::FREE_REWARD_COUNT) co_return;
    timeCount = progress->GetTimeOnline();
    const int32_t target = Threshold(index);
    for (;;) {
        const int32_t remaining = target - timeCount;
        if (remaining <= 0) {
            progress->ResetTime();
            progress->SetCanGetReward(1);
            if (index < static_cast<int32_t>(items.size()) && items[static_cast<size_t>(index)] != nullptr)
                items[static_cast<size_t>(index)]->SetUp(0, 0);
            co_return;
        }
        if (index < static_cast<int32_t>(timeCountTexts.size()) &&
            timeCountTexts[static_cast<size_t>(index)] != nullptr)
            timeCountTexts[static_cast<size_t>(index)]->text = Clock(remaining);
        co_await engine::WaitForSeconds(1.0f);
        ++timeCount;
    }
}

}  // namespace game
