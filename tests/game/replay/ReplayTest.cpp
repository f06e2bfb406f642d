/*
 * Records a campaign match driven by a scripted beginner, plays the recording back in a fresh
 * scene and compares the state hashes frame by frame. Record and Play each reseed the shared
 * random generator before building their own GameSceneRun, and hand back results that outlive it.
 * Between the two, the replay goes through its text form, so writing and parsing are tested along
 * with the playback.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "game/replay/GameSceneRun.h"
#include "game/replay/ReplayFile.h"

namespace game {
namespace {

using test::GameSceneRun;

// 60 * 60 * 6 = 21600 frames, six minutes at 1/60 s each; it bounds the loop if a match does not
// end by itself.
constexpr long kMatchLimit = 60L * 60 * 6;

struct Recorded {
    Replay replay;
    std::vector<std::uint64_t> hashes;
};

// Records the first `frames` frames of a campaign match at `level` (the whole match when it ends
// sooner).
Recorded Record(int level, long frames) {
    engine::Random::Shared().Reseed(11);
    GameSceneRun run;
    Recorded out;
    if (run.scene == nullptr) return out;
    run.scene->SetRecordFights(true);
    run.scene->StartCampaign(level);
    const int ended = run.scene->endedMatches();
    // The count is compared with its value after the start, so the loop stops right after the
    // frame that ends this match, and that frame's hash is kept.
    for (long f = 0; f < frames && run.scene->endedMatches() == ended; ++f)
        out.hashes.push_back(
            run.Steps(1, [f](ScriptedInput& input, long) { test::WalkAndStrike(input, f); })[0]);
    out.replay = run.scene->FinishRecording().value_or(Replay{});
    return out;
}

struct Played {
    std::vector<std::uint64_t> hashes;
    std::optional<long> divergedAt;
    ReplayResult rounds;
};

Played Play(const Replay& replay) {
    engine::Random::Shared().Reseed(999);  // whatever the process did before, the replay restores its own
    GameSceneRun run;
    Played out;
    if (run.scene == nullptr) return out;
    run.scene->StartReplay(replay);
    // The empty script presses nothing, so the fight's input has to come from the replay, one
    // frame per recorded step.
    for (size_t i = 0; i < replay.steps.size(); ++i) out.hashes.push_back(run.Steps(1, {})[0]);
    out.divergedAt = run.scene->replay().divergedAt();
    out.rounds = run.scene->rounds();
    return out;
}

// Through the file text, as the window keeps it.
Replay ThroughFile(const Replay& replay) {
    std::string error;
    std::optional<Replay> read = ParseReplay(ReplayText(replay), "fight.replay", replay.setup.content, error);
    EXPECT_TRUE(read.has_value()) << error;
    return read.value_or(Replay{});
}

TEST(ReplayTest, AWholeRecordedMatchPlaysBackToTheSameHashesAndResult) {
    const Recorded recorded = Record(2, kMatchLimit);
    ASSERT_FALSE(recorded.replay.steps.empty());
    ASSERT_EQ(recorded.replay.steps.size(), recorded.hashes.size());
    EXPECT_EQ(recorded.replay.result.playerRounds + recorded.replay.result.opponentRounds >= 2, true)
        << "the match ran to its end";

    const Played played = Play(ThroughFile(recorded.replay));
    EXPECT_FALSE(played.divergedAt.has_value()) << "diverged at step " << played.divergedAt.value_or(-1);
    EXPECT_EQ(played.hashes, recorded.hashes);
    EXPECT_EQ(played.rounds.playerRounds, recorded.replay.result.playerRounds);
    EXPECT_EQ(played.rounds.opponentRounds, recorded.replay.result.opponentRounds);
}

TEST(ReplayTest, AnEditedHashIsCaughtAtItsStep) {
    Replay replay = Record(1, 900).replay;
    ASSERT_EQ(replay.steps.size(), 900u);
    // Flipping the lowest bit always gives a different hash, while the step's input stays as
    // recorded, so the fight itself plays on unchanged.
    replay.steps[700].hash ^= 1;
    const Played played = Play(ThroughFile(replay));
    EXPECT_EQ(played.divergedAt, std::optional<long>(700));
}

}  // namespace
}  // namespace game
