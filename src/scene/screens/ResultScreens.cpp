/*
 * Dresses the five existing win and lose screens with one shared layout and connects each to its
 * mode. `Lay` adds the result component, fills in its text and button pointers and attaches the
 * caption animation; the caller then sets the overlay to which that screen belongs. Finally the
 * screens are registered with the focus navigator, if there is one. The mode managers and their
 * screen objects must exist beforehand, and the layout must precede registration, which looks up
 * the continue buttons it creates.
 */
#include "scene/screens/ResultScreens.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignModeManager.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/ResultScreen.h"
#include "game/modes/SurvivalModeManager.h"
#include "game/ui/FocusNavigator.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

constexpr engine::Vector2 kScreenSize{1100, 880};
constexpr float kBelowTheClock = 72;  // canvas pixels down from the middle
constexpr engine::UiColour kOutline{0.05f, 0.04f, 0.08f, 1};
constexpr engine::UiColour kFill{0.14f, 0.13f, 0.2f, 0.96f};
constexpr engine::UiColour kLineColour{0.85f, 0.85f, 0.92f, 1};
constexpr engine::UiColour kTotalColour{1, 0.84f, 0.25f, 1};
constexpr engine::UiColour kFirstColour{0.2f, 0.5f, 0.8f, 1};
constexpr engine::UiColour kContinueColour{0.2f, 0.55f, 0.3f, 1};

// What differs between the screens. `retry` decides which field of the component receives the
// first button, so it must agree with `firstCaption`.
struct ScreenLook {
    const char* firstCaption;
    bool retry;  // the first button retries (lose screens) rather than doubling the award
    bool stars;
};

// A label and its value on one row of the lines, the value's text returned.
engine::Text* Row(engine::Scene& s, engine::GameObject& lines, const char* name, float y,
                  engine::UiColour colour) {
    // The caption also names the label object, but the value objects are all called "Value". Keep
    // the returned pointer, since a lookup by that name could not tell the rows apart.
    engine::Text& label = Label(s, lines, name, {0.3f, y}, {480, 60}, name, 44, colour);
    label.alignment = engine::Text::Alignment::Left;
    engine::Text& value = Label(s, lines, "Value", {0.78f, y}, {300, 60}, "0", 44, colour);
    value.alignment = engine::Text::Alignment::Right;
    return &value;
}

// Gives the screen a clip that pops its caption from 0.3 to full size in 0.4 s, within a 0.5 s
// clip. It runs on unscaled time, so slowed or stopped game time does not hold it back. Lose
// screens use the same `WinClip` name.
void PopClip(engine::GameObject& screen) {
    auto& player = screen.AddComponent<engine::ClipPlayer>();
    player.useUnscaledTime = true;
    engine::UiClip clip;
    clip.name = ResultScreen::WinClip;
    clip.duration = 0.5f;
    for (auto property : {engine::UiClip::Property::ScaleX, engine::UiClip::Property::ScaleY})
        clip.tracks.push_back({"Caption", property, {{0, 0.3f, engine::Ease::EaseOut}, {0.4f, 1}}});
    player.AddClip(std::move(clip));
}

// The branches on `look` are ordinary run-time ones, so each `Screen` type must have the star,
// retry and video members even where its look does not use them.
template <class Screen>
Screen& Lay(engine::Scene& s, engine::GameObject& screen, const ScreenLook& look) {
    auto* rect = screen.GetComponent<engine::RectTransform>();
    rect->sizeDelta = kScreenSize;
    // Below the fight's clock and round markers, which stay up over the arena.
    rect->anchoredPosition.y = kBelowTheClock;
    // A dark rim under the panel, in the fight's outlined style.
    Panel(screen, engine::Image::kRoundedRectangle, kOutline, true);
    // Sixteen pixels smaller each way, so 8 pixels of the dark rim stay visible on each side.
    engine::GameObject& inner =
        Widget(s, screen, "Fill", {0.5f, 0.5f}, {kScreenSize.x - 16, kScreenSize.y - 16});
    Panel(inner, engine::Image::kRoundedRectangle, kFill, false);
    if (engine::GameObject* caption = screen.Find("Caption")) {
        // Over the panel: children draw in order, and the caption came first.
        caption->SetParent(nullptr);
        caption->SetParent(&screen);
        caption->GetComponent<engine::RectTransform>()->SetAnchor({0.5f, 0.1f});
    }

    Screen& component = screen.AddComponent<Screen>();
    // Star centres fall at 0.38, 0.5 and 0.62 of the width: 132 pixels apart for stars 110 wide.
    // They begin with the component's dark sprite. Without stars, this loop leaves the array
    // untouched.
    if (look.stars)
        for (int i = 0; i < 3; ++i)
            component.stars[i] =
                &Panel(Widget(s, screen, "Star", {0.38f + 0.12f * static_cast<float>(i), 0.24f}, {110, 110}),
                       component.darkStar, {1, 1, 1, 1}, false);
    engine::GameObject& lines = Widget(s, screen, ResultScreenNames::kLines, {0.5f, 0.55f}, {1000, 440});
    // The rows are 0.16 of 440 pixels apart, about 70 for a text height of 60. The total stands
    // 0.2 below the last row, which sets it off from the lines it follows.
    component.missionText = Row(s, lines, "MISSION", 0.08f, kLineColour);
    component.prizeText = Row(s, lines, "PRIZE", 0.24f, kLineColour);
    component.perfectText = Row(s, lines, "PERFECT", 0.4f, kLineColour);
    component.firstStrikeText = Row(s, lines, "FIRST STRIKE", 0.56f, kLineColour);
    component.maxComboText = Row(s, lines, "MAX COMBO", 0.72f, kLineColour);
    component.totalText = Row(s, lines, "TOTAL", 0.92f, kTotalColour);

    // The buttons are created with empty actions and then found again by name to fill the
    // component's pointers, so both steps must use the same name constants.
    AddButton(s, screen, ResultScreenNames::kFirstButton, {0.27f, 0.9f}, look.firstCaption, kFirstColour,
              [] {});
    AddButton(s, screen, ResultScreenNames::kContinueButton, {0.73f, 0.9f}, "CONTINUE", kContinueColour,
              [] {});
    engine::Button* first = ButtonUnder(screen, ResultScreenNames::kFirstButton);
    (look.retry ? component.retryBtn : component.rewardVideoBtn) = first;
    component.continueBtn = ButtonUnder(screen, ResultScreenNames::kContinueButton);
    PopClip(screen);
    // Read back from the screen, so it must follow `PopClip`, which adds the player.
    component.winAnim = screen.GetComponent<engine::ClipPlayer>();
    return component;
}

}  // namespace

void BuildResultScreens(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    FightScene& fight = *context.fight;
    constexpr ScreenLook kWin{"DOUBLE (AD)", false, false};
    constexpr ScreenLook kLose{"RETRY", true, false};
    // Both campaign screens share this overlay. The boss screens take theirs from `onPlay` and the
    // survival screen from its own manager.
    engine::GameObject* overlay = fight.campaignMode->campaignUI;
    // The only screen laid out with stars: it takes the caption of `kWin` but sets the star flag
    // itself.
    Lay<OnCampaignWinUI>(s, *fight.campaignMode->winUI, {kWin.firstCaption, false, true}).campaignUI =
        overlay;
    Lay<OnCampaignLoseUI>(s, *fight.campaignMode->loseUI, kLose).campaignUI = overlay;
    Lay<OnBossWin>(s, *fight.bossMode->winUi, kWin).bossUI = fight.onPlay->bossMode;
    Lay<OnBossLoseUI>(s, *fight.bossMode->loseUi, kLose).bossUI = fight.onPlay->bossMode;
    Lay<OnSurvivalLose>(s, *fight.survivalMode->loseUI, kLose).survivalUI = fight.survivalMode->survivalMode;
    // Each is a screen of its own in front of the fight; Esc leaves it as continue does. Continue
    // is also its first focus, so Enter moves on as Esc does: never into the video or a retry.
    if (context.navigator == nullptr) return;
    for (engine::GameObject* screen :
         {fight.campaignMode->winUI, fight.campaignMode->loseUI, fight.bossMode->winUi,
          fight.bossMode->loseUi, fight.survivalMode->loseUI}) {
        // Never null here, because `Lay` has just created a continue button on each of these
        // screens; adding a screen to this list without laying it out would break that.
        engine::Button* leave = ButtonUnder(*screen, ResultScreenNames::kContinueButton);
        // Goes through the button's own click, so leaving by Esc runs whatever is attached to
        // continue and the two cannot drift apart. The pointer is captured by value, since the
        // loop variable ends with each pass.
        context.navigator->AddScreen(*screen, [leave] { leave->Click(); });
        context.navigator->PreferFocus(*leave);
    }
}

}  // namespace game
