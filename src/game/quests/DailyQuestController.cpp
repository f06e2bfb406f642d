/*
 * Refills the daily quest page each time it is enabled. The day check runs first, then the
 * counters are read, the quest states evaluated against them, shown in the rows and stored back
 * through `GameManager`. Closing hides the page and returns to the home page.
 */
#include "game/quests/DailyQuestController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/GameManager.h"
#include "game/quests/DailyQuestItem.h"
#include "game/quests/DayChange.h"
#include "game/quests/QuestRules.h"
#include "game/ui/UIManager.h"

namespace game {

void DailyQuestController::Awake() {
    ins = this;
}

void DailyQuestController::Start() {
    if (closeBtn != nullptr) closeBtn->AddListener([this] { Close(); });
}

void DailyQuestController::OnDestroy() {
    // Another instance may have registered since; its pointer must survive this one's destruction.
    if (ins == this) ins = nullptr;
}

void DailyQuestController::OnEnable() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return;
    // A daily reset zeroes the counters, so this must come before they are read below.
    isNextDay = DayChange::ResetIfNewDay(*progress, engine::Clock::Current().Now(), lastTime);
    engine::Log::Info("quests: day " + lastTime.substr(0, 40));
    const DailyCounters counters = DailyCounters::Read(*progress);
    std::vector<QuestState> states = QuestRules::LoadStates(*progress, counters);
    QuestRules::Evaluate(states, counters);
    for (DailyQuestItem* row : quests) {
        // The row's own `index`, not its place in `quests`, picks the state; a row out of range
        // stays untouched.
        if (row == nullptr || row->index < 0 || row->index >= static_cast<int32_t>(states.size())) continue;
        row->SetUp(states[static_cast<size_t>(row->index)]);
        if (row->progressText == nullptr) continue;
        const QuestGoal goal = QuestRules::Goal(row->index);
        // Progress 3 towards a target of 10 reads "3 / 10"; a goal without a counter clears the
        // text.
        row->progressText->text = goal.counter == nullptr
                                      ? std::string()
                                      : std::to_string(QuestRules::Progress(row->index, counters)) + " / " +
                                            std::to_string(goal.target);
    }
    progress->DailyQuestState(states);
}

void DailyQuestController::Close() {
    gameObject().SetActive(false);
    if (UIManager::ins != nullptr) UIManager::ins->ShowHomePage();
}

}  // namespace game
