#pragma once

// Fills the daily-quest panel's root: ten quest rows (text, progress, reward, claim button or
// claimed marker) and the close button, with the panel's component; and the day watch that resets
// the day at midnight while the game runs.

#include "scene/screens/ScreenContext.h"

namespace game {

/// Lays out `context.ui->dailyQuest` from `context.quests`; call once, after the screen roots.
void BuildDailyQuestScreen(ScreenContext& context);

}  // namespace game
