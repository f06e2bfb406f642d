/*
 * Decides the opponent's next move in two steps that share the forced flags. `ChooseTable` turns
 * distance, the last exchange and the watched fighter into a weighted table, or sets a flag and
 * returns null; `PickSequence` then spends one flag or draws from the table.
 */
#include "game/ai/AiDecision.h"

namespace game {
namespace {

// The reactions to the watched fighter, shared by the middle and the close band; they differ in
// the step-back chance and the table.
const AiData* ReactToWatched(ForcedCommands& forced, WatchedFighter watched, float blockChance,
                             float stepBackChance, const AiData& table, engine::Random& random) {
    if (watched.isFallOver) {
        const float x = random.Value();
        forced.isNextBW = false;
        if (x < 0.7f) {
            forced.isIdle = false;
        } else {
            // `PickSequence` tests block before idle, so the block flag must be off for the idle
            // to play.
            forced.isIdle = true;
            forced.isNextBlock = false;
        }
        return &table;
    }
    if (watched.isAttack) {
        const float x = random.Value();
        if (x < blockChance) {
            forced = {true, false, false};
            return nullptr;
        }
        // One draw decides both: with chances 0.3 and 0.05, 0.2 blocks, 0.32 steps back and 0.6
        // goes on to the table.
        if (x < blockChance + stepBackChance) {
            forced = {false, true, false};
            return nullptr;
        }
    }
    return &table;
}

}  // namespace

const AiData* ChooseTable(float d, const DistanceInfor& r, const EnemyAIData& t, LastExchange& last,
                          ForcedCommands& forced, WatchedFighter watched, float blockChance,
                          engine::Random& random) {
    // The first threshold below `d` wins, so they must descend from `range1` to `range5`; a
    // distance equal to one falls into the next nearer band.
    if (d > r.range1) return &t.comboRange1;
    if (d > r.range2) return &t.comboRange2;
    if (d > r.range3) return &t.comboRange3;
    if (d > r.range4) return &t.comboRange4;
    if (d > r.range5) {
        if (last.isLastGetHit) {
            last.isLastGetHit = false;
            return &t.comboInATGetHit;
        }
        // These three flags are only read, so they steer later decisions too until they are
        // changed elsewhere.
        if (last.isLastATHit) return &t.comboInATHit;
        if (last.isLastATMiss) return &t.comboInATMiss;
        if (last.isLastATBlock) return &t.comboInATBlock;
        return ReactToWatched(forced, watched, blockChance, 0.05f, t.comboInATNormal, random);
    }
    return ReactToWatched(forced, watched, blockChance, 0.2f, t.NearCombo, random);
}

std::vector<Command> PickSequence(ForcedCommands& forced, const AiData* table, engine::Random& random) {
    if (forced.isNextBlock) {
        forced.isNextBlock = false;
        return {Command::Block};
    }
    if (forced.isNextBW) {
        forced.isNextBW = false;
        return {Command::BackWard};
    }
    if (forced.isIdle) {
        forced.isIdle = false;
        return {Command::Idle};
    }
    if (table == nullptr) return {};
    return WeightedPick(*table, random.Value());
}

const std::vector<Command>& WeightedPick(const AiData& table, float x) {
    // Static, so the reference returned for an empty table stays valid.
    static const std::vector<Command> none;
    float sum = 0;
    for (const ControlData& entry : table.data) {
        // With rates 0.5, 0.3 and 0.2, a draw of 0.6 passes the sum 0.5 and stops at 0.8, the
        // second entry.
        sum += entry.rate;
        if (x <= sum) return entry.coms;
    }
    // Rates that add up to 1 may fall a rounding step short of a draw of exactly 1.
    return table.data.empty() ? none : table.data.back().coms;
}

}  // namespace game
