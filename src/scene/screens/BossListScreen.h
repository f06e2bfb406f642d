#pragma once

// The paged boss list, under the boss screen root.

#include "scene/screens/ScreenContext.h"

namespace game {

/// Names of the boss list's parts, for tests and screenshots.
struct BossListScreenNames {
    static constexpr const char* kStartButton = "StartButton";
    static constexpr const char* kContinueButton = "ContinueButton";
    static constexpr const char* kNextButton = "NextBoss";
    static constexpr const char* kPrevButton = "PrevBoss";
};

/// Fills `context.ui->bossMode` with the twenty boss pages (`BossItem`), their paged control and
/// the current boss's name, health bar, start and continue buttons (`ShowBossUI`).
void BuildBossListScreen(ScreenContext& context);

}  // namespace game
