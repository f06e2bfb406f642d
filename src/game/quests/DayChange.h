#pragma once

// The day check the quest and free-reward panels run when they open, and the watch that runs it
// while the game stays open past midnight. A new day is one whose calendar date differs from the
// stored "Time day" (also when the clock was set back to an earlier date, as at launch), or a
// "Time day" that is "000" or no date at all.

#include <string>

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"

namespace game {

class GameManager;

struct DayChange {
    /// Whether `stored` ("Time day") names another calendar day than `now`.
    static bool IsNewDay(const std::string& stored, const engine::DateTime& now);
    /// On a new day: stores `now` under "Time day" and runs the daily reset (counters, quests and
    /// the online count to 0; "is can get reward" stays). `lastTime` gets the text read. Returns
    /// whether it was a new day.
    static bool ResetIfNewDay(GameManager& progress, const engine::DateTime& now, std::string& lastTime);
};

/// Runs the day check once a second of real time while the game runs; on a day change it resets
/// the day and opens an open quest or free-reward panel again, so it shows the new day.
class DayWatch : public engine::ComponentOf<DayWatch> {
  public:
    /// Seconds of real time between checks.
    static constexpr float kCheckSeconds = 1;

    engine::GameObject* dailyQuest = nullptr;  ///< (scene) the quest panel's root
    engine::GameObject* freeReward = nullptr;  ///< (scene) the free-reward panel's root

    void Update() override;

  private:
    float sinceCheck_ = 0;
};

}  // namespace game
