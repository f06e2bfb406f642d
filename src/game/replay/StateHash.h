#pragma once

#include <cstdint>

namespace game {

class BossModeController;
class CampaignController;
class EnvironmentController;
class GameController;
class OnPlayManager;
class SurvivalController;

/// The parts of a fight whose state the hash covers (owned by the scene; any may be null).
struct HashedFight {
    const GameController* root = nullptr;
    const OnPlayManager* onPlay = nullptr;
    const CampaignController* campaign = nullptr;
    const SurvivalController* survival = nullptr;
    const BossModeController* bossMode = nullptr;
    const EnvironmentController* environment = nullptr;
};

/// A 64-bit hash of everything that decides how the fight goes on: each fighter's pose (position,
/// facing, velocity, animation state and time), health, flags, command buffer and behaviour
/// state; the round clock, the rounds won and the mode's opponent; the arena hazards (rule flags
/// and the pose of every hazard object); the game clock and time scale; and the shared random
/// source. Two runs that agree on it step by step play the same fight. Stable across builds and
/// machines, so a replay can store it. Read after a logic step, never during one.
std::uint64_t StateHash(const HashedFight& fight);

}  // namespace game
