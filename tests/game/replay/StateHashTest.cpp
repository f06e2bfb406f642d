#include "game/replay/StateHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/platform/Random.h"
#include "game/replay/GameSceneRun.h"

namespace game {
namespace {

using test::GameSceneRun;
using test::WalkAndStrike;

constexpr long kFrames = 1800;  // the loading and wait clips, then half a minute of fighting

std::vector<std::uint64_t> CampaignHashes(int level, const GameSceneRun::Script& script) {
    engine::Random::Shared().Reseed(7);
    GameSceneRun run;
    EXPECT_NE(run.scene, nullptr);
    if (run.scene == nullptr) return {};
    run.scene->StartCampaign(level);
    return run.Steps(kFrames, script);
}

TEST(StateHashTest, TwoRunsOfOneFightAgreeAtEveryStep) {
    const auto script = [](ScriptedInput& input, long frame) { WalkAndStrike(input, frame); };
    const std::vector<std::uint64_t> first = CampaignHashes(3, script);
    const std::vector<std::uint64_t> second = CampaignHashes(3, script);
    ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(second.size(), first.size());
    for (size_t step = 0; step < first.size(); ++step)
        ASSERT_EQ(first[step], second[step]) << "step " << step;
    // The fight moves: nearly every step leaves a state of its own.
    EXPECT_GT(std::set<std::uint64_t>(first.begin(), first.end()).size(), first.size() * 9 / 10);
}

TEST(StateHashTest, OneDifferentPressShowsFromTheStepItActs) {
    constexpr long kExtraPress = 400;  // the fight is on by then
    const std::vector<std::uint64_t> plain =
        CampaignHashes(3, [](ScriptedInput& input, long frame) { WalkAndStrike(input, frame); });
    const std::vector<std::uint64_t> pressed = CampaignHashes(3, [](ScriptedInput& input, long frame) {
        WalkAndStrike(input, frame);
        if (frame == kExtraPress) input.PressKey("s");
    });
    ASSERT_EQ(plain.size(), pressed.size());
    for (long step = 0; step < kExtraPress; ++step) ASSERT_EQ(plain[step], pressed[step]) << "step " << step;
    // The press joins the command buffer in the frame it is read.
    EXPECT_NE(plain[kExtraPress], pressed[kExtraPress]);
}

}  // namespace
}  // namespace game
