/*
 * Plays through the shop in a launched game: the equipment tabs, the skins, the purchase question
 * and the gem and pack offers. Tests set coins, gems or passed levels in progress(), open the shop
 * with ShowShop, then press controls by their path below the shop object and read back texts,
 * colours and progress. Expected prices and unlock texts come from ItemRules and the game's own
 * tables, so retuning an item does not break them. Two tests go on into a fight, to check that
 * what was bought reaches the fighter.
 */
#include "scene/screens/ShopScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Player.h"
#include "game/equipment/GraphicInventory.h"
#include "game/equipment/IAPManager.h"
#include "game/equipment/ItemRules.h"
#include "game/equipment/PriceButton.h"
#include "game/equipment/PurchaseService.h"
#include "game/equipment/ShopManager.h"
#include "game/modes/GameController.h"
#include "game/ui/FocusNavigator.h"
#include "scene/screens/EquipmentScreenTest.h"

namespace game::test {
namespace {

using ShopScreenTest = EquipmentScreenTest;

// Paths are relative to the shop object and follow the names in its object tree, so renaming a
// node there breaks the tests that use them.
constexpr const char* kBuy = "NormalShop/ItemShop/Information/Buy";
constexpr const char* kYes = "BuyPopup/Box/Yes";
constexpr const char* kNo = "BuyPopup/Box/No";

// upgradeAttack is indexed from 0, so entry 0 is the attack at level one and entry 9 the attack at
// level ten.
TEST_F(ShopScreenTest, AnEquipmentTabShowsItsFirstEntryWithStatsAtLevelsOneAndTen) {
    Launch();
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Click(shop, "NormalShop/Weapon");
    const Item& first = game->screens().items->data[0];
    EXPECT_EQ(TextAt(shop, "NormalShop/ItemShop/Information/Name"), first.itemName);
    EXPECT_EQ(TextAt(shop, "NormalShop/ItemShop/Information/Line1"),
              "Atk:\t" + std::to_string(first.upgradeAttack[0]) + "/ Max:\t" +
                  std::to_string(first.upgradeAttack[9]));
    // A weapon has a single stat, so its second line must be hidden. The ring tab then has to
    // bring the line back, which shows that it is set again for each entry.
    EXPECT_FALSE(At(shop, "NormalShop/ItemShop/Information/Line2").activeSelf());
    Click(shop, "NormalShop/Ring");
    EXPECT_TRUE(At(shop, "NormalShop/ItemShop/Information/Line2").activeSelf())
        << "a ring shows its critical damage";
    EXPECT_EQ(At(shop, "NormalShop/ItemShop/Entries/Content").children().size(), 25u);
}

TEST_F(ShopScreenTest, BuyingAsksFirstAndNoLeavesEverythingAsItWas) {
    Launch();
    // The balance has to cover the first weapon's price, or the question would not open at all.
    progress().SetCoin(1000);
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Click(shop, "NormalShop/Weapon");
    const int32_t price = ItemRules::BuyPrice(game->screens().items->data[0]);

    Click(shop, kBuy);
    ASSERT_TRUE(At(shop, "BuyPopup").activeSelf());
    Click(shop, kNo);
    EXPECT_FALSE(At(shop, "BuyPopup").activeSelf());
    EXPECT_EQ(progress().GetCoin(), 1000);
    EXPECT_TRUE(progress().itemInfors.empty());

    // Buying again after a refusal shows that the refused purchase was dropped: had it stayed
    // pending, Yes could have taken the price twice or added two items.
    Click(shop, kBuy);
    Click(shop, kYes);
    EXPECT_EQ(progress().GetCoin(), 1000 - price);
    ASSERT_EQ(progress().itemInfors.size(), 1u) << "only the last confirmation was pending";
    // No equip button is pressed in this test; the purchase itself fills the empty weapon slot.
    EXPECT_EQ(progress().GetWeaponIndex(), progress().itemInfors[0].id) << "the empty slot wears it at once";
}

TEST_F(ShopScreenTest, TheQuestionHoldsTheKeysOnItsAnswersAndEscAnswersNo) {
    Launch();
    progress().SetCoin(1000);
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Click(shop, "NormalShop/Weapon");
    Click(shop, kBuy);
    // Gives the navigator time to notice the popup and move its focus there before it is queried.
    Frames(0.1f);
    FocusNavigator& keys = *game->screens().navigator;
    ASSERT_EQ(keys.ActiveScreen(), &At(shop, "BuyPopup"));
    std::vector<std::string> reachable;
    for (const FocusNavigator::Target& target : keys.Targets())
        reachable.push_back(target.button->gameObject().name());
    // The order matters as well as the content: Yes comes first and is also where the focus
    // starts.
    EXPECT_EQ(reachable, (std::vector<std::string>{"Yes", "No"})) << "nothing of the shop behind it";
    EXPECT_EQ(keys.focused(), At(shop, kYes).GetComponent<engine::Button>());
    // Three steps are more than the two answers, so focus that could leave the popup would have
    // done so by now.
    for (int tab = 0; tab < 3; ++tab) keys.Queue(NavCommand::Next);
    Frames(0.1f);
    EXPECT_EQ(keys.ActiveScreen(), &At(shop, "BuyPopup")) << "Tab stays on the question";

    // Back must count as No: the popup closes, the coins stay and the keys return to the shop
    // behind it.
    keys.Queue(NavCommand::Back);
    Frames(0.1f);
    EXPECT_FALSE(At(shop, "BuyPopup").activeSelf());
    EXPECT_EQ(progress().GetCoin(), 1000);
    EXPECT_EQ(keys.ActiveScreen(), ui().shopUI);
}

TEST_F(ShopScreenTest, AnUnaffordableBuyButtonIsDimmedShowsWhatIsMissingAndDoesNothing) {
    Launch();
    const int32_t price = ItemRules::BuyPrice(game->screens().items->data[0]);
    // Exactly 40 below the price, whatever the price is, so the shortfall in the text is known in
    // advance.
    progress().SetCoin(price - 40);
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Click(shop, "NormalShop/Weapon");
    EXPECT_FLOAT_EQ(At(shop, kBuy).GetComponent<engine::Image>()->colour().a, PriceButton::kDimmedAlpha);
    EXPECT_EQ(TextAt(shop, std::string(kBuy) + "/Price"), std::to_string(price) + " (40 coins short)");
    // The button stays visible and can still be clicked from code, so the refusal has to come from
    // its handler and not from its dimmed look.
    Click(shop, kBuy);
    EXPECT_FALSE(At(shop, "BuyPopup").activeSelf());
    EXPECT_EQ(progress().GetCoin(), price - 40);
}

TEST_F(ShopScreenTest, ALockedEntryHasNoBuyButtonAndSaysWhereItUnlocks) {
    Launch();
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Click(shop, "NormalShop/Weapon");
    engine::GameObject& content = At(shop, "NormalShop/ItemShop/Entries/Content");
    // Entries follow the order of the item table on this tab, so child 1 shows data[1].
    content.children()[1]->GetComponent<engine::Button>()->Click();  // the second tier, locked at first
    const Item& second = game->screens().items->data[1];
    // A locked entry loses the button altogether, unlike one that is too dear, which keeps it
    // dimmed. The unlock text takes over.
    EXPECT_FALSE(At(shop, kBuy).activeSelf());
    EXPECT_EQ(TextAt(shop, "NormalShop/ItemShop/Information/Locked"),
              ItemRules::UnlockText(second.conditionUnlock));
}

TEST_F(ShopScreenTest, BuyingASkinWithGemsDressesTheFighterAndThePreview) {
    Launch();
    const Weapon& fist = game->tuning().gameConfig.skinData.weaponDatas[1];
    // Passing exactly the level that the skin asks for is enough to unlock it. The gems are
    // likewise set to the exact price, so the balance must end at 0.
    progress().SetMaxCampaignLevelPass(fist.levelCondition);
    progress().SetGem(ItemRules::SkinGemPrice(fist));
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Frames(0.1f);
    At(shop, "NormalShop/SkinShop/Skins/Content").children()[1]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(shop.GetComponentInChildren<GraphicInventory>()->skinName, fist.skinName)
        << "the preview tries it on";
    // skinName picks the artwork and name is what the player reads. Were they equal, the label
    // check below could not tell which one the shop used.
    ASSERT_NE(fist.name, fist.skinName);
    EXPECT_EQ(TextAt(shop, "NormalShop/SkinShop/SkinView/SkinName"), fist.name)
        << "named as the player knows it";
    Click(shop, "NormalShop/SkinShop/SkinView/BuySkinGems");
    EXPECT_NE(TextAt(shop, "BuyPopup/Box/Question").find(fist.name), std::string::npos);
    Click(shop, kYes);
    EXPECT_EQ(progress().GetGem(), 0);
    EXPECT_EQ(progress().GetSkinIndex(), 1);
    EXPECT_EQ(TextAt(shop, "NormalShop/SkinShop/SkinView/Current"), ShopManager::kCurrentEquipment);
    // Started after the purchase, so the fighter is built with the new skin already worn. prefix
    // is compared because it is what selects the animations.
    const engine::GameObject* player = StartFight();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetComponent<AnimationDelegate>()->prefix, fist.prefix)
        << "the fight's fighter wears it";
}

// A locked tile says which level unlocks it, in the level map's words, over its shaded icon and
// clear of the rarity stars along the icon's foot.
TEST_F(ShopScreenTest, ALockedTileNamesTheLevelThatUnlocksItAboveItsStars) {
    Launch();
    ui().ShowShop();
    Frames(0.1f);
    const Weapon& fist = game->tuning().gameConfig.skinData.weaponDatas[1];
    engine::GameObject& tile = *At(*ui().shopUI, "NormalShop/SkinShop/Skins/Content").children()[1];
    engine::GameObject& condition = *tile.FindChild("Condition");
    // A hidden label could still hold the right text and place, so its visibility is required
    // first.
    ASSERT_TRUE(condition.activeInHierarchy());
    EXPECT_EQ(condition.GetComponent<engine::Text>()->text, ItemRules::UnlockTileText(fist.levelCondition));
    const engine::CanvasRect text = condition.GetComponent<engine::RectTransform>()->canvasRect();
    const engine::CanvasRect icon =
        tile.FindChild("Icon")->GetComponent<engine::RectTransform>()->canvasRect();
    constexpr float kStarsTop = 0.83f;  // the stars' row, from the icon's top
    // y grows downwards, so yMax is the label's lower edge. For an icon with its top at 100 and a
    // height of 200, the label must end at or above 266.
    EXPECT_LE(text.yMax(), icon.y + kStarsTop * icon.height);
    EXPECT_GE(text.y, icon.y);
}

TEST_F(ShopScreenTest, ASkinNotYetUnlockedShowsOnlyThatItCannotBeBought) {
    Launch();
    // With a million coins, the lock is the only reason left for refusing the sale.
    progress().SetCoin(1'000'000);
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    At(shop, "NormalShop/SkinShop/Skins/Content").children()[4]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(TextAt(shop, "NormalShop/SkinShop/SkinView/Current"), ShopManager::kCantBuy);
    for (const char* hidden : {"BuySkinCoins", "BuySkinGems", "Equip"})
        EXPECT_FALSE(At(shop, std::string("NormalShop/SkinShop/SkinView/") + hidden).activeSelf()) << hidden;
}

// Trying a skin on changes only the preview, not the skin worn, so reopening the shop must reset
// the preview to skin 0.
TEST_F(ShopScreenTest, ASkinTriedOnIsDroppedWhenTheShopOpensAgain) {
    Launch();
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Frames(0.1f);
    At(shop, "NormalShop/SkinShop/Skins/Content").children()[3]->GetComponent<engine::Button>()->Click();
    // The same component is read before and after reopening, so the test relies on the shop being
    // hidden and shown again, not rebuilt.
    const auto* preview = shop.GetComponentInChildren<GraphicInventory>();
    EXPECT_EQ(preview->index, 3);
    ui().ShowMainPage();
    ui().ShowShop();
    EXPECT_EQ(preview->index, 0) << "the worn skin again";
}

TEST_F(ShopScreenTest, OfferPagesPageAndTheirBuyButtonsSayPurchasesAreNotAvailable) {
    Launch();
    // A balance other than zero, so that a grant or a reset by the failed purchase would show.
    progress().SetGem(7);
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Click(shop, "Gems");
    IAPManager& iap = *IAPManager::ins;
    // The arrow that leads nowhere is dimmed. One press of Next already dims the other arrow, and
    // Previous brings back the first state.
    EXPECT_FLOAT_EQ(iap.buttons.prevBtnIm->colour().a, ScrollButtons::kDimmed);
    EXPECT_FLOAT_EQ(iap.buttons.nextBtnIm->colour().a, 1);
    EXPECT_TRUE(iap.gemShops[0]->activeSelf());
    EXPECT_FALSE(iap.packShops[0]->activeSelf());
    Click(shop, "PackShop/Next");
    EXPECT_FLOAT_EQ(iap.buttons.nextBtnIm->colour().a, ScrollButtons::kDimmed);
    Click(shop, "PackShop/Previous");
    EXPECT_FLOAT_EQ(iap.buttons.prevBtnIm->colour().a, ScrollButtons::kDimmed);

    iap.gemShops[1]->Find("Buy")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(TextAt(shop, "PackShop/Notice"), DesktopPurchaseService::kNotAvailable);
    EXPECT_EQ(progress().GetGem(), 7) << "nothing is granted";
    // Both kinds of offer share one panel, so opening packs must also hide the gem page.
    Click(shop, "Packs");
    EXPECT_TRUE(iap.packShops[0]->activeSelf());
    EXPECT_FALSE(iap.gemShops[0]->activeSelf());
}

TEST_F(ShopScreenTest, ThePoolKeepsTheObjectCountFlatOverAThousandRebuilds) {
    Launch();
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    // These two tabs are opened before counting, so the pool has already created its entries and
    // the baseline includes them.
    Click(shop, "NormalShop/Weapon");
    Click(shop, "NormalShop/Ring");
    const size_t objects = game->live().ObjectCount();
    // Alternating tabs makes each click a real change of contents. One object leaked per rebuild
    // would add 1000 to the count.
    for (int rebuild = 0; rebuild < 1000; ++rebuild)
        Click(shop, rebuild % 2 == 0 ? "NormalShop/Boot" : "NormalShop/Armor");
    EXPECT_EQ(game->live().ObjectCount(), objects);
}

TEST_F(ShopScreenTest, AWeaponBoughtAndWornRaisesTheFightersDamageInTheNextFight) {
    Launch();
    engine::GameObject* fighter = StartFight();
    ASSERT_NE(fighter, nullptr);
    // Read before the purchase, as the base against which the weapon's share is measured.
    const float before = fighter->GetComponent<Player>()->damage;

    const Item& first = game->screens().items->data[0];
    progress().SetCoin(ItemRules::BuyPrice(first));
    ui().ShowShop();
    engine::GameObject& shop = *ui().shopUI;
    Click(shop, "NormalShop/Weapon");
    Click(shop, kBuy);
    Click(shop, kYes);
    // The pointer is fetched again because the first one belongs to the earlier fight.
    fighter = StartFight();
    ASSERT_NE(fighter, nullptr);
    const float after = fighter->GetComponent<Player>()->damage;
    // The weapon is new and at level one, so the gain must be upgradeAttack[0] exactly, with no
    // other equipment changed in between.
    EXPECT_FLOAT_EQ(after - before, static_cast<float>(first.upgradeAttack[0]));
}

}  // namespace
}  // namespace game::test
