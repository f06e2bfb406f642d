/*
 * Plays local rewarded videos through the facade's list of providers and checks that a reward is
 * paid once for a whole video and not at all otherwise. The fixture puts two services in the list:
 * the first belongs to the ads component and advances with the scene, the second is a plain member
 * that a test has to advance itself. Each test asks for a video, moves time on and compares the
 * payment count.
 */
#include "game/ads/LocalRewardedVideo.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/ads/API.h"
#include "game/ads/LocalAds.h"
#include "game/modes/SceneFrames.h"

namespace {

using game::API;
using game::LocalAds;
using game::LocalRewardedVideo;

// The facade with two local video services in a live scene, as the window has it.
class RewardedVideoTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::GameObject& object = scene.CreateGameObject("API");
        api = &object.AddComponent<API>();
        ads = &object.AddComponent<LocalAds>();
        // The order is the order of preference: the second is asked when the first is not ready.
        api->videoProviders = {&ads->video, &second};
        // One frame, so the new components have run before a test uses them.
        scene.Frame(game::test::kFrameSeconds);
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    void Watch() {
        api->ShowVideo([this] { ++paid; });
    }

    engine::Scene scene;
    API* api = nullptr;
    LocalAds* ads = nullptr;
    LocalRewardedVideo second;
    int paid = 0;
};

enum class Ending { WatchedToTheEnd, Skipped, Failed };

struct VideoCase {
    const char* name;
    Ending ending;
    int paid;
};

class RewardedVideoEnding : public RewardedVideoTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideoEnding, PaysOnlyAWholeVideoAndOnlyOnce) {
    const VideoCase& c = GetParam();
    // Has to be set before the request, as it applies to the next video.
    if (c.ending == Ending::Failed) ads->SetFailNext(true);
    Watch();
    EXPECT_EQ(paid, 0) << "nothing is paid while the video is only asked for";
    switch (c.ending) {
        case Ending::WatchedToTheEnd:
            game::test::Frames(scene,
                               static_cast<int>(ads->video.seconds * game::test::kFramesPerSecond / 2));
            EXPECT_EQ(paid, 0) << "half a video pays nothing";
            // The second half, with two extra frames for rounding and for a delayed payment.
            game::test::Frames(scene,
                               static_cast<int>(ads->video.seconds * game::test::kFramesPerSecond / 2) + 2);
            break;
        case Ending::Skipped:
            game::test::Frames(scene, 60);
            // Skipped after 60 frames, before the end is reached.
            ads->SkipVideo();
            break;
        case Ending::Failed:
            game::test::Frames(scene, 2);
            break;
    }
    EXPECT_EQ(paid, c.paid);
    // Long after the end, neither waiting nor skipping or finishing again may change the count.
    game::test::Frames(scene, 600);
    ads->SkipVideo();
    ads->FinishVideo();
    EXPECT_EQ(paid, c.paid) << "the callback runs at most once";
}

INSTANTIATE_TEST_SUITE_P(Endings, RewardedVideoEnding,
                         ::testing::Values(VideoCase{"WatchedToTheEnd", Ending::WatchedToTheEnd, 1},
                                           VideoCase{"Skipped", Ending::Skipped, 0},
                                           VideoCase{"Failed", Ending::Failed, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RewardedVideoTest, AnUnreadyFirstServiceFallsBackToTheSecond) {
    // Reaches only the ads component's own video, so the second service stays ready.
    ads->SetReady(false);
    Watch();
    EXPECT_FALSE(ads->video.playing());
    ASSERT_TRUE(second.playing());
    // The scene does not update this service, so its whole length is passed in one step; the
    // payment follows without a frame.
    second.Update(second.seconds);
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardedVideoTest, NoServiceReadyLogsAndPaysNothing) {
    ads->SetReady(false);
    // Turned off separately, because SetReady on the ads component does not reach it.
    second.ready = false;
    Watch();
    game::test::Frames(scene, 600);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(engine::Log::Contains("Video is unavaiable!"));
}

TEST_F(RewardedVideoTest, RunsInRealTimeWhileTheGameIsPaused) {
    // Stops game time; the video must still run to its end on real frame time.
    engine::Time::SetTimeScale(0);
    Watch();
    game::test::Frames(scene, static_cast<int>(ads->video.seconds * game::test::kFramesPerSecond) + 2);
    // Put back by hand, since this fixture does not reset the time and later tests would otherwise
    // run paused.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(paid, 1);
}

}  // namespace
