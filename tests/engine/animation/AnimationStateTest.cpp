/*
 * Plays the sample skeleton's animations through an AnimationState and checks which callbacks
 * arrive, in what order, and how the bones stand afterwards. SetAnimation puts an entry on a
 * track; it is Update that starts the entry, moves its time on, fires its callbacks and poses the
 * skeleton. The tests therefore set a track, update by chosen spans, then compare the recorded log
 * or the arm's rotation. Several of them call back into the state from inside a callback, to pin
 * down what is allowed while an update runs.
 */
#include "engine/animation/AnimationState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/animation/SampleContent.h"
#include "engine/core/Log.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

class AnimationStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Some tests look for a refusal with Log::Contains, which must not find a line left by an
        // earlier test.
        Log::Clear();
    }
    // Records every callback as "start:loop", "event:loop:quarter", "complete:loop".
    void Record() {
        AnimationStateListener listener;
        listener.onStart = [this](TrackEntry& e) { log_.push_back("start:" + e.AnimationName()); };
        listener.onEvent = [this](TrackEntry& e, const EventKey& k) {
            log_.push_back("event:" + e.AnimationName() + ":" + k.name);
        };
        listener.onComplete = [this](TrackEntry& e) { log_.push_back("complete:" + e.AnimationName()); };
        // Listening on the state instead of one entry also records an animation that a callback
        // starts later, in the same log.
        state_.AddListener(std::move(listener));
    }
    float ArmRotation() const {
        return skeleton_.Locals()[static_cast<size_t>(data_->FindBone("arm"))].rotation;
    }

    // The order of these members matters: the skeleton is built from the data and the state from
    // the skeleton, and they are destroyed the other way round.
    std::shared_ptr<const SkeletonData> data_ = test::SampleSkeleton();
    Skeleton skeleton_{data_};
    AnimationState state_{skeleton_};
    std::vector<std::string> log_;
};

struct RateCase {
    float fps;
    float speed;
};

class AnimationStateRateTest : public AnimationStateTest, public ::testing::WithParamInterface<RateCase> {};

// Each keyed event fires once per pass, in the update whose span (previous, current] holds its time.
TEST_P(AnimationStateRateTest, EventsFireExactlyOnceInTheUpdateThatHoldsThem) {
    const float dt = 1 / GetParam().fps;
    TrackEntryPtr entry = state_.SetAnimation(0, "loop", true);
    ASSERT_NE(entry, nullptr);
    entry->SetTimeScale(GetParam().speed);
    struct Firing {
        double previous, current;
    };
    // Completions are kept beside the events under "(complete)". Every firing notes the span of
    // the update that delivered it.
    std::map<std::string, std::vector<Firing>> fired;
    double previous = 0;
    entry->onEvent = [&](TrackEntry& e, const EventKey& k) {
        fired[k.name].push_back({previous, e.TrackTime()});
    };
    entry->onComplete = [&](TrackEntry& e) { fired["(complete)"].push_back({previous, e.TrackTime()}); };

    const double target = 3.6;  // loops played; away from any keyed time
    // Rounds to whole updates that play 3.6 loops at any rate: 30 fps at speed 2.7 moves 0.09 a
    // step and needs 40 updates, 144 fps at the same speed moves 0.01875 and needs 192.
    const int updates = static_cast<int>(std::lround(target / (dt * GetParam().speed)));
    for (int i = 0; i < updates; ++i) {
        // Read before Update, because the callbacks run inside it and by then see the new track
        // time.
        previous = entry->TrackTime();
        state_.Update(dt);
    }
    // In 3.6 loops of one second, "begin" falls at 0, 1, 2 and 3 and "quarter" at 0.25 to 3.25,
    // four times each; "end" and the completion fall at 1, 2 and 3.
    const struct {
        const char* name;
        double time;
        size_t count;
    } expected[] = {{"begin", 0, 4}, {"quarter", 0.25, 4}, {"end", 1, 3}, {"(complete)", 1, 3}};
    for (const auto& e : expected) {
        const auto& list = fired[e.name];
        ASSERT_EQ(list.size(), e.count) << e.name;
        for (size_t loop = 0; loop < list.size(); ++loop) {
            const double at = static_cast<double>(loop) + e.time;
            // A span leaves out its own start, so an event at time 0 would belong to no update;
            // the very first one is let in here.
            const bool firstUpdate = list[loop].previous == 0 && at == 0;
            EXPECT_TRUE((firstUpdate || list[loop].previous < at) && at <= list[loop].current)
                << e.name << " of loop " << loop << " fired in (" << list[loop].previous << ", "
                << list[loop].current << "]";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndSpeeds, AnimationStateRateTest,
                         ::testing::Values(RateCase{30, 0.5f}, RateCase{30, 1}, RateCase{30, 2.7f},
                                           RateCase{60, 0.5f}, RateCase{60, 1}, RateCase{60, 2.7f},
                                           RateCase{144, 0.5f}, RateCase{144, 1}, RateCase{144, 2.7f}),
                         testnames::IndexAnd([](const RateCase& c) {
                             return testnames::Number(c.fps) + " fps speed " + testnames::Number(c.speed);
                         }));

TEST_F(AnimationStateTest, OneUpdateSpanningSeveralLoopsDeliversEveryLoopInOrder) {
    Record();
    state_.SetAnimation(0, "loop", true);
    // Half of the third loop is played, so its "quarter" at 2.25 is due but its "end" at 3 is not.
    // At 1 and 2 three things share one time, and their order is fixed: "end", the completion,
    // then "begin" of the next loop.
    state_.Update(2.5f);
    const std::vector<std::string> expected = {
        "start:loop",    "event:loop:begin", "event:loop:quarter", "event:loop:end",
        "complete:loop", "event:loop:begin", "event:loop:quarter", "event:loop:end",
        "complete:loop", "event:loop:begin", "event:loop:quarter"};
    EXPECT_EQ(log_, expected);
    EXPECT_NEAR(ArmRotation(), 180, 1e-3f);  // posed at 0.5 into the third loop
    log_.clear();
    state_.Update(0.25f);  // up to 2.75: nothing keyed in (2.5, 2.75]
    EXPECT_TRUE(log_.empty());
}

TEST_F(AnimationStateTest, EventAtZeroFiresOnTheFirstUpdateEvenWithoutTime) {
    Record();
    state_.SetAnimation(0, "loop", true);
    state_.Update(0);
    EXPECT_EQ(log_, (std::vector<std::string>{"start:loop", "event:loop:begin"}));
    // A second update of no length must not repeat "begin", and 0.1 stops short of "quarter" at
    // 0.25.
    state_.Update(0);
    state_.Update(0.1f);
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(AnimationStateTest, NonLoopingCompletesOnceAndHoldsItsLastPose) {
    Record();
    TrackEntryPtr entry = state_.SetAnimation(0, "swing", false);
    state_.Update(0.5f);
    EXPECT_NEAR(ArmRotation(), 90, 1e-4f);
    // These updates run on to 2.1 s, well past the end, so a completion that repeated would show
    // in the log.
    for (int i = 0; i < 4; ++i) state_.Update(0.4f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start:swing", "event:swing:attack", "event:swing:end",
                                              "complete:swing"}));
    EXPECT_NEAR(ArmRotation(), 0, 1e-4f);
    Vector2 hip;
    ASSERT_TRUE(skeleton_.BoneWorldPosition("hip", hip));
    EXPECT_NEAR(hip.x, 2, 1e-5f);  // last key held
    // The finished entry stays on its track until something replaces or clears it.
    EXPECT_EQ(state_.GetCurrent(0), entry);
}

TEST_F(AnimationStateTest, CompletionCallbackMayStartTheNextAnimation) {
    Record();
    TrackEntryPtr swing = state_.SetAnimation(0, "swing", false);
    TrackEntryPtr next;
    swing->onComplete = [&](TrackEntry&) { next = state_.SetAnimation(0, "loop", true); };
    state_.Update(1.2f);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(state_.GetCurrent(0), next);
    EXPECT_FALSE(next->Started());  // it starts on the next update, from time 0
    EXPECT_NEAR(ArmRotation(), 0, 1e-4f);
    state_.Update(0.25f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start:swing", "event:swing:attack", "event:swing:end",
                                              "complete:swing", "start:loop", "event:loop:begin",
                                              "event:loop:quarter"}));
    // The arm turns 180 degrees in half a loop, so 90 means exactly 0.25 s played. Time left over
    // from the update of 1.2 s is not passed on to the new entry.
    EXPECT_NEAR(ArmRotation(), 90, 1e-3f);
}

TEST_F(AnimationStateTest, ReplacedOrClearedEntryReceivesNothingMore) {
    Record();
    TrackEntryPtr swing = state_.SetAnimation(0, "swing", false);
    swing->onEvent = [&](TrackEntry&, const EventKey& k) {
        if (k.name == "attack") state_.ClearTracks();
    };
    // The update is long enough to finish "swing", yet "end" and the completion stay away once
    // "attack" has cleared the track. The test still holds the entry, so the silence comes from
    // its removal, not from its destruction.
    state_.Update(3);
    EXPECT_EQ(log_, (std::vector<std::string>{"start:swing", "event:swing:attack"}));
    EXPECT_EQ(state_.GetCurrent(0), nullptr);
    state_.Update(1);
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(AnimationStateTest, ListenersMayRemoveThemselvesAndUpdateRefusesReentry) {
    int calls = 0;
    int id = 0;
    AnimationStateListener listener;
    // The id is captured by reference because AddListener returns it only after the lambda is
    // made. Removal takes effect at once: two loops hold many more events, but one call is
    // counted. The nested Update is refused with a log line.
    listener.onEvent = [&](TrackEntry&, const EventKey&) {
        ++calls;
        state_.RemoveListener(id);
        state_.Update(1);
    };
    id = state_.AddListener(std::move(listener));
    state_.SetAnimation(0, "loop", true);
    state_.Update(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Log::Contains("Update called from an animation callback"));
}

TEST_F(AnimationStateTest, HigherTracksOverrideWhatTheyKey) {
    state_.SetAnimation(0, "swing", false);
    state_.SetAnimation(1, "curves", false);
    state_.Update(0.5f);
    EXPECT_NEAR(ArmRotation(), 0, 1e-4f);  // "curves" holds 0 until 1 s
    Vector2 hip;
    ASSERT_TRUE(skeleton_.BoneWorldPosition("hip", hip));
    EXPECT_NEAR(hip.x, 1, 1e-5f);  // "swing" still moves the hip
    state_.ClearTrack(1);
    // An update of no length poses the skeleton again without moving time, so the arm returns to
    // where "swing" has it at 0.5 s.
    state_.Update(0);
    EXPECT_NEAR(ArmRotation(), 90, 1e-4f);
}

TEST_F(AnimationStateTest, RefusesBadRequestsWithALogLine) {
    EXPECT_EQ(state_.SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(Log::Contains("no animation named 'dance'"));
    EXPECT_EQ(state_.SetAnimation(-1, "loop", true), nullptr);
    EXPECT_EQ(state_.SetAnimation(99, "loop", true), nullptr);
    TrackEntryPtr entry = state_.SetAnimation(0, "loop", true);
    // NaN compares false with everything, so a plain test for a negative scale would let it
    // through. Both bad values must leave the scale at 1.
    entry->SetTimeScale(std::nanf(""));
    entry->SetTimeScale(-1);
    EXPECT_EQ(entry->TimeScale(), 1.f);
    state_.Update(-0.5f);
    EXPECT_EQ(entry->TrackTime(), 0);
    EXPECT_TRUE(Log::Contains("refused update time"));
}

TEST_F(AnimationStateTest, ReplacingTheSkeletonDataDropsTheTracks) {
    TrackEntryPtr entry = state_.SetAnimation(0, "loop", true);
    skeleton_.SetSkeletonData(test::SampleSkeleton());
    EXPECT_EQ(state_.GetCurrent(0), nullptr);
    // The dropped entry is on no track any more, so its time stays at 0.
    state_.Update(0.5f);
    EXPECT_EQ(entry->TrackTime(), 0);
    EXPECT_EQ(entry->AnimationName(), "loop");  // a held handle stays readable
    EXPECT_NE(state_.SetAnimation(0, "loop", true), nullptr);
}

}  // namespace
}  // namespace engine
