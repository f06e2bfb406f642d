#include "game/ads/API.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "game/ads/LocalAds.h"
#include "game/modes/SceneFrames.h"

namespace {

using game::API;
using game::LocalAds;
using game::test::kFramesPerSecond;

// The facade with the local services in a live scene and a store of its own, as the window has it.
class APITest : public ::testing::Test {
  public:
    // Much of what is set here is shared by the whole process, so every test sets it afresh
    // instead of relying on what the previous one left.
    void SetUp() override {
        ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
        engine::Application::ResetForTests();
        // Records each launch and reports success, so no browser opens during the tests.
        engine::Application::SetLauncherForTests([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
        // Opened before it is handed over, because the move leaves this pointer empty.
        auto store = std::make_unique<engine::KeyValueStore>();
        ASSERT_TRUE(store->Open(folder / "progress.db"));
        engine::KeyValueStore::SetShared(std::move(store));
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Time::Reset();
        // A static flag: a click made in one test would otherwise still count in the next.
        API::IsAdsClick = false;
        std::vector<std::string> errors;
        // The real settings, so a mistake in them stops every test of this fixture with the first
        // error as its message.
        settings = game::ApiData::Load(errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    void TearDown() override {
        // The scene goes first, so its components are destroyed while the shared store is still in
        // place.
        scene.reset();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Application::ResetForTests();
        ::unsetenv("CLASHBORN_DATA_DIR");
        engine::Log::SetEcho(true);
    }
    /// Builds the facade; with `loaded`, runs until the first service's ads have loaded.
    void Start(bool loaded = true) {
        scene = std::make_unique<engine::Scene>();
        engine::GameObject& object = scene->CreateGameObject("API");
        // Kept inactive until the settings and both services are assigned, so the facade becomes
        // active with all its fields filled.
        object.SetActive(false);
        api = &object.AddComponent<API>();
        ads = &object.AddComponent<LocalAds>();
        api->Data = settings;
        api->firstService = &ads->admob;
        api->secondService = &ads->videoAds;
        object.SetActive(true);
        // One second is enough for the first service to load; a single frame leaves it still
        // loading.
        Frames(loaded ? kFramesPerSecond : 1);
    }
    void Frames(int count) { game::test::Frames(*scene, count); }
    // The cast drops a fraction of a frame, so a wait that must reach an exact moment needs a
    // little extra.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond)); }
    void Watch() {
        // Counts payments rather than noting one, so a reward paid twice is caught.
        api->ShowVideo([this] { ++paid; });
    }
    // Writes the flag straight into the store, as if left from an earlier session; needs SetUp's
    // store.
    void RemoveAds() { engine::KeyValueStore::Shared().SetInt(API::Is_Remove_Ads, 1); }

    engine::testing::TempFolder folder;
    game::ApiData settings;
    std::unique_ptr<engine::Scene> scene;
    // Both pointers lead into the scene: null until Start, and not to be used once the scene is
    // reset.
    API* api = nullptr;
    LocalAds* ads = nullptr;
    int paid = 0;
    // One argument list per launch, in order.
    std::vector<std::vector<std::string>> opened;
};

enum class Ending { WatchedToTheEnd, Skipped, Failed };
enum class Service { First, Second };

struct VideoCase {
    const char* name;
    Service service;
    Ending ending;
    int paid;
};

class RewardedVideoEnding : public APITest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideoEnding, PaysOnlyAWholeVideoAndOnlyOnce) {
    const VideoCase& c = GetParam();
    Start();
    // With no fill from the first service, the request has to go to the second.
    if (c.service == Service::Second) ads->admob.SetFill(false);
    if (c.ending == Ending::Failed) ads->SetFailNext(true);
    Watch();
    // Holds for the failing case too: the video counts as playing right after the request, and the
    // failure comes later.
    ASSERT_NE(ads->PlayingVideo(), nullptr);
    EXPECT_EQ(ads->PlayingVideo() == &ads->admob.video, c.service == Service::First);
    switch (c.ending) {
        case Ending::WatchedToTheEnd:
            // The first service's length is used for both services.
            Seconds(ads->admob.video.seconds / 2);
            EXPECT_EQ(paid, 0) << "half a video pays nothing";
            // The extra tenth of a second makes up for frames lost to rounding in the two halves.
            Seconds(ads->admob.video.seconds / 2 + 0.1f);
            break;
        case Ending::Skipped:
            Seconds(1);
            ads->SkipVideo();
            break;
        case Ending::Failed:
            break;
    }
    // Leaves time for a reward that arrives as a delayed call.
    Frames(2);
    EXPECT_EQ(paid, c.paid);
    // Finishing a video that has already ended must not pay again, nor must anything still pending
    // in the next six seconds.
    ads->FinishVideo();
    Seconds(6);
    EXPECT_EQ(paid, c.paid) << "the callback runs at most once";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RewardedVideoEnding,
    ::testing::Values(VideoCase{"FirstWatched", Service::First, Ending::WatchedToTheEnd, 1},
                      VideoCase{"FirstSkipped", Service::First, Ending::Skipped, 0},
                      VideoCase{"FirstFailed", Service::First, Ending::Failed, 0},
                      VideoCase{"SecondWatched", Service::Second, Ending::WatchedToTheEnd, 1},
                      VideoCase{"SecondSkipped", Service::Second, Ending::Skipped, 0},
                      VideoCase{"SecondFailed", Service::Second, Ending::Failed, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(APITest, TheFirstRewardRunsOnTheMainLoopAfterTheVideoCloses) {
    Start();
    Watch();
    ads->FinishVideo();
    // No frame has run since the close, so the delayed call is still waiting.
    EXPECT_EQ(paid, 0) << "the close becomes a delayed call";
    Frames(1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(engine::Log::Contains("Video Rewarded"));
    EXPECT_TRUE(engine::Log::Contains("Video Closed"));
}

TEST_F(APITest, NoVideoLoadedYetFallsBackToTheSecondService) {
    // Only one frame runs, so the first service has no video yet.
    Start(false);
    Watch();
    EXPECT_EQ(ads->PlayingVideo(), &ads->videoAds);
    ads->FinishVideo();
    // Paid without a frame in between, unlike a reward from the first service.
    EXPECT_EQ(paid, 1);
}

TEST_F(APITest, ASecondAskWhileAVideoPlaysStartsNoOther) {
    Start();
    Watch();
    // Makes the second service ready, so only the video already playing can keep it from starting.
    LocalAds::ins->videoAds.ready = true;
    Watch();
    EXPECT_FALSE(ads->videoAds.playing()) << "the second service is not started under the first";
    ads->FinishVideo();
    Seconds(1);
    // Two requests, one payment: the second request was dropped, not queued.
    EXPECT_EQ(paid, 1);
    Watch();
    EXPECT_NE(ads->PlayingVideo(), nullptr) << "after the close a new video can be asked for";
}

TEST_F(APITest, NeitherServiceReadyLogsAndPaysNothing) {
    Start();
    // Turns off both services, so there is nothing to fall back to.
    ads->SetReady(false);
    Watch();
    Seconds(6);
    EXPECT_EQ(paid, 0);
    // The spelling must match the logged message exactly.
    EXPECT_TRUE(engine::Log::Contains("Video is unavaiable!"));
}

TEST_F(APITest, AFirstVideoClosedEarlyRequestsNoNewOneAndTheNextGoesToTheSecond) {
    Start();
    Watch();
    ads->SkipVideo();
    // Longer than a load takes, so a video still missing means that none was requested.
    Seconds(2);
    EXPECT_FALSE(ads->admob.VideoLoaded()) << "no new video requested after an early close";
    // This request does two things: it plays the second service's video and makes the first load a
    // new one.
    Watch();
    EXPECT_EQ(ads->PlayingVideo(), &ads->videoAds);
    ads->FinishVideo();
    Seconds(1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ads->admob.VideoLoaded()) << "the fallback asked the first for one";
}

TEST_F(APITest, RemovedAdsHideTheBannerAndSilenceFullAndVideo) {
    Start();
    // Without a banner to begin with, the check that it is hidden would prove nothing.
    ASSERT_TRUE(ads->admob.BannerShown());
    api->SetRemoveAds();
    EXPECT_FALSE(ads->admob.BannerShown());
    int closed = 0;
    api->ShowFull([&] { ++closed; });
    Watch();
    api->ShowBanner();
    Seconds(6);
    ads->FinishVideo();
    Frames(2);
    // With ads removed the callback is not called at all, unlike when no ad is loaded, where it
    // runs at once. Callers cannot count on it to continue their flow.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(ads->Showing());
    EXPECT_FALSE(ads->admob.BannerShown());
}

TEST_F(APITest, AStoredRemoveAdsFlagRequestsNoBanner) {
    // Must come before Start, which is when the banner would be requested.
    RemoveAds();
    Start();
    EXPECT_FALSE(ads->admob.BannerShown());
}

TEST_F(APITest, AFullScreenAdCallsBackWhenClosedOrAtOnceWhenNoneIsLoaded) {
    Start();
    int closed = 0;
    api->ShowFull([&] { ++closed; });
    ASSERT_TRUE(ads->admob.InterstitialShowing());
    EXPECT_EQ(closed, 0);
    ads->CloseFull();
    // Called during the close itself, with no frame needed.
    EXPECT_EQ(closed, 1);
    // The only loaded ad has just been used.
    api->ShowFull([&] { ++closed; });
    EXPECT_EQ(closed, 2) << "none loaded: called at once, and one is requested";
    Seconds(1);
    EXPECT_TRUE(ads->admob.InterstitialLoaded());
}

struct ReturnCase {
    const char* name;
    // Counted from the start of the facade, not from the moment the app was paused.
    float away;        // seconds after the start when the player comes back
    bool clickedAnAd;  // the player left through an ad
    bool fullShown;
};

class ReturnToApp : public APITest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnToApp, ShowsAFullScreenAdOnlyAfterTwentySecondsAndNotAfterAnAdClick) {
    const ReturnCase& c = GetParam();
    Start();
    if (c.clickedAnAd) {
        Watch();
        ads->admob.ClickVideo();
        EXPECT_TRUE(API::IsAdsClick);
        ads->SkipVideo();
    }
    // Start has already run one second, so 24 more make the 25 of the row.
    Seconds(c.away - 1);
    // Pause and return follow each other with no frame between, so the time in the background adds
    // nothing.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(ads->admob.InterstitialShowing(), c.fullShown);
    // After 19 s the click is still remembered; after 25 s the return uses it up instead of
    // showing an ad.
    EXPECT_EQ(API::IsAdsClick, c.clickedAnAd && c.away < 20) << "only a return after 20 s clears the click";
}

INSTANTIATE_TEST_SUITE_P(Returns, ReturnToApp,
                         ::testing::Values(ReturnCase{"After19s", 19, false, false},
                                           ReturnCase{"After25s", 25, false, true},
                                           ReturnCase{"After25sFromAnAdClick", 25, true, false},
                                           ReturnCase{"After19sFromAnAdClick", 19, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(APITest, TheReturnAfterAnAdClickShowsNothingAndTheNextOneDoes) {
    Start();
    Watch();
    ads->admob.ClickVideo();
    ads->SkipVideo();
    // With the second from Start this makes 25, past the limit of 20.
    Seconds(24);
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_FALSE(ads->admob.InterstitialShowing());
    // The first return spent the click but did not restart the 20 s, so an immediate second return
    // shows the ad.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(ads->admob.InterstitialShowing());
    ads->CloseFull();
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_FALSE(ads->admob.InterstitialShowing()) << "closing it restarted the 20 s";
}

TEST_F(APITest, RateAndMoreGamesOpenTheStorePagesWithAnArgumentVector) {
    Start();
    api->RateApp();
    api->GotoStore();
    ASSERT_EQ(opened.size(), 2u);
    // The link is a single argument of its own, so no shell splits or interprets it.
    EXPECT_EQ(opened[0],
              (std::vector<std::string>{"xdg-open", settings.GameLinkPrefix + "com.clashborn.game"}));
    EXPECT_EQ(opened[1], (std::vector<std::string>{"xdg-open", settings.DesktopInfor.StoreLink}));
    EXPECT_TRUE(engine::Log::Contains("Button rate click"));
    EXPECT_TRUE(engine::Log::Contains("Button moregame click"));
}

// One edit to valid settings: the first occurrence of `from` becomes `to`, and the error must name
// `field`, written as a dotted path.
struct BadSettingsCase {
    const char* name;
    const char* from;
    const char* to;
    const char* field;
};

class ApiDataCheck : public ::testing::TestWithParam<BadSettingsCase> {};

TEST_P(ApiDataCheck, NamesTheFileAndField) {
    const BadSettingsCase& c = GetParam();
    // Valid as it stands, so each case breaks exactly one field. A new required setting has to be
    // added here as well.
    std::string text = R"({"GameLinkPrefix": "https://s.example/?id=", "BannerUnitId": "b", "FullUnitId": "f",
      "TestDeviceId": "5FA93E3AC7C11D5C642B5342B6A76263",
      "DesktopInfor": {"StoreLink": "https://s.example/dev", "VideoAdsId": "1",
        "Admob": {"AdmobBannerId": "b", "AdmobFullId": "f", "AdmobVideoId": "v",
                  "IsUseBanner": true, "IsUseFull": true, "IsUseVideo": true}},
      "Local": {"videoSeconds": 5, "loadSeconds": 0.5, "tips": ["a tip"]}})";
    std::vector<std::string> errors;
    // Read once unchanged, which proves that any later error comes from the edit.
    game::ApiData::Read("ads/ApiData.json", text, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // `from` must occur in the text word for word; if it is not found, replace throws.
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    game::ApiData::Read("ads/ApiData.json", text, errors);
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared, so the broken field has to be the first one reported.
    EXPECT_NE(errors.front().find(std::string("ads/ApiData.json: field '") + c.field + "'"),
              std::string::npos)
        << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ApiDataCheck,
    ::testing::Values(
        BadSettingsCase{"ShellInLink", "https://s.example/dev", "https://x.example/a b",
                        "DesktopInfor.StoreLink"},
        BadSettingsCase{"NotAWebAddress", "https://s.example/?id=", "file:///etc/", "GameLinkPrefix"},
        BadSettingsCase{"ShortTestDevice", "5FA93E3AC7C11D5C642B5342B6A76263", "5F1C", "TestDeviceId"},
        BadSettingsCase{"EmptyVideoId", "\"AdmobVideoId\": \"v\"", "\"AdmobVideoId\": \"\"",
                        "DesktopInfor.Admob.AdmobVideoId"},
        BadSettingsCase{"LongVideo", "\"videoSeconds\": 5", "\"videoSeconds\": 500", "Local.videoSeconds"},
        BadSettingsCase{"NoTips", "[\"a tip\"]", "[]", "Local.tips"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
