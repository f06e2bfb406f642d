// The ads as the player meets them in the whole game scene: Esc on a video or a full-screen card,
// and the ads test screen opened from the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/ads/AdsOverlay.h"
#include "game/ads/LocalAds.h"
#include "game/ads/TestAPI.h"
#include "game/equipment/GraphicAnimationShow.h"
#include "game/equipment/PreviewFighterView.h"
#include "game/input/KeyBindings.h"
#include "game/quests/FreeRewardController.h"
#include "game/quests/FreeRewardItem.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/screens/MenuSceneFixture.h"

namespace game {
namespace {

class AdsScreensTest : public testing::MenuSceneFixture {
  protected:
    FocusNavigator& keys() { return *game->screens().navigator; }
    /// Esc as the window hands it on, carried out in the next frame.
    void Esc() {
        // Queue only stores the command; without the frame after it, a test would read the screen
        // before Esc had acted.
        keys().Queue(NavCommand::Back);
        Frame();
    }
    /// Clicks the button called `name` anywhere under `under`.
    void Press(engine::GameObject& under, const char* name) {
        // Returns at the first match, so the failure below is reached only when no button has the
        // name.
        for (engine::Button* button : under.GetComponentsInChildren<engine::Button>())
            if (button->gameObject().name() == name) return button->Click();
        ADD_FAILURE() << "no button " << name;
    }
};

// One ad and the screen it covers. The functions are plain pointers and `under` is a pointer to
// member because the cases are listed before any scene exists; each is applied to the UIManager of
// the running test.
struct EscCase {
    const char* name;
    void (*open)(UIManager&);  // the screen the ad shows over
    void (*showAd)();
    engine::GameObject* UIManager::*under;  // must stay open
    bool (*nextEscReached)(UIManager&);     // the screen's own Esc step ran
};

// The fixture already brings in the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class EscOnAnAd : public AdsScreensTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscOnAnAd, EndsTheAdAndNothingUnderItHearsTheKey) {
    const EscCase& c = GetParam();
    Seconds(1);  // the services have loaded
    c.open(ui());
    Frame();
    // Taken after the screen is open and before the ad, so that a difference later can only come
    // from what follows.
    const int32_t coins = progress().GetCoin();
    c.showAd();
    Frame();
    ASSERT_TRUE(LocalAds::ins->Showing());
    Esc();
    EXPECT_FALSE(LocalAds::ins->Showing()) << "Esc ends the ad";
    // Leaves time for a late reward or a delayed screen change to show up before the checks.
    Seconds(2);
    EXPECT_TRUE((ui().*c.under)->activeInHierarchy()) << "the screen under it stays";
    EXPECT_FALSE(ui().quitUI->activeSelf()) << "the home page's Esc step did not run";
    EXPECT_EQ(progress().GetCoin(), coins) << "a skipped video pays nothing";
    // With the ad gone the same key must reach the screen again. This also shows that the first
    // Esc was swallowed and not merely without effect on that screen.
    Esc();
    EXPECT_TRUE(c.nextEscReached(ui())) << "the next Esc is the screen's again";
}

// The free rewards answer their own Esc by closing, the home page by opening the quit dialog. The
// two cases also cover both kinds of ad, the video and the full-screen card.
INSTANTIATE_TEST_SUITE_P(
    Ads, EscOnAnAd,
    ::testing::Values(EscCase{"VideoOverTheFreeRewards", [](UIManager& ui) { ui.ShowFreeReward(); },
                              [] { FreeRewardController::ins->items[0]->rewardBtn->Click(); },
                              &UIManager::freeRewardUI,
                              [](UIManager& ui) { return !ui.freeRewardUI->activeSelf(); }},
                      EscCase{"FullScreenAdOverTheHomePage", [](UIManager& ui) { ui.ShowHomePage(); },
                              [] { API::Instance->ShowFull(nullptr); }, &UIManager::homePageUI,
                              [](UIManager& ui) { return ui.quitUI->activeSelf(); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsScreensTest, TheVideosFighterPlaysEachComboItNamesAgainWithEveryPassOfTheKeys) {
    Seconds(1);
    AdsOverlay& overlay = *game->live().FindObjectOfType<AdsOverlay>();
    ASSERT_NE(overlay.fighter, nullptr);
    engine::GameObject& fighter = overlay.fighter->gameObject();
    auto& skeleton = *fighter.GetComponent<engine::SkeletonAnimation>();
    // Gives the clip on track 0 and how long it has run, or an empty name and 0 when the track is
    // empty.
    auto move = [&skeleton]() -> std::pair<std::string, double> {
        const engine::TrackEntryPtr entry = skeleton.state().GetCurrent(0);
        return entry ? std::pair{entry->AnimationName(), entry->TrackTime()} : std::pair{std::string(), 0.0};
    };
    EXPECT_FALSE(fighter.activeInHierarchy()) << "no video, no fighter";
    std::string firstTitle;
    // Indexes overlay.demos as well: the videos are expected to walk through the demos in order,
    // starting with the first in a fresh scene.
    for (size_t video = 0; video < 2; ++video) {
        API::Instance->ShowVideo([] {});
        Frame();
        Frame();
        ASSERT_TRUE(fighter.activeInHierarchy());
        // The fighter being active is not enough to be seen. An active stage must also point at
        // it, and one among several will do.
        bool drawn = false;
        for (const PreviewFighterView* stage : game->live().FindObjectsOfType<PreviewFighterView>())
            drawn = drawn || (stage->fighter == &fighter && stage->gameObject().activeInHierarchy());
        EXPECT_TRUE(drawn) << "a stage on the card draws it";
        const auto [played, since] = move();
        EXPECT_EQ(played.find("idle"), std::string::npos) << "the combo plays from the start: " << played;
        const std::string title = overlay.videoTitle->text;
        EXPECT_NE(title.find(overlay.demos[video].name), std::string::npos) << title;

        // A pass takes one key time for each command and one more at the end, so a combo of two
        // commands lasts 3 * kKeySeconds.
        const float pass =
            static_cast<float>(overlay.demos[video].commands.size() + 1) * AdsOverlay::kKeySeconds;
        // There must be a video playing here, as the pointer is dereferenced unchecked; the
        // asserts above would have ended the test otherwise.
        const LocalRewardedVideo& playing = *LocalAds::ins->PlayingVideo();
        while (playing.elapsed() < pass) Frame();
        // Two more frames carry the overlay past the end of the pass and let the new one start its
        // clip.
        Frame();
        Frame();
        EXPECT_EQ(move().first, played) << "the next pass of the keys plays it again";
        // The name alone would also match a clip that had simply kept running, so the track time
        // must have started over.
        EXPECT_LT(move().second, 0.1);

        LocalAds::ins->SkipVideo();
        Frame();
        EXPECT_FALSE(fighter.activeInHierarchy());
        // The first title is kept for the second round, where a repeated combo would give the same
        // text.
        if (video == 0)
            firstTitle = title;
        else
            EXPECT_NE(title, firstTitle) << "the next video shows the next combo, from either service";
    }
}

// Every combo the video shows stays inside the stage it plays on: the lunges' blades, the raised
// ones and their outlines, every frame of a whole pass.
TEST_F(AdsScreensTest, TheVideosFighterStaysInsideItsStageThroughEveryCombo) {
    Seconds(1);
    AdsOverlay& overlay = *game->live().FindObjectOfType<AdsOverlay>();
    ASSERT_NE(overlay.fighter, nullptr);
    const engine::GameObject& fighter = overlay.fighter->gameObject();
    for (size_t video = 0; video < overlay.demos.size(); ++video) {
        API::Instance->ShowVideo([] {});
        Frame();
        // Filled with a stage that draws this fighter; its camera and rectangle are what the
        // points are measured against.
        const PreviewFighterView* view = nullptr;
        for (const PreviewFighterView* stage : game->live().FindObjectsOfType<PreviewFighterView>())
            if (stage->fighter == &fighter) view = stage;
        ASSERT_NE(view, nullptr);
        const engine::CanvasRect stage =
            view->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        const engine::Camera2D camera = view->CameraFor(stage);
        // The rounded corners' cut, as the panel draws them.
        const float corner = std::min(stage.width, stage.height) * 0.08f;
        // Starts far below any real distance so that the first point measured replaces it, and
        // stays negative as long as all points are inside.
        float worst = -1e9f;
        std::string where;
        const float pass =
            static_cast<float>(overlay.demos[video].commands.size() + 1) * AdsOverlay::kKeySeconds;
        const LocalRewardedVideo& playing = *LocalAds::ins->PlayingVideo();
        // Declared outside the loop so that its storage is reused; it is cleared in each frame so
        // that no earlier pose is measured again.
        std::vector<engine::DrawShape> shapes;
        while (playing.elapsed() < pass) {
            Frame();
            shapes.clear();
            fighter.GetComponent<engine::SkeletonAnimation>()->CollectDrawShapes(shapes);
            for (const engine::DrawShape& shape : shapes) {
                // The outline is in world units and is turned into pixels here, with 0.025 as the
                // least width. At 100 pixels per unit a shape without an outline still counts as
                // 2.5 pixels wider on each side.
                const float stroke = std::max(shape.outlineWidth, 0.025f) * camera.PixelsPerUnit();
                for (const engine::Vector2 point : shape.points) {
                    const engine::Vector2 at = camera.WorldToCanvas(point);
                    // The largest of the four is the distance past the side the point is closest
                    // to crossing; above 0 it sticks out. With the stage at x 100, a corner of 16
                    // and a stroke of 2, a point at 120 gives 116 - 118 = -2 on the left, so it is
                    // 2 pixels inside.
                    const float out = std::max(
                        {stage.x + corner - (at.x - stroke), (at.x + stroke) - (stage.xMax() - corner),
                         stage.y + corner - (at.y - stroke), (at.y + stroke) - (stage.yMax() - corner)});
                    if (out > worst) {
                        worst = out;
                        where = (shape.slot != nullptr ? shape.slot->name : std::string("?")) + " at " +
                                std::to_string(playing.elapsed()) + " s";
                    }
                }
            }
        }
        EXPECT_LE(worst, 0) << overlay.demos[video].name << ": " << where << " reaches " << worst
                            << " px out of the stage";
        // The video has to end before the next ShowVideo, which then brings the next demo.
        LocalAds::ins->SkipVideo();
        Frame();
    }
}

// The video's key boxes name the keys the player bound, read when the video shows.
TEST_F(AdsScreensTest, TheVideosKeysAreTheBoundOnes) {
    Seconds(1);
    AdsOverlay& overlay = *game->live().FindObjectOfType<AdsOverlay>();
    // Bound before the first video, since the labels take their text when a video shows.
    ASSERT_TRUE(KeyBindings::Current().Bind(BoundCommand::Punch, engine::Key::L));
    ASSERT_TRUE(KeyBindings::Current().Bind(BoundCommand::Kick, engine::Key::O));
    std::vector<std::string> shown;
    for (size_t video = 0; video < overlay.demos.size(); ++video) {
        API::Instance->ShowVideo([] {});
        Frame();
        // Reads as many labels as the combo has commands, so keyLabels must hold at least that
        // many.
        for (size_t i = 0; i < overlay.demos[video].commands.size(); ++i)
            shown.push_back(overlay.keyLabels[i]->text);
        LocalAds::ins->SkipVideo();
        Frame();
    }
    // The bindings are global and go back to their defaults before the checks. The texts in
    // `shown` are copies and are not touched by this.
    KeyBindings::Current() = {};
    EXPECT_NE(std::find(shown.begin(), shown.end(), "L"), shown.end()) << "a punch in some combo";
    EXPECT_NE(std::find(shown.begin(), shown.end(), "O"), shown.end()) << "a kick in some combo";
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "J"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "K"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "\u2192"), shown.end()) << "directions stay arrows";
}

// The banner names what to do next and keeps up while it shows: a free reward claimed under it
// leaves a quest's reward to collect, and once that is collected the next quest not done yet.
TEST_F(AdsScreensTest, TheBannersGoalFollowsTheDaysQuestsWhileItShows) {
    // A reference to the text component, so each later read of goal.text sees what the banner says
    // at that moment.
    const engine::Text& goal = *game->live().FindObjectOfType<AdsOverlay>()->bannerText;
    Seconds(1);
    ASSERT_TRUE(goal.gameObject().activeInHierarchy()) << "the banner shows on the home page";
    EXPECT_EQ(goal.text, "NEXT GOAL:  Claim a free reward");

    ui().ShowFreeReward();
    Frame();
    FreeRewardController::ins->items[0]->rewardBtn->Click();
    // Ends the video as watched, unlike SkipVideo, so the reward is paid and the quest for it is
    // met.
    LocalAds::ins->FinishVideo();
    Frame();
    ui().ShowHomePage();
    Seconds(1);
    EXPECT_EQ(goal.text, "NEXT GOAL:  collect your reward in the daily quests");

    ui().ShowDailyQuest();
    Frame();
    // Collecting the reward takes that quest off the list, which leaves the campaign level as the
    // next goal.
    Press(*ui().dailyQuest, "Claim");
    Seconds(1);
    EXPECT_EQ(goal.text, "NEXT GOAL:  Win a campaign level");
}

TEST_F(AdsScreensTest, TheTestScreenOpensFromTheSettingsAndReachesEveryVideoPath) {
    Seconds(1);
    ui().ShowSettings();
    Frame();
    Press(*ui().settingUI, "AdsTestButton");
    Frame();
    TestAPI& screen = *game->live().FindObjectOfType<TestAPI>();
    engine::GameObject& root = screen.gameObject();
    ASSERT_TRUE(root.activeInHierarchy());
    EXPECT_EQ(keys().ActiveScreen(), &root) << "the keys reach its buttons";
    // Also a reference: each Press below may change the text, and the checks read the current one.
    const std::string& status = screen.TxtStatus->text;

    // Both services are on at first, so one click on each turns them off and leaves nobody to play
    // the video.
    Press(root, "TOGGLE FIRST");
    Press(root, "TOGGLE SECOND");
    // Cleared so that the message found below belongs to this request.
    engine::Log::Clear();
    Press(root, "REWARDED VIDEO");
    Seconds(6);
    EXPECT_TRUE(engine::Log::Contains("Video is unavaiable!"));
    EXPECT_EQ(status, "Video asked for") << "neither service had a video";

    // The first service stays off, so both the failing video and the one after it fall to the
    // second.
    Press(root, "TOGGLE SECOND");
    Press(root, "FAIL NEXT VIDEO");
    Press(root, "REWARDED VIDEO");
    Seconds(6);
    EXPECT_TRUE(engine::Log::Contains("The ad failed to be shown."));
    EXPECT_EQ(status, "Video asked for") << "a failed video pays nothing";

    // The failure was set for one video, so this request plays normally without another toggle.
    Press(root, "REWARDED VIDEO");
    Frame();
    ASSERT_EQ(LocalAds::ins->PlayingVideo(), &LocalAds::ins->videoAds) << "the second service plays it";
    LocalAds::ins->FinishVideo();
    Frame();
    EXPECT_EQ(status, "Rewarded");

    // Once on again and given a second to load, the first service is asked ahead of the second,
    // which is still on.
    Press(root, "TOGGLE FIRST");
    Seconds(1);
    Press(root, "REWARDED VIDEO");
    Frame();
    ASSERT_EQ(LocalAds::ins->PlayingVideo(), &LocalAds::ins->admob.video) << "the first is back";
    Esc();
    Seconds(1);
    EXPECT_EQ(status, "Video asked for") << "skipped with Esc";

    // The unready first service dropped its card: the first ask closes at once and loads one.
    Press(root, "FULL-SCREEN AD");
    // Checked without a frame in between, as the ad counts as closed within the click itself.
    EXPECT_FALSE(LocalAds::ins->admob.InterstitialShowing());
    EXPECT_EQ(status, "Full ads closed");
    Seconds(1);
    Press(root, "FULL-SCREEN AD");
    Frame();
    ASSERT_TRUE(LocalAds::ins->admob.InterstitialShowing());
    // The second request must have changed the text, or the check after CloseFull would pass on
    // what the first close left there.
    EXPECT_NE(status, "Full ads closed");
    LocalAds::ins->CloseFull();
    EXPECT_EQ(status, "Full ads closed");
    Frame();

    // No ad is up any more, so this Esc goes to the test screen; during the video above the same
    // key ended the ad and left the screen open.
    Esc();
    EXPECT_FALSE(root.activeSelf()) << "Esc closes the test screen";
    EXPECT_TRUE(ui().settingUI->activeInHierarchy()) << "back on the settings";
}

}  // namespace
}  // namespace game
