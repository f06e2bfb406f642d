#include "scene/screens/ScreenRoots.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"

namespace game {
namespace {

engine::GameObject* Root(engine::Scene& s, engine::GameObject& parent, const char* name) {
    engine::GameObject& root = Widget(s, parent, name, {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    root.SetActive(false);
    return &root;
}

}  // namespace

void BuildScreenRoots(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& canvas = s.CreateGameObject("MenuCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kMenuCanvasOrder;
    context.canvas = &canvas;

    UIManager& ui = canvas.AddComponent<UIManager>();
    ui.homePageUI = Root(s, canvas, "HomePage");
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
    ui.survivalMode = Root(s, canvas, "SurvivalModeUI");
    ui.onPlayUi = context.fight != nullptr ? context.fight->onPlayUi : nullptr;
    context.ui = &ui;
}

}  // namespace game
