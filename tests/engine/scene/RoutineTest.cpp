/*
 * Drives coroutines and delayed calls through a real scene, frame by frame, and checks when they
 * run and when they are dropped. A component starts the work, the scene's scheduler holds it, and
 * scene.Frame moves it on. Time is shared by the whole process, so the fixture resets it before
 * and after each test.
 */
#include "engine/scene/Routine.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

using engine::Routine;

struct Owner : engine::ComponentOf<Owner> {};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }
    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("owner");
    Owner& owner = object.AddComponent<Owner>();
    // Frames of 1/60 s until `done` or `limit` frames; returns the frames run.
    int RunUntil(const bool& done, int limit = 1000) {
        int frames = 0;
        // The flag is taken by reference, so the loop sees it change inside Frame. If it never
        // does, the result equals the limit, which is how the table below expresses "never".
        while (!done && frames < limit) {
            scene.Frame(1 / 60.f);
            ++frames;
        }
        return frames;
    }
};

// A coroutine keeps its parameters in its own frame: the seconds and the choice of clock are
// copied, but done stays a reference, so the caller's variable must outlive the routine.
Routine WaitThenSet(float seconds, bool realtime, bool& done) {
    if (realtime)
        co_await engine::WaitForSecondsRealtime(seconds);
    else
        co_await engine::WaitForSeconds(seconds);
    done = true;
}

struct TimingCase {
    float timeScale;
    bool realtime;
    int expectedFrames;  // 1000 = never within the limit
};

class RoutineTimingTest : public RoutineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTimingTest, OneSecondWaitEndsAfterExpectedFrames) {
    engine::Time::SetTimeScale(GetParam().timeScale);
    bool done = false;
    owner.StartCoroutine(WaitThenSet(1.0f, GetParam().realtime, done));
    EXPECT_EQ(RunUntil(done), GetParam().expectedFrames);
}

TEST_P(RoutineTimingTest, OneSecondDelayedCallRunsAfterExpectedFrames) {
    engine::Time::SetTimeScale(GetParam().timeScale);
    bool done = false;
    owner.Invoke([&] { done = true; }, 1.0f, GetParam().realtime);
    EXPECT_EQ(RunUntil(done), GetParam().expectedFrames);
}

// Each frame adds 1/60 s of real time. At scale 0.2 scaled time grows by 1/300 s a frame, so one
// second takes 300 frames; at scale 0 it stands still and the limit of 1000 is reached. Real-time
// waits ignore the scale and take 60 frames in each case.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineTimingTest,
                         ::testing::Values(TimingCase{1, false, 60}, TimingCase{0, false, 1000},
                                           TimingCase{0.2f, false, 300}, TimingCase{1, true, 60},
                                           TimingCase{0, true, 60}, TimingCase{0.2f, true, 60}),
                         [](const ::testing::TestParamInfo<TimingCase>& param) {
                             // Test names allow no decimal point, so the scale is written in
                             // tenths: 0.2 gives "ScaledAtScale2Tenths" or "RealAtScale2Tenths".
                             return std::string(param.param.realtime ? "Real" : "Scaled") + "AtScale" +
                                    std::to_string(static_cast<int>(param.param.timeScale * 10)) + "Tenths";
                         });

Routine Steps(std::vector<int>& log) {
    log.push_back(1);
    co_await engine::NextFrame();
    log.push_back(2);
    co_await engine::NextFrame();
    log.push_back(3);
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOnceAFrame) {
    std::vector<int> log;
    owner.StartCoroutine(Steps(log));
    EXPECT_EQ(log, (std::vector<int>{1}));
    scene.Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    scene.Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene.scheduler().RoutineCount(), 0u);
}

Routine Outer(std::vector<int>& log) {
    log.push_back(0);
    co_await Steps(log);
    log.push_back(9);
}

// The inner routine starts within the same call, so 0 and 1 are logged before any frame. The outer
// one goes on in the very frame in which the inner one ends, hence 9 right after 3 with no extra
// frame.
TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
    std::vector<int> log;
    owner.StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    scene.Frame(1 / 60.f);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 9}));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool open = false, done = false;
    // The flags come in as parameters, not captures. Captures live in the lambda object, which is
    // a temporary gone after this statement, while parameters are kept in the coroutine's frame
    // until it ends.
    owner.StartCoroutine([](bool& gate, bool& flag) -> Routine {
        co_await engine::WaitUntil([&gate] { return gate; });
        flag = true;
    }(open, done));
    scene.Frame(1 / 60.f);
    EXPECT_FALSE(done);
    open = true;
    scene.Frame(1 / 60.f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RoutinesStopWithInactiveOwnerAndAllGoWithDestroyedOwner) {
    bool routineDone = false, callDone = false;
    owner.StartCoroutine(WaitThenSet(0.1f, false, routineDone));
    owner.Invoke([&] { callDone = true; }, 0.1f);
    object.SetActive(false);
    object.SetActive(true);
    // Thirty frames are half a second, well past the 0.1 s wait, so a routine that had survived
    // would have set its flag by now.
    for (int i = 0; i < 30; ++i) scene.Frame(1 / 60.f);
    EXPECT_FALSE(routineDone) << "deactivating the object stops its routines";
    EXPECT_TRUE(callDone) << "delayed calls survive deactivation";

    callDone = false;
    owner.StartCoroutine(WaitThenSet(0.1f, false, routineDone));
    owner.Invoke([&] { callDone = true; }, 0.1f);
    // Unlike deactivation, destruction drops the delayed call as well as the routine, and the
    // scheduler must end up holding neither.
    scene.Destroy(object);
    for (int i = 0; i < 30; ++i) scene.Frame(1 / 60.f);
    EXPECT_FALSE(routineDone);
    EXPECT_FALSE(callDone);
    EXPECT_EQ(scene.scheduler().RoutineCount(), 0u);
    EXPECT_EQ(scene.scheduler().DelayedCallCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    int resumed = 0;
    engine::ScheduleId id = 0;
    // The id is passed by reference because the routine runs to its first wait before
    // StartCoroutine returns and the id is assigned. It is read only at the second resumption,
    // when it holds its real value.
    id = owner.StartCoroutine([](int& count, engine::ScheduleId& self, Owner& who) -> Routine {
        for (;;) {
            co_await engine::NextFrame();
            if (++count == 2) who.StopCoroutine(self);
        }
    }(resumed, id, owner));
    // The loop has no exit of its own, so without the stop five frames would count to 5.
    for (int i = 0; i < 5; ++i) scene.Frame(1 / 60.f);
    EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, FailureReachesTheFrame) {
    owner.StartCoroutine([]() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }());
    // The exception is thrown on the resumption inside Frame and must come out of that call,
    // leaving no dead routine in the scheduler.
    EXPECT_THROW(scene.Frame(1 / 60.f), std::runtime_error);
    EXPECT_EQ(scene.scheduler().RoutineCount(), 0u);
}

}  // namespace
