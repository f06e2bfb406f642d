/*
 * Assembles the ads part of the scene: an `API` object with the local services behind it, and a
 * canvas holding the test screen, banner, video and full-screen card. The builders create the
 * widgets and leave pointers to them in one `AdsOverlay`, which connects the canvas to the
 * services. `BuildAds` then ties this to the rest of the game: the settings hook, the Esc actions,
 * the home page's banner component and the fight's ad hooks. Button and hook callbacks hold
 * references to scene components, so they must not be called once those are gone.
 */
#include "scene/ads/AdsBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/ads/AdsOverlay.h"
#include "game/ads/FightEndAd.h"
#include "game/ads/LocalAds.h"
#include "game/ads/SmartBannerShow.h"
#include "game/ads/TestAPI.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/PreviewFighterView.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignModeManager.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/progress/GameManager.h"
#include "game/quests/QuestContent.h"
#include "game/quests/QuestRules.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/EquipmentWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

using engine::UiColour;

constexpr UiColour kShade{0.02f, 0.03f, 0.06f, 0.88f};
constexpr UiColour kCard{0.1f, 0.12f, 0.18f, 1};
constexpr UiColour kTrack{0.24f, 0.26f, 0.33f, 1};
constexpr UiColour kFill{0.98f, 0.75f, 0.2f, 1};
constexpr UiColour kSkip{0.45f, 0.47f, 0.55f, 1};
constexpr UiColour kHint{0.7f, 0.74f, 0.82f, 1};
constexpr UiColour kStrip{0.07f, 0.08f, 0.12f, 0.94f};
constexpr UiColour kClose{0.78f, 0.3f, 0.26f, 1};
constexpr UiColour kButton{0.3f, 0.33f, 0.42f, 1};
constexpr UiColour kStage{0.16f, 0.18f, 0.25f, 1};
// The key boxes are built once for the card, so a shown combo has at most this many boxes to
// light.
constexpr int kMostKeys = 4;
// World x of the video's preview fighter, apart from the inventory's and the shop's.
constexpr float kVideoPreviewX = 540;

// The video card: the player's fighter on a stage at the left plays the combo, the keys that
// enter it light in turn at the right, and the progress, time left and SKIP run along the foot.
void BuildVideo(ScreenContext& context, engine::GameObject& canvas, AdsOverlay& overlay) {
    engine::Scene& s = *context.scene;
    engine::GameObject& root = Widget(s, canvas, "RewardedVideo", {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    Panel(root, engine::Image::kRectangle, kShade, true);  // nothing under the video takes a press
    overlay.videoRoot = &root;

    engine::GameObject& card = Widget(s, root, "Card", {0.5f, 0.5f}, {1280, 720});
    Panel(card, engine::Image::kRoundedRectangle, kCard, true);
    Label(s, card, "Sponsor", {0.5f, 0.08f}, {1100, 50}, "REWARDED VIDEO", 32, kHint);
    overlay.videoTitle = &Label(s, card, "Title", {0.5f, 0.19f}, {1200, 80}, "COMBO", 56);
    engine::GameObject& stage = Widget(s, card, "Stage", {0.24f, 0.52f}, {420, 330});
    Panel(stage, engine::Image::kRoundedRectangle, kStage, false);
    if (context.tuning != nullptr) {
        overlay.fighter = BuildPreviewFighter(context, root, stage, kVideoPreviewX).moves;
        // Every combo it shows inside the stage: the forward lunge's blade reaches 1.5 units ahead
        // of the feet, the back strike's 0.9 behind, the up strike's 2.7 above them.
        auto* view = stage.GetComponent<PreviewFighterView>();
        // With 3.5 units over the stage's 330 pixels, the 420 pixels across cover about 4.45
        // units. Feet at 0.43 across and 0.9 down then leave about 1.9 units behind, 2.5 ahead and
        // 3.15 above, enough for the reaches named above. A change to the stage's size or to one
        // of these values needs this sum again.
        view->worldHeight = 3.5f;
        view->feetAcross = 0.43f;
        view->feetDown = 0.9f;
    }
    // Every key box is created at this same centre, and the overlay is given the centre along with
    // the boxes, since no spacing between them is set here.
    overlay.keysCentreX = 0.66f;
    for (int i = 0; i < kMostKeys; ++i) {
        engine::GameObject& box =
            Widget(s, card, ("Key" + std::to_string(i)).c_str(), {overlay.keysCentreX, 0.48f}, {130, 130});
        // Box and label are pushed in the same pass, so one index means the same key in both
        // lists.
        overlay.keyBoxes.push_back(&Panel(box, engine::Image::kRoundedRectangle, kTrack, false));
        overlay.keyLabels.push_back(&Label(s, box, "Glyph", {0.5f, 0.5f}, {130, 130}, "", 72));
    }
    Label(s, card, "KeysHint", {overlay.keysCentreX, 0.65f}, {640, 44}, "press in a row", 30, kHint);
    engine::GameObject& track = Widget(s, card, "Track", {0.5f, 0.79f}, {1100, 24});
    Panel(track, engine::Image::kRoundedRectangle, kTrack, false);
    engine::GameObject& fill = Widget(s, track, "Fill", {0.5f, 0.5f}, {0, 0});
    fill.GetComponent<engine::RectTransform>()->Stretch();
    overlay.progress = &Panel(fill, engine::Image::kRoundedRectangle, kFill, false);
    overlay.countdown = &Label(s, card, "Countdown", {0.25f, 0.9f}, {500, 60}, "", 40, kHint);
    // The handler looks at `overlay.ads` when it is pressed, not when it is built. It only asks
    // the service to skip and does not hide the card itself.
    AddButton(s, card, "Skip", {0.76f, 0.9f}, "SKIP", kSkip, [&overlay] {
        if (overlay.ads != nullptr) overlay.ads->SkipVideo();
    });
}

// The card's frame and heading are fixed, while the tip starts empty and is reached through
// `fullTip`. CLOSE calls the service's `CloseFull`, the same call Esc makes, so both ways of
// closing go through one place.
void BuildFull(engine::Scene& s, engine::GameObject& canvas, AdsOverlay& overlay) {
    engine::GameObject& root = Widget(s, canvas, "FullScreenAd", {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    Panel(root, engine::Image::kRectangle, kShade, true);
    overlay.fullRoot = &root;
    engine::GameObject& card = Widget(s, root, "Card", {0.5f, 0.5f}, {1240, 560});
    Panel(card, engine::Image::kRoundedRectangle, kCard, true);
    Label(s, card, "Heading", {0.5f, 0.16f}, {1100, 50}, "FIGHTER'S TIP", 36, kFill);
    overlay.fullTip = &Label(s, card, "Tip", {0.5f, 0.46f}, {1160, 120}, "", 38);
    AddButton(s, card, "Close", {0.5f, 0.8f}, "CLOSE", kClose, [&overlay] {
        if (overlay.ads != nullptr) overlay.ads->CloseFull();
    });
}

void BuildBanner(engine::Scene& s, engine::GameObject& canvas, AdsOverlay& overlay) {
    engine::GameObject& strip = Widget(s, canvas, "Banner", {0.5f, 1}, {1920, kGoalBannerHeight});
    // Anchor and pivot both lie on the bottom edge, so the whole strip stands inside the canvas;
    // with a centred pivot, half of its height would hang below. Its panel is built with presses
    // off, unlike the shades of the video and the card.
    strip.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    Panel(strip, engine::Image::kRectangle, kStrip, false);
    overlay.bannerText = &Label(s, strip, "Goal", {0.5f, 0.5f}, {1800, 56}, "", 32, kFill);
    overlay.bannerRoot = &strip;
}

// The banner's goal: a quest's reward waiting to be collected (or a quest met since the quest
// panel last looked), else the first quest of the day not done yet, else the next campaign level.
std::string NextGoal(const QuestContent& quests) {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return {};
    // One reading of the counters serves both the loaded states and `met`, so the two cannot
    // disagree within a call.
    const DailyCounters counters = DailyCounters::Read(*progress);
    const std::vector<QuestState> states = QuestRules::LoadStates(*progress, counters);
    // `goal.counter` is a pointer to a member of `DailyCounters`; a quest without one never counts
    // as met. Reaching the target is enough: 3 of 3 is met.
    const auto met = [&counters](size_t quest) {
        const QuestGoal goal = QuestRules::Goal(static_cast<int32_t>(quest));
        return goal.counter != nullptr && counters.*goal.counter >= goal.target;
    };
    // This loop runs through all quests before the next one starts, so a reward waiting on the
    // last quest comes before an unfinished first quest.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == QuestState::Get || (states[i] == QuestState::CantGet && met(i)))
            return "NEXT GOAL:  collect your reward in the daily quests";
    // A `CantGet` quest that gets this far is really unfinished, as met ones have returned above.
    // The second bound is needed because the descriptions come from a list of their own, which may
    // be shorter than the states.
    for (size_t i = 0; i < states.size() && i < quests.quests.quests.size(); ++i)
        if (states[i] == QuestState::CantGet) return "NEXT GOAL:  " + quests.quests.quests[i].description;
    // The stored level is 0-based, so one is added for the next level and one for the number
    // shown: a stored 3 means level 4 is passed and gives "level 5".
    return "NEXT GOAL:  win campaign level " + std::to_string(progress->GetMaxCampaignLevelPass() + 2);
}

// Pointers to members let one table and one loop make all the buttons, each calling its own method
// on the same `TestAPI`.
struct TestButton {
    const char* caption;
    void (TestAPI::*action)();
};

// Built before the ads themselves, so the video and the card it asks for draw over it.
engine::GameObject& BuildTestScreen(engine::Scene& s, engine::GameObject& canvas) {
    engine::GameObject& root = Widget(s, canvas, "TestAPI", {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    Panel(root, engine::Image::kRectangle, kShade, true);
    engine::GameObject& card = Widget(s, root, "Card", {0.5f, 0.5f}, {1200, 820});
    Panel(card, engine::Image::kRoundedRectangle, kCard, true);
    TestAPI& test = root.AddComponent<TestAPI>();
    Label(s, card, "Title", {0.5f, 0.09f}, {1100, 60}, "ADS TEST", 48);
    test.TxtStatus = &Label(s, card, "TxtStatus", {0.5f, 0.2f}, {1100, 50}, "", 36, kHint);
    constexpr TestButton kButtons[] = {
        {"BANNER ON", &TestAPI::ShowBanner},          {"BANNER OFF", &TestAPI::HideBanner},
        {"FULL-SCREEN AD", &TestAPI::ShowFull},       {"REWARDED VIDEO", &TestAPI::ShowVideo},
        {"TOGGLE FIRST", &TestAPI::ToggleFirstReady}, {"TOGGLE SECOND", &TestAPI::ToggleSecondReady},
        {"FAIL NEXT VIDEO", &TestAPI::FailNextVideo},
    };
    // Two columns, filled row by row: button 5 goes right in row 2, at y = 0.35 + 2 * 0.165 =
    // 0.68. The seventh button lands alone at the left of row 3, at y = 0.845, and CLOSE below
    // takes the free place beside it. An eighth entry in the table would cover CLOSE.
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const float x = i % 2 == 0 ? 0.28f : 0.72f;
        const float y = 0.35f + static_cast<float>(i / 2) * 0.165f;
        // A copy for the handler to keep: the table is local to this function, and the handlers
        // run long after it has returned.
        const TestButton button = kButtons[i];
        // The caption is passed twice, as the object's name and as its text. The font size line
        // finds the button again by that name, so captions must differ from each other and from
        // the names of the card's other children.
        AddButton(s, card, button.caption, {x, y}, button.caption, kButton,
                  [&test, button] { (test.*button.action)(); });
        // The longest caption ("REWARDED VIDEO") fits the standard button a size smaller.
        card.FindChild(button.caption)->FindChild("Caption")->GetComponent<engine::Text>()->fontSize = 40;
    }
    AddButton(s, card, "Close", {0.72f, 0.845f}, "CLOSE", kClose, [&root] { root.SetActive(false); });
    root.SetActive(false);
    return root;
}

}  // namespace

// `context.scene` and `context.tuning` must be set. The quests, menu, navigator and fight may be
// null, and then just their connections are left out. The returned facade belongs to the scene.
API& BuildAds(ScreenContext& context, const ApiData& settings) {
    engine::Scene& s = *context.scene;
    engine::GameObject& services = s.CreateGameObject("API");
    services.SetActive(false);  // the facade wakes with its settings and services in place
    API& api = services.AddComponent<API>();
    LocalAds& ads = services.AddComponent<LocalAds>();
    api.Data = settings;
    // Both services are members of the `LocalAds` component, so these pointers hold only as long
    // as that component does; it sits on the same object as the facade.
    api.firstService = &ads.admob;
    api.secondService = &ads.videoAds;
    ads.admob.loadSeconds = settings.Local.loadSeconds;
    ads.admob.video.seconds = settings.Local.videoSeconds;
    ads.videoAds.seconds = settings.Local.videoSeconds;
    services.SetActive(true);

    engine::GameObject& canvas = s.CreateGameObject("AdsCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kAdsCanvasOrder;
    AdsOverlay& overlay = canvas.AddComponent<AdsOverlay>();
    overlay.ads = &ads;
    overlay.demos = ComboDemos(context.tuning->playerCombos);
    overlay.tips = settings.Local.tips;
    // The pointer is copied out so that the callback does not hold on to `context`. The quest
    // content itself must outlive the overlay, which can ask for a new goal at any time.
    const QuestContent* quests = context.quests;
    overlay.nextGoal = [quests] { return quests != nullptr ? NextGoal(*quests) : std::string(); };
    engine::GameObject& testScreen = BuildTestScreen(s, canvas);
    BuildBanner(s, canvas, overlay);
    BuildVideo(context, canvas, overlay);
    BuildFull(s, canvas, overlay);
    // The banner, video and card builders leave their roots switched on. This runs the overlay's
    // update once by hand, and it has to come after all three, when the widget pointers are set.
    overlay.LateUpdate();
    if (context.ui != nullptr) context.ui->onAdsTest = [&testScreen] { testScreen.SetActive(true); };
    // Esc reaches only what is in front: it skips the video or closes the card, and nothing under
    // them hears it.
    if (FocusNavigator* keys = context.navigator) {
        // The test screen can simply be switched off, but Esc on the video and the card goes to
        // the service, just as their own buttons do.
        keys->AddScreen(testScreen, [&testScreen] { testScreen.SetActive(false); });
        keys->AddScreen(*overlay.videoRoot, [&ads] { ads.SkipVideo(); });
        keys->AddScreen(*overlay.fullRoot, [&ads] { ads.CloseFull(); });
    }
    if (context.ui != nullptr && context.ui->homePageUI != nullptr)
        context.ui->homePageUI->AddComponent<SmartBannerShow>();
    if (context.fight != nullptr) {
        FightScene& built = *context.fight;
        FightEndAd& endAd = services.AddComponent<FightEndAd>();
        // The screens' pointers are copied here, so the fight must already be built with its
        // result screens. Campaign and boss fights have one for a win and one for a loss; survival
        // has only its losing screen.
        endAd.resultScreens = {built.campaignMode->winUI, built.campaignMode->loseUI, built.bossMode->winUi,
                               built.bossMode->loseUi, built.survivalMode->loseUI};
        ModeServices& fight = built.services;
        // A fight's request for a full-screen ad goes to `FightEndAd`, which holds the result
        // screens, while the banner hooks below call the facade directly.
        fight.ShowFull = [&endAd] { endAd.Owe(); };
        fight.IsShowBannerNow = [&api] { return api.IsShowBannerNow(); };
        fight.ShowBanner = [&api] { api.ShowBanner(); };
        fight.HideBanner = [&api] { api.HideBanner(); };
    }
    return api;
}

}  // namespace game
