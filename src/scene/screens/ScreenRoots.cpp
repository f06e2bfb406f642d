/*
 * Creates the menu canvas, hangs switched-off screen roots on it and records them in the
 * `UIManager`, then registers back actions with the `FocusNavigator`. The back actions call into
 * the `UIManager` or the fight's `OnPlayManager`, so the roots, the manager and the navigator have
 * to exist before they are registered.
 */
#include "scene/screens/ScreenRoots.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/OnPlayManager.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"

namespace game {
namespace {

// A zero-sized widget that is then stretched over its parent. It is returned switched off, so
// components added later by a screen's builder sit on an inactive object until the screen is
// shown.
engine::GameObject* Root(engine::Scene& s, engine::GameObject& parent, const char* name) {
    engine::GameObject& root = Widget(s, parent, name, {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    root.SetActive(false);
    return &root;
}

/// Back steps: a panel goes back to the main page, the home page asks to quit, an overlay
/// closes, the pause panel resumes; a running fight pauses.
void AddBackSteps(ScreenContext& c) {
    // The lambdas below copy this pointer instead of capturing `c`, which belongs to the caller
    // and may be gone when a back step runs.
    UIManager* ui = c.ui;
    FocusNavigator& navigator = *c.navigator;
    for (engine::GameObject* panel : {ui->characterUI, ui->inventoryUI, ui->shopUI, ui->campaignMode,
                                      ui->bossMode, ui->dailyQuest, ui->freeRewardUI, ui->settingUI})
        navigator.AddScreen(*panel, [ui] { ui->ShowHomePage(); });
    navigator.AddScreen(*ui->homePageUI, [ui] { ui->AskQuit(); });
    navigator.AddScreen(*ui->howToPlayUI, [ui] { ui->HideHowToPlay(); });
    navigator.AddScreen(*ui->quitUI, [ui] { ui->CloseQuit(); });
    // Nothing to press on the loading page, but it is the screen in front until home shows.
    navigator.AddScreen(*ui->loadingPage);
    // Without a fight the menu back steps above still stand, and the pause steps are left out.
    if (c.fight == nullptr) return;
    OnPlayManager* fightScreen = c.fight->onPlay;
    navigator.AddScreen(*fightScreen->pauseUI, [fightScreen] { fightScreen->Resume(); });
    // The arrows move the fighter: the pause button is for the pointer, Esc pauses.
    if (engine::GameObject* pause = c.fight->onPlayUi->Find(FightScreenNames::kPauseButton))
        navigator.SkipButton(*pause->GetComponent<engine::Button>());
    engine::GameObject* fightUi = c.fight->onPlayUi;
    // Pauses only when no registered screen is in front, the fight's root is live and the pause
    // panel is off, so a back press in a menu or during a pause does not pause again. The
    // navigator holds this function itself, so the captured reference lasts as long as the
    // function does.
    navigator.fallbackBack = [&navigator, fightScreen, fightUi] {
        const bool fighting = navigator.ActiveScreen() == nullptr && fightUi->activeInHierarchy();
        if (fighting && !fightScreen->pauseUI->activeSelf()) fightScreen->Pause();
    };
}

}  // namespace

void BuildScreenRoots(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& canvas = s.CreateGameObject("MenuCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kMenuCanvasOrder;
    context.canvas = &canvas;

    UIManager& ui = canvas.AddComponent<UIManager>();
    ui.homePageUI = Root(s, canvas, "HomePage");
    // This and the panels below are children of the home page, so that root has to be made first,
    // and they can be seen only while it is on.
    ui.centerHome = Root(s, *ui.homePageUI, "CenterHome");
    ui.mapChoose = Root(s, *ui.homePageUI, "MapChoose");
    ui.characterUI = Root(s, *ui.homePageUI, "CharacterUI");
    ui.inventoryUI = Root(s, *ui.homePageUI, "InventoryUI");
    ui.shopUI = Root(s, *ui.homePageUI, "ShopUI");
    ui.campaignMode = Root(s, *ui.homePageUI, "CampaignMode");
    ui.bossMode = Root(s, *ui.homePageUI, "BossMode");
    ui.dailyQuest = Root(s, *ui.homePageUI, "DailyQuest");
    ui.freeRewardUI = Root(s, *ui.homePageUI, "FreeRewardUI");
    ui.settingUI = Root(s, *ui.homePageUI, "SettingUI");
    // From here the roots are siblings of the home page. Later siblings draw over earlier ones, so
    // the loading page, made last, covers the others.
    ui.survivalMode = Root(s, canvas, "SurvivalModeUI");
    ui.howToPlayUI = Root(s, canvas, "HowToPlayUI");
    ui.quitUI = Root(s, canvas, "QuitUI");
    ui.loadingPage = Root(s, canvas, "LoadingPage");
    ui.onPlayUi = context.fight != nullptr ? context.fight->onPlayUi : nullptr;
    context.ui = &ui;

    // `AddBackSteps` reads both `context.ui` and `context.navigator`, so it runs after they are
    // set.
    context.navigator = &canvas.AddComponent<FocusNavigator>();
    AddBackSteps(context);
}

}  // namespace game
