#include "app/FixedStepper.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace app {
namespace {

TEST(FixedStepperTest, DisplayRatesGiveLogicAtSixtyStepsASecond) {
    struct Case {
        double displayHz;
        int frames;
        int expectedSteps;
        int mostInOneFrame;
    };
    const Case cases[] = {
        {60, 600, 600, 1},       // one step a frame
        {144, 1440, 600, 1},     // steps on about 5 frames of 12
        {30, 300, 600, 2},       // two steps a frame
        {59.94, 5994, 5994, 1},  // locked to the display: 0.1% slow, never a double step
    };
    for (const Case& c : cases) {
        FixedStepper stepper;
        std::vector<int> steps;
        for (int i = 0; i < c.frames; ++i) steps.push_back(stepper.Advance(1.0 / c.displayHz));
        EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0), c.expectedSteps, 1)
            << c.displayHz << " Hz";
        EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), c.mostInOneFrame) << c.displayHz << " Hz";
    }
}

TEST(FixedStepperTest, JitterAroundTheRefreshStillGivesOneStepEveryFrame) {
    FixedStepper stepper;
    const double jitter[] = {+0.0004, -0.0004, +0.0003, -0.0002};
    for (int i = 0; i < 400; ++i) ASSERT_EQ(stepper.Advance(1.0 / 60 + jitter[i % 4]), 1) << "frame " << i;
}

TEST(FixedStepperTest, AStallIsCappedAndItsRestDropped) {
    FixedStepper stepper(1.0 / 60, 8);
    EXPECT_EQ(stepper.Advance(2.0), 8);
    EXPECT_EQ(stepper.Advance(1.0 / 60), 1);  // no backlog from the stall
    EXPECT_EQ(stepper.Advance(-1), 0);
    EXPECT_EQ(stepper.Advance(0.01), 0);
    stepper.Reset();
    EXPECT_EQ(stepper.Advance(0.01), 0);  // the 0.01 s collected before the reset is gone
}

}  // namespace
}  // namespace app
