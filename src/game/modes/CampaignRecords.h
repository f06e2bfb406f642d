#pragma once

// The campaign save file's records as the map and the results read them: every level from 0 to
// the one after the highest passed has a record. A file that lacks some (an older build kept only
// "Max pass campaign") is completed from that key, with a log line naming the file and level.

#include <cstdint>

#include "game/progress/PlayerCampaignLevelData.h"

namespace game {

class GameManager;

class CampaignRecords {
  public:
    /// The campaign records with one for every level up to `maxPass` + 1 (at most the last
    /// level): a missing record of a level up to `maxPass` is made passed at one star (the least a
    /// win earns), the next level's opened. A completed list is stored (file and memory).
    static PlayerCampaignLevelData Complete(GameManager& progress, int32_t maxPass);
    /// The record of level `index` in `records`; a level past the list is locked.
    static PlayerCampaignLevelInfor Of(const PlayerCampaignLevelData& records, int32_t index);
};

}  // namespace game
