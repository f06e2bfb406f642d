#include "game/replay/StepInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/input/ScriptedInput.h"
#include "game/replay/ReplayFile.h"
#include "support/CaseNames.h"

namespace game {
namespace {

using P = TouchPress;

struct TouchCase {
    const char* what;
    std::vector<TouchPress> presses;
};

class TouchPressesTest : public ::testing::TestWithParam<TouchCase> {};

// The on-screen buttons' presses of a step come back in the order they were made, beside the
// other bits, from the step and from the replay file's text.
TEST_P(TouchPressesTest, KeepTheirOrderThroughTheStepAndTheFile) {
    ScriptedInput devices;
    devices.PressKey("j");
    FightActions actions;
    actions.refill = true;
    actions.touches = GetParam().presses;
    const StepInput step = CaptureStep(devices, actions);
    EXPECT_EQ(step.Touches(), GetParam().presses);
    EXPECT_TRUE(step.Has(StepInput::KeyJ));
    EXPECT_TRUE(step.Has(StepInput::Refill));
    EXPECT_EQ(ActionsOf(step), actions);

    Replay replay;
    replay.steps.push_back({step, 0x1234});
    std::string error;
    const std::optional<Replay> read =
        ParseReplay(ReplayText(replay), "touch.replay", replay.setup.content, error);
    ASSERT_TRUE(read.has_value()) << error;
    ASSERT_EQ(read->steps.size(), 1u);
    EXPECT_EQ(read->steps[0].input, step);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TouchPressesTest,
    ::testing::Values(TouchCase{"none", {}}, TouchCase{"one punch", {P::Punch}},
                      // A tap within one step (pressed and let go) against a slide from one
                      // direction to another (let go, then pressed): the order is what differs.
                      TouchCase{"tap", {P::Forward, P::LetGo}}, TouchCase{"slide", {P::LetGo, P::Forward}},
                      TouchCase{"five in a step", {P::Back, P::Kick, P::Up, P::Block, P::LetGo}},
                      TouchCase{"the same twice", {P::Kick, P::Kick}}),
    testnames::IndexAnd([](const TouchCase& c) { return c.what; }));

}  // namespace
}  // namespace game
