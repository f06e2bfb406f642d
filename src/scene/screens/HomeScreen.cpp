/*
 * Builds the main menu and the character page on roots that the UI manager already holds. Buttons
 * do no work of their own: their handlers call the manager, which decides what to show. Texts that
 * change later are handed over as pointers, the balances to the manager and the summary lines to
 * card components. The handlers and pointers outlive the build, so the manager must live as long
 * as the buttons do.
 */
#include "scene/screens/HomeScreen.h"

#include <array>
#include <functional>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/HomeCards.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

using P = ScreenPalette;

/// A balance: a coloured coin in an outlined pill, the amount beside it.
engine::Text* Balance(engine::Scene& s, engine::GameObject& bar, const char* name, float x,
                      engine::UiColour coin) {
    engine::GameObject& pill = OutlinedBox(s, bar, name, {x, 0.5f}, {270, 80}, P::kPanel);
    Panel(Widget(s, pill, "Coin", {0.16f, 0.5f}, {52, 52}), engine::Image::kCircle, coin, false);
    // A small translucent spot, about 5 units left of the coin's centre and 8 above it, which
    // makes the flat circle look lit from the top left.
    Panel(Widget(s, pill, "Shine", {0.14f, 0.4f}, {20, 20}), engine::Image::kCircle, {1, 1, 1, 0.45f}, false);
    engine::Text& amount = ScreenText(s, pill, "Amount", {0.62f, 0.5f}, {180, 64}, "0", 44, P::kText);
    // Right alignment keeps the last digit in place, so a growing amount extends towards the coin.
    amount.alignment = engine::Text::Alignment::Right;
    return &amount;
}

void TopBar(ScreenContext& c, engine::GameObject& home) {
    engine::Scene& s = *c.scene;
    // Handlers capture this pointer by value, so they depend neither on the local nor on `c` once
    // the function has returned.
    UIManager* ui = c.ui;
    engine::GameObject& bar = Widget(s, home, "TopBar", {0.5f, 0.06f}, {1920, 130});
    Panel(bar, engine::Image::kRectangle, P::kInk, false);
    ScreenText(s, bar, "Title", {0.16f, 0.5f}, {600, 110}, "CLASHBORN", 72, P::kGold);
    ui->playerCoinTxt = Balance(s, bar, "CoinBalance", 0.47f, P::kGold);
    ui->playerGemTxt = Balance(s, bar, "GemBalance", 0.62f, P::kGem);
    // The bar is tightly packed: on its 1920 units this button ends near 1652 and the next begins
    // at 1666, so widening either makes them overlap.
    MenuButton(s, bar, "SettingsButton", {0.79f, 0.5f}, {270, 92}, "SETTINGS", P::kNeutral,
               [ui] { ui->ShowSettings(); });
    MenuButton(s, bar, "QuitButton", {0.925f, 0.5f}, {220, 92}, "QUIT", P::kDanger, [ui] { ui->AskQuit(); });
}

void Centre(ScreenContext& c, engine::GameObject& centre) {
    engine::Scene& s = *c.scene;
    UIManager* ui = c.ui;
    struct Entry {
        const char* name;
        const char* caption;
        std::function<void()> open;
    };
    // The order here is the order on screen, from y 0.24 down to 0.24 + 5 * 0.125 = 0.865. To add
    // an entry, raise the array size and check that the column still fits.
    const std::array<Entry, 6> entries{{{"CharacterButton", "CHARACTER", [ui] { ui->ShowCharacterUI(); }},
                                        {"InventoryButton", "INVENTORY", [ui] { ui->ShowInventory(); }},
                                        {"ShopButton", "SHOP", [ui] { ui->ShowShop(); }},
                                        {"DailyQuestButton", "DAILY QUESTS", [ui] { ui->ShowDailyQuest(); }},
                                        {"FreeRewardButton", "FREE REWARDS", [ui] { ui->ShowFreeReward(); }},
                                        {"HowToPlayButton", "HOW TO PLAY", [ui] { ui->ShowHowToPlay(); }}}};
    for (size_t i = 0; i < entries.size(); ++i)
        MenuButton(s, centre, entries[i].name, {0.13f, 0.24f + 0.125f * static_cast<float>(i)}, {420, 108},
                   entries[i].caption, P::kPanelLight, entries[i].open, 40);

    // Centred in the gap between the menu column and the fight buttons, clear of both.
    engine::GameObject& card = OutlinedBox(s, centre, "ProgressCard", {0.444f, 0.55f}, {740, 600}, P::kPanel);
    ScreenText(s, card, "Heading", {0.5f, 0.12f}, {680, 80}, "YOUR FIGHTS SO FAR", 48, P::kGold);
    // The card keeps its default kind here, unlike the one on the character page. Its lines are
    // added from top to bottom at y 0.3, 0.44 and 0.58, so their order in the list matches the
    // screen.
    auto& summary = card.AddComponent<HomeCard>();
    for (int i = 0; i < 3; ++i)
        summary.lines.push_back(&ScreenText(s, card, "Line", {0.5f, 0.3f + 0.14f * static_cast<float>(i)},
                                            {680, 70}, "", 36, P::kText, true));
    ScreenText(s, card, "Hint", {0.5f, 0.8f}, {680, 50}, "Keys: arrows, Tab, Enter, Esc", 30, P::kMuted);
    ScreenText(s, card, "PadHint", {0.5f, 0.89f}, {680, 50}, "Gamepad: d-pad, A, B", 30, P::kMuted);
}

void ModeChoice(ScreenContext& c, engine::GameObject& map) {
    engine::Scene& s = *c.scene;
    UIManager* ui = c.ui;
    ScreenText(s, map, "Heading", {0.8f, 0.22f}, {600, 80}, "CHOOSE A FIGHT", 54, P::kGold);
    // Campaign is the button preferred for the first keyboard or gamepad focus. The navigator is
    // used without a check, so it must be set before this screen is built.
    c.navigator->PreferFocus(MenuButton(
        s, map, "CampaignButton", {0.8f, 0.34f}, {580, 140}, "CAMPAIGN", P::kPrimary,
        [ui] { ui->ShowCampaignStage(); }, 60));
    MenuButton(
        s, map, "SurvivalButton", {0.8f, 0.49f}, {580, 140}, "SURVIVAL", P::kGo,
        [ui] { ui->OnPlaySurvivalMode(); }, 60);
    MenuButton(
        s, map, "BossButton", {0.8f, 0.64f}, {580, 140}, "BOSS FIGHTS", P::kDanger,
        [ui] { ui->ShowBossStage(); }, 60);
    engine::Button& training = MenuButton(
        s, map, "TrainingButton", {0.8f, 0.79f}, {580, 140}, "TRAINING", P::kNeutral,
        [ui] { ui->ShowTraining(); }, 60);
    // The condition is passed as a function, not as a value read now, so a training handler
    // assigned after this screen is built can still open the button.
    OpensWhen(training, P::kNeutral, [ui] { return static_cast<bool>(ui->onTraining); });
}

}  // namespace

void BuildHomeScreen(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    engine::GameObject& home = *c.ui->homePageUI;
    // Takes pointer presses, so they do not fall through the home page; the sun and floor drawn
    // over it are decoration and let presses pass.
    Panel(home, engine::Image::kRectangle, P::kBackdrop, true);
    // A low sun and a floor: the arena's shapes, quieter.
    Panel(Widget(s, home, "Sun", {0.47f, 0.62f}, {900, 900}), engine::Image::kCircle,
          {1, 0.82f, 0.25f, 0.07f}, false);
    Panel(Widget(s, home, "Floor", {0.5f, 0.96f}, {1920, 90}), engine::Image::kRectangle, P::kInk, false);
    TopBar(c, home);
    Centre(c, *c.ui->centerHome);
    ModeChoice(c, *c.ui->mapChoose);
    // The panels were made before the bar and the decorations: they go back on top.
    UIManager& ui = *c.ui;
    // The list runs from back to front, since the panel raised last ends on top: the two home
    // panels lie lowest and the settings highest. A new panel under this root belongs here too, or
    // the bar and decorations will cover it. Every pointer listed must be set.
    for (engine::GameObject* panel :
         {ui.centerHome, ui.mapChoose, ui.characterUI, ui.inventoryUI, ui.shopUI, ui.campaignMode,
          ui.bossMode, ui.dailyQuest, ui.freeRewardUI, ui.settingUI})
        BringToFront(*panel);
}

void BuildCharacterScreen(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    UIManager* ui = c.ui;
    engine::GameObject& root = ScreenPage(s, *ui->characterUI, "CHARACTER", [ui] { ui->ShowHomePage(); });
    engine::GameObject& card = OutlinedBox(s, root, "GearCard", {0.5f, 0.55f}, {1100, 700}, P::kPanel);
    ScreenText(s, card, "Heading", {0.5f, 0.1f}, {900, 80}, "WORN SKIN AND EQUIPMENT", 48, P::kGold);
    auto& gear = card.AddComponent<HomeCard>();
    // Selects the character contents for the same component that shows the fight summary on the
    // home page.
    gear.kind = HomeCard::Kind::Character;
    // Six lines run from y 0.24 to 0.84, 84 units apart on the 700-high card, so texts 70 high do
    // not touch. The first is gold to set it off from the rest.
    for (int i = 0; i < 6; ++i)
        gear.lines.push_back(&ScreenText(s, card, "Line", {0.5f, 0.24f + 0.12f * static_cast<float>(i)},
                                         {960, 70}, "", 42, i == 0 ? P::kGold : P::kText, true));
}

}  // namespace game
