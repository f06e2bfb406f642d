/*
 * Builds a strip of boss pages behind a mask one page wide, with the selected boss's details and
 * buttons below. `PagedSnap` gets the strip, the page width and the arrow buttons, while
 * `ShowBossUI` collects pointers to the pages and widgets it works on. The start and continue
 * buttons are made with empty actions and then looked up by name for that component.
 */
#include "scene/screens/BossListScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/BossSelection.h"
#include "game/progress/GameManager.h"
#include "game/ui/CentredRow.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/PagedSnap.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

constexpr engine::Vector2 kPage{720, 560};

BossItem& Page(engine::Scene& s, engine::GameObject& content, int32_t index) {
    // Anchors are fractions of the whole strip, so this is the middle of the page: with twenty
    // bosses page 0 gets 0.025, which is 360 of 14400 units, half of one 720-unit page.
    const float x = (static_cast<float>(index) + 0.5f) / static_cast<float>(GameManager::BOSS_COUNT);
    engine::Image& face =
        Card(s, content, "Boss", {x, 0.5f}, {kPage.x - 40, kPage.y - 20}, ScreenPalette::kPanel);
    engine::GameObject& o = face.gameObject();
    BossItem& item = o.AddComponent<BossItem>();
    item.curIndex = index;
    // Relies on `Card` having put a button on its object; the builder dereferences this pointer.
    item.showBtn = o.GetComponent<engine::Button>();
    item.avatar = &Panel(Widget(s, o, "Avatar", {0.5f, 0.5f}, {420, 420}), "", {1, 1, 1, 1}, false);
    item.lockIm = &Panel(Widget(s, o, "Lock", {0.5f, 0.5f}, {180, 180}), "lock", {1, 1, 1, 1}, false);
    item.killIm = &Panel(Widget(s, o, "Beaten", {0.84f, 0.16f}, {150, 150}), "beaten", {1, 1, 1, 1}, false);
    return item;
}

}  // namespace

void BuildBossListScreen(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& screen = Backdrop(s, *context.ui->bossMode, "BossList", "BOSSES");
    ShowBossUI& list = context.ui->bossMode->AddComponent<ShowBossUI>();

    engine::GameObject& view = Widget(s, screen, "Pages", {0.5f, 0.4f}, kPage);
    view.AddComponent<engine::RectMask>();
    engine::GameObject& content =
        Widget(s, view, "Content", {0, 0.5f}, {kPage.x * GameManager::BOSS_COUNT, kPage.y});
    // With the pivot on its left edge the strip starts at the window's left edge, showing page 0.
    // A central pivot would leave half the strip to the left of the window.
    content.GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    for (int32_t i = 0; i < GameManager::BOSS_COUNT; ++i) {
        // Pages are added in boss order, so a position in `items` equals that page's `curIndex`.
        list.items.push_back(&Page(s, content, i));
        // A page is turned to by the arrows; its card is for the pointer alone (the keys would
        // wander onto the cards hidden beside it).
        context.navigator->SkipButton(*list.items.back()->showBtn);
    }
    PagedSnap& pages = view.AddComponent<PagedSnap>();
    pages.content = &content;
    pages.pageCount = GameManager::BOSS_COUNT;
    // Must equal the width used for the mask and the strip, or turning a page would stop between
    // two cards.
    pages.pageWidth = kPage.x;
    pages.prevBtn = &SquareButton(s, screen, BossListScreenNames::kPrevButton, {0.27f, 0.4f}, 120, "<");
    pages.nextBtn = &SquareButton(s, screen, BossListScreenNames::kNextButton, {0.73f, 0.4f}, 120, ">");
    list.snapScroll = &pages;

    list.bossName = &Label(s, screen, "BossName", {0.5f, 0.695f}, {900, 80}, "", 60, ScreenPalette::kGold);
    engine::GameObject& bar = Widget(s, screen, "HealthBar", {0.5f, 0.77f}, {640, 40});
    Panel(bar, engine::Image::kRectangle, ScreenPalette::kInk, false);
    // Five units smaller on each side than the bar, which leaves a dark border.
    list.foreIm = &Panel(Widget(s, bar, "Fill", {0.5f, 0.5f}, {630, 30}), engine::Image::kRectangle,
                         {0.85f, 0.2f, 0.2f, 1}, false);
    list.percentText = &Label(s, screen, "Percent", {0.72f, 0.77f}, {200, 50}, "100%", 40);
    // FIGHT stands alone in the middle when there is nothing to continue.
    engine::GameObject& actions = Widget(s, screen, "Actions", {0.5f, 0.865f}, {1000, 96});
    list.actions = &actions.AddComponent<CentredRow>();
    list.actions->spacing = 500;
    AddButton(s, actions, BossListScreenNames::kStartButton, {0.5f, 0.5f}, "FIGHT", ScreenPalette::kGo,
              [] {});
    AddButton(s, actions, BossListScreenNames::kContinueButton, {0.5f, 0.5f}, "CONTINUE (AD)",
              {0.2f, 0.5f, 0.8f, 1}, [] {});
    // The lookup needs the button to exist already under the same name.
    list.startNewMatchBtn = ButtonUnder(actions, BossListScreenNames::kStartButton);
    list.continueBtn = ButtonUnder(actions, BossListScreenNames::kContinueButton);
    BackButton(s, screen, [] {
        if (UIManager::ins != nullptr) UIManager::ins->ShowMainPage();
    });
}

}  // namespace game
