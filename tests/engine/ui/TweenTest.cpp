/*
 * Checks delayed calls and value tweens by stepping a scene at sixty frames a second with the time
 * scale at zero. Callbacks write to local variables, which the tests compare before and after the
 * frame on which something is due.
 */
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestCanvas.h"

namespace {

using engine::Tween;

constexpr float kFrame = 1 / 60.f;

struct Owner : engine::ComponentOf<Owner> {};

struct TweenFixture : uitest::UiTestCanvas {
    // The base constructor resets the time first, so the zero set here holds; the base destructor
    // resets it again.
    TweenFixture() { engine::Time::SetTimeScale(0); }  // a paused fight: only real time moves
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
    }
    Owner& owner = scene.CreateGameObject("Menu").AddComponent<Owner>();
};

TEST(Tween, DelayedCallRunsInRealTime) {
    TweenFixture ui;
    int calls = 0;
    Tween::DelayedCall(ui.owner, 0.5f, [&calls] { ++calls; });
    // 29 frames are about 0.483 s, just short of the delay; the thirtieth reaches it.
    ui.Run(29);
    EXPECT_EQ(calls, 0);
    ui.Run(1);
    EXPECT_EQ(calls, 1);
    ui.Run(60);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, ValueReachesItsTargetThenCompletesOnce) {
    TweenFixture ui;
    std::vector<float> values;
    int completions = 0;
    Tween::To(
        ui.owner, 10, 20, 0.5f, [&values](float v) { values.push_back(v); }, engine::Ease::Linear,
        [&completions] { ++completions; });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 10) << "the start value at once";
    ui.Run(15);
    // Half of 0.5 s gives 10 + 0.5 * 10 = 15, with a tolerance for summed frame times.
    EXPECT_NEAR(values.back(), 15, 1e-3);
    ui.Run(15);
    EXPECT_FLOAT_EQ(values.back(), 20);
    EXPECT_EQ(completions, 1);
    const size_t count = values.size();
    ui.Run(10);
    EXPECT_EQ(values.size(), count) << "nothing after the end";
}

TEST(Tween, KilledTweenStopsWithoutCompleting) {
    TweenFixture ui;
    float value = 0;
    int completions = 0;
    const auto id = Tween::To(
        ui.owner, 0, 1, 1, [&value](float v) { value = v; }, engine::Ease::Linear,
        [&completions] { ++completions; });
    ui.Run(30);
    Tween::Kill(ui.owner, id);
    const float stopped = value;
    // Longer than the half second that was left.
    ui.Run(60);
    EXPECT_FLOAT_EQ(value, stopped);
    EXPECT_EQ(completions, 0);
}

}  // namespace
