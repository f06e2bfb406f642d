/*
 * Lays out the settings panel as a column of rows on a card and hands the widgets to a
 * `SettingManager`, which gives them their behaviour. `Switch` and `Volume` write the new pointers
 * straight into the manager's fields, so these are filled before the panel first opens. The two
 * buttons at the foot go to the `UIManager` instead and stay greyed until their handlers are set.
 */
#include "scene/screens/SettingScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/SettingManager.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

using P = ScreenPalette;

// Its foot clear of the goal banner.
constexpr engine::Vector2 kCardSize{1160, 800};

// The row's picture ignores the pointer, so only the controls placed on it react. The caption is
// centred at a quarter of the width, leaving the right half for those controls.
engine::GameObject& Row(engine::Scene& s, engine::GameObject& card, const char* name, float y,
                        const char* caption) {
    engine::GameObject& row = Widget(s, card, name, {0.5f, y}, {1060, 96});
    Panel(row, engine::Image::kRoundedRectangle, P::kPanelLight, false);
    ScreenText(s, row, "Caption", {0.25f, 0.5f}, {460, 80}, caption, 44, P::kText, true);
    return row;
}

/// A switch: the whole picture is the button.
void Switch(engine::Scene& s, engine::GameObject& row, engine::Button*& button, engine::Image*& picture) {
    // Picture and button share one object. Both are returned through references to the manager's
    // own pointers, so the calls below fill its fields directly.
    engine::GameObject& o = Widget(s, row, "Switch", {0.82f, 0.5f}, {200, 90});
    picture = &Panel(o, "switchOn", P::kText, true);
    button = &o.AddComponent<engine::Button>();
}

/// A volume: lower, a bar with its percent, raise.
void Volume(engine::Scene& s, engine::GameObject& row, SettingManager& settings, bool music) {
    // The click handlers are empty because `MenuButton` needs a callable; the manager adds the
    // real ones through the stored pointers.
    engine::Button& down = MenuButton(
        s, row, "Lower", {0.5f, 0.5f}, {100, 90}, "−", P::kNeutral, [] {}, 60);
    engine::Button& up = MenuButton(
        s, row, "Raise", {0.92f, 0.5f}, {100, 90}, "+", P::kNeutral, [] {}, 60);
    engine::GameObject& trough = OutlinedBox(s, row, "Bar", {0.71f, 0.5f}, {320, 64}, P::kInk);
    // At 300 by 46 the level fits inside the trough's 308 by 52 fill. The percent text is made
    // after it and so draws over the bar.
    engine::GameObject& fillObject = Widget(s, trough, "Level", {0.5f, 0.5f}, {300, 46});
    engine::Image& fill = Panel(fillObject, engine::Image::kRectangle, music ? P::kPrimary : P::kGo, false);
    engine::Text& percent = ScreenText(s, trough, "Percent", {0.5f, 0.5f}, {300, 56}, "100%", 36, P::kText);
    (music ? settings.musicDownBtn : settings.effectDownBtn) = &down;
    (music ? settings.musicUpBtn : settings.effectUpBtn) = &up;
    (music ? settings.musicVolumeBar : settings.effectVolumeBar) = &fill;
    (music ? settings.musicVolumeTxt : settings.effectVolumeTxt) = &percent;
}

}  // namespace

void BuildSettingScreen(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    UIManager* ui = c.ui;
    engine::GameObject& root = ScreenPage(s, *ui->settingUI, "SETTINGS", [ui] { ui->ShowHomePage(); });
    // On a canvas 1080 high the centre is at 583.2, which puts the foot at 983.2, above the limit
    // of 992.
    engine::GameObject& card = OutlinedBox(s, root, "Card", {0.5f, 0.54f}, kCardSize, P::kPanel);

    // The manager wires its buttons when it first wakes (the panel's first opening).
    engine::GameObject& managerObject = Widget(s, card, "Settings", {0.5f, 0.5f}, kCardSize);
    // `BuildScreenRoots` leaves the settings root switched off, so the manager does not wake while
    // its fields are still being filled. Building into an active root would break that order.
    SettingManager& settings = managerObject.AddComponent<SettingManager>();
    // Rows step by 0.135 of the card's 800 pixels, which is 108, so rows 96 high are 12 apart. The
    // last ends at 660 and the buttons below start at 670; a further row needs a new spacing.
    Switch(s, Row(s, managerObject, "SoundRow", 0.09f, "Sound effects"), settings.soundBtn, settings.soundIm);
    Switch(s, Row(s, managerObject, "MusicRow", 0.225f, "Music"), settings.musicBtn, settings.musicIm);
    Volume(s, Row(s, managerObject, "EffectVolumeRow", 0.36f, "Effect volume"), settings, false);
    Volume(s, Row(s, managerObject, "MusicVolumeRow", 0.495f, "Music volume"), settings, true);
    Switch(s, Row(s, managerObject, "QuickInputRow", 0.63f, "Quick input"), settings.quickInputBtn,
           settings.quickInputIm);
    Switch(s, Row(s, managerObject, "TouchButtonsRow", 0.765f, "Touch buttons"), settings.touchButtonsBtn,
           settings.touchButtonsIm);
    engine::Button& controls = MenuButton(s, managerObject, "ControlsButton", {0.3f, 0.9f}, {440, 100},
                                          "CONTROLS", P::kPrimary, [ui] { ui->ShowControls(); });
    // Tests whether a handler has been set, and does so when the button shows, so `onControls` may
    // be assigned after this builder has run.
    OpensWhen(controls, P::kPrimary, [ui] { return static_cast<bool>(ui->onControls); });
    // For trying every ad path (unready or failing services) on a desktop that has no ads.
    engine::Button& adsTest = MenuButton(s, managerObject, "AdsTestButton", {0.7f, 0.9f}, {440, 100},
                                         "ADS TEST", P::kNeutral, [ui] { ui->ShowAdsTest(); });
    OpensWhen(adsTest, P::kNeutral, [ui] { return static_cast<bool>(ui->onAdsTest); });
}

}  // namespace game
