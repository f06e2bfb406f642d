#pragma once

// The campaign's stage list and level map, under the campaign screen root.

#include "scene/screens/ScreenContext.h"

namespace game {

/// Names of the campaign screen's parts, for tests and screenshots.
struct CampaignScreenNames {
    static constexpr const char* kStageMap = "StageMap";
    static constexpr const char* kLevelMap = "LevelMap";
    static constexpr const char* kRewardButton = "RewardButton";
    static constexpr const char* kRewardPopup = "StageRewardPopup";
};

/// Fills `context.ui->campaignMode` with the stage list (`ShowStage`), the level map
/// (`ShowLevel`) and the stage reward popup (`StageReward`, the table read from the assets).
void BuildCampaignScreen(ScreenContext& context);

}  // namespace game
