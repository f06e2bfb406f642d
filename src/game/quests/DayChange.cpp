/*
 * Compares the stored day with the clock and starts a fresh day when they differ. The reset stores
 * the new date, so further checks on that date reset nothing. DayWatch polls the same check and
 * switches open panels off and on.
 */
#include "game/quests/DayChange.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/progress/DateText.h"
#include "game/progress/GameManager.h"

namespace game {

bool DayChange::IsNewDay(const std::string& stored, const engine::DateTime& now) {
    if (stored == GameManager::NO_DAY_YET) return true;
    const std::optional<engine::DateTime> last = DateText::Read(stored);
    // Calendar days count, not elapsed hours: 23:59 and 00:01 two minutes later differ, while
    // 00:01 and 23:59 of one date do not.
    return !last || last->DayNumber() != now.DayNumber();
}

bool DayChange::ResetIfNewDay(GameManager& progress, const engine::DateTime& now, std::string& lastTime) {
    lastTime = progress.Day();
    if (!IsNewDay(lastTime, now)) return false;
    engine::Log::Info("quests: a new day (last day " + lastTime.substr(0, 40) + "); daily progress reset");
    progress.Day(DateText::Write(now));
    progress.ResetDailyQuest();
    return true;
}

void DayWatch::Update() {
    sinceCheck_ += engine::Time::unscaledDeltaTime();
    // Without a GameManager the time keeps adding up, so a check already due runs on the first
    // frame that has one.
    if (sinceCheck_ < kCheckSeconds || GameManager::ins == nullptr) return;
    sinceCheck_ = 0;
    std::string lastTime;
    if (!DayChange::ResetIfNewDay(*GameManager::ins, engine::Clock::Current().Now(), lastTime)) return;
    // An open panel opens again: it reads the new day's state and restarts its countdown.
    for (engine::GameObject* panel : {dailyQuest, freeReward}) {
        if (panel == nullptr || !panel->activeSelf()) continue;
        panel->SetActive(false);
        panel->SetActive(true);
    }
}

}  // namespace game
