#pragma once

// A recorded fight: the content it was played with, where it started (the random source, the
// clocks, the mode and opponent, the player's set-up) and every logic step's input with the
// state hash that step left. Replayed from the same start with the same inputs, a fight must
// leave the same hash at every step.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/FightServices.h"
#include "game/core/Enums.h"
#include "game/modes/FightRequest.h"
#include "game/replay/StepInput.h"

namespace game {

/// The shipped content a fight was played with: the version the content carries and a
/// fingerprint of every shipped file, so a changed file shows even when the version was kept.
struct ContentVersion {
    int32_t version = 0;
    std::string fingerprint;
    bool operator==(const ContentVersion&) const = default;
};

/// The player's fighter as the saved progress set it up: worn skin, the equipment id per slot
/// (-1 when empty) and each worn item's stats.
struct FighterSetup {
    /// Slots in `PlayerProgress` order: weapon, armor, helmet, ring, boot.
    static constexpr int kSlots = 5;
    int32_t skinIndex = 0;
    std::array<int32_t, kSlots> slotIds{-1, -1, -1, -1, -1};
    std::array<std::optional<WornItemStats>, kSlots> slotStats{};
};

/// Where a recorded fight started.
struct ReplaySetup {
    ContentVersion content;
    GameMode mode = GameMode::Campaign;
    int32_t index = 0;          ///< campaign level or boss (0-based); 0 in survival
    float bossStartHealth = 1;  ///< boss: the fraction of health it started with (below 1: continued)
    /// A training fight: what the dummy (campaign level `index`'s opponent, `mode` Campaign) did.
    std::optional<DummyBehaviour> training;
    int32_t survivalBest = -1;      ///< survival: the best opponent index reached before the run
    std::uint64_t randomState = 0;  ///< the shared random source's state when the fight began
    double time = 0;                ///< scaled clock, seconds
    double unscaledTime = 0;        ///< real clock, seconds
    float physicsAccumulator = 0;   ///< scaled seconds collected towards the next physics step
    FighterSetup player;
};

/// One logic step: the player's input and the state hash after the step.
struct ReplayStep {
    StepInput input;
    std::uint64_t hash = 0;
};

/// How the recorded fight stood when the recording ended.
struct ReplayResult {
    int32_t playerRounds = 0;
    int32_t opponentRounds = 0;
};

/// The fight a replay starts.
inline FightRequest RequestOf(const ReplaySetup& setup) {
    FightRequest request = FightRequest::Of(setup.mode, setup.index);
    request.bossStartHealth = setup.bossStartHealth;
    request.training = setup.training;
    return request;
}

struct Replay {
    ReplaySetup setup;
    std::vector<ReplayStep> steps;
    ReplayResult result;
};

}  // namespace game
