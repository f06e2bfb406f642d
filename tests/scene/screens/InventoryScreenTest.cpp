/*
 * Drives the inventory screen through its own buttons and compares what it shows with the player's
 * stored progress. Most tests launch the game, buy two of the same sword so that one is worn and
 * one is listed, open the screen and find widgets by their path below it. A press acts only after
 * a short wait, since a second press within that time wears or takes off the piece instead of
 * opening the panel; tests therefore run frames before they look. Two tests end the game, write
 * broken values to the store and launch again to see them repaired.
 */
#include "scene/screens/InventoryScreen.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawTarget.h"
#include "engine/ui/UiRenderer.h"
#include "game/equipment/EquipmentTrade.h"
#include "game/equipment/InventoryManager.h"
#include "game/equipment/ItemRules.h"
#include "game/equipment/MoveNames.h"
#include "scene/screens/EquipmentScreenTest.h"

namespace game::test {
namespace {

using InventoryScreenTest = EquipmentScreenTest;

// Both paths start at the inventory's root object. The "Empty" notice stands beside Content, not
// in it, so it is never counted as a piece.
constexpr const char* kPieces = "Bag/Pieces/Content";
constexpr const char* kPanel = "Bag/Information";

// Two of the first weapon, the first worn, and coins and gems to spare.
void TwoSwords(GameManager& gm) {
    // Later checks work back from these two amounts, so a change here must be carried into the
    // price test, which starts from 100000 coins and 1000 gems.
    gm.SetCoin(100000);
    gm.SetGem(1000);
    ASSERT_EQ(EquipmentTrade::BuyItem(gm, 0), TradeResult::Done);
    ASSERT_EQ(EquipmentTrade::BuyItem(gm, 0), TradeResult::Done);
}

// Here k counts only the entries switched on, in child order, so hidden children do not shift it.
// It throws when k is too large because an ASSERT cannot be used in a function that returns a
// reference; GoogleTest reports the exception as a failure of the test.
engine::Button& Entry(engine::GameObject& inventory, size_t k) {
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* o : EquipmentScreenTest::At(inventory, kPieces).children())
        if (o->activeSelf()) shown.push_back(o);
    if (k >= shown.size())
        throw std::runtime_error("the list shows " + std::to_string(shown.size()) + " pieces");
    return *shown[k]->GetComponent<engine::Button>();
}

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
int LinesWith(const std::string& fragment) {
    int n = 0;
    for (const std::string& line : engine::Log::Lines()) n += line.find(fragment) != std::string::npos;
    return n;
}

size_t Shown(engine::GameObject& inventory) {
    size_t n = 0;
    for (engine::GameObject* o : EquipmentScreenTest::At(inventory, kPieces).children()) n += o->activeSelf();
    return n;
}

// Keeps what is drawn after the preview fighter's stage over `room`.
class DrawnOverTheFighter : public engine::UiDrawTarget {
  public:
    // The stage is kept by reference and must outlive this target; the room is copied.
    DrawnOverTheFighter(const engine::GameObject& stage, engine::CanvasRect room)
        : stage_(stage), room_(room) {}
    void DrawImage(const engine::CanvasRect& rect, const engine::CanvasRect&, std::string_view sprite,
                   const engine::UiColour&) override {
        Keep(rect, sprite);
    }
    void DrawText(const engine::CanvasRect& rect, std::string_view text, float, const engine::UiColour&,
                  engine::Text::Alignment) override {
        Keep(rect, text);
    }
    // Clips are ignored, so a widget counts with its full rectangle even where a clip would cut it
    // away.
    void PushClip(const engine::CanvasRect&) override {}
    void PopClip() override {}
    void AfterWidget(const engine::GameObject& object, const engine::CanvasRect&) override {
        // Compares addresses to find the one stage object, and stays true from then on. Whatever
        // is drawn before that moment lies under the fighter and is not kept.
        stageDrawn = stageDrawn || &object == &stage_;
    }

    bool stageDrawn = false;
    // Holds sprite names and texts, so a failed comparison prints what covers the fighter.
    std::vector<std::string> over;

  private:
    // An empty intersection means that the widget lies wholly outside the room, as the bag's list
    // does, and cannot hide a limb.
    void Keep(const engine::CanvasRect& rect, std::string_view what) {
        if (stageDrawn && !engine::CanvasRect::Intersect(rect, room_).empty()) over.emplace_back(what);
    }
    const engine::GameObject& stage_;
    engine::CanvasRect room_;
};

// The fighter's kicks and blade reach past its stage into the slot boxes around it: nothing on
// the character panel is drawn after the fighter, so none of it covers a limb.
TEST_F(InventoryScreenTest, NothingOnTheCharacterPanelCoversThePreviewFighter) {
    Launch();
    TwoSwords(progress());
    ui().ShowInventory();
    Frames(0.1f);
    engine::GameObject& inv = *ui().inventoryUI;
    const engine::CanvasRect room = At(inv, "Character").GetComponent<engine::RectTransform>()->canvasRect();
    DrawnOverTheFighter target(At(inv, "Character/Stage"), room);
    engine::UiRenderer::DrawScene(game->live(), target);
    // Without this check a stage that was never drawn would also leave the list empty and pass.
    EXPECT_TRUE(target.stageDrawn);
    EXPECT_EQ(target.over, std::vector<std::string>{});
}

TEST_F(InventoryScreenTest, OpeningListsTheUnwornWeaponsWithThePanelClosed) {
    Launch();
    TwoSwords(progress());
    ui().ShowInventory();
    engine::GameObject& inv = *ui().inventoryUI;
    EXPECT_EQ(Shown(inv), 1u) << "the worn piece stands in its slot, not in the list";
    EXPECT_FALSE(At(inv, kPanel).activeSelf());
    EXPECT_TRUE(At(inv, "Character/Weapon/Icon").activeSelf());
    EXPECT_EQ(TextAt(inv, "Character/Weapon/Level"), "+1");
    EXPECT_FALSE(At(inv, "Bag/Pieces/Empty").activeSelf());
    // Switches the list to rings, of which none is owned, so the notice takes the place of the
    // entries.
    Click(inv, "Bag/Ring");
    EXPECT_EQ(Shown(inv), 0u);
    EXPECT_TRUE(At(inv, "Bag/Pieces/Empty").activeSelf()) << "an empty list says so";
}

// The two gaps lie on either side of the double-press window: 0.2 s is inside it and 0.5 s
// outside. `wears` means that the presses count as a double press; on a worn slot that takes the
// piece off.
struct PressCase {
    const char* name;
    int presses;
    float gap;  // seconds between the presses
    bool wears;
};
const PressCase kPresses[] = {{"OnePressOpensThePanel", 1, 0, false},
                              {"TwoPressesWithinTheWindowWear", 2, 0.2f, true},
                              {"TwoPressesFurtherApartOpenThePanelTwice", 2, 0.5f, false}};

class DoublePressTest : public EquipmentScreenTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DoublePressTest, OnAListEntry) {
    const PressCase& c = GetParam();
    Launch();
    TwoSwords(progress());
    ui().ShowInventory();
    engine::GameObject& inv = *ui().inventoryUI;
    // The ids are read before any press. The first sword bought is the worn one, so the only entry
    // listed, number 0, is the second sword.
    const int32_t first = progress().itemInfors[0].id, second = progress().itemInfors[1].id;
    engine::Button& entry = Entry(inv, 0);
    for (int p = 0; p < c.presses; ++p) {
        entry.Click();
        Frames(c.gap);
    }
    // Gives a last single press time to open the panel. In the third case the presses come at 0
    // and 0.5 s and the check at 0.5 + 0.5 + 0.45 = 1.45 s.
    Frames(0.45f);
    EXPECT_EQ(progress().GetWeaponIndex(), c.wears ? second : first);
    EXPECT_EQ(At(inv, kPanel).activeSelf(), !c.wears);
    if (c.wears) {
        EXPECT_EQ(FindItemById(progress().itemInfors, first)->state, EquipmentState::UnLock) << "swapped";
        EXPECT_EQ(Shown(inv), 1u) << "the piece taken off is listed";
    }
}

TEST_P(DoublePressTest, OnAWornSlot) {
    const PressCase& c = GetParam();
    Launch();
    TwoSwords(progress());
    ui().ShowInventory();
    engine::GameObject& inv = *ui().inventoryUI;
    const int32_t worn = progress().GetWeaponIndex();
    for (int p = 0; p < c.presses; ++p) {
        Click(inv, "Character/Weapon");
        Frames(c.gap);
    }
    Frames(0.45f);
    // -1 is the value of an empty slot. Both swords are then unworn, so the list grows from one
    // entry to two.
    EXPECT_EQ(progress().GetWeaponIndex(), c.wears ? -1 : worn) << "a double press takes the piece off";
    EXPECT_EQ(At(inv, kPanel).activeSelf(), !c.wears);
    if (c.wears) {
        EXPECT_EQ(Shown(inv), 2u);
    }
}

// One instantiation feeds both tests of the suite, so the three cases run on a list entry and on a
// worn slot.
INSTANTIATE_TEST_SUITE_P(Presses, DoublePressTest, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<PressCase>& p) { return p.param.name; });

// The move list reads as a player would name the moves, never the animation parameters behind
// them: each move of the player's table once, by the name it has wherever moves are shown, with
// the plain strike first; every entry plays the table entry it is named after.
TEST_F(InventoryScreenTest, TheMoveListNamesEachMoveOnceAsThePlayerKnowsIt) {
    Launch();
    ui().ShowInventory();
    Frames(0.1f);
    const ComboData& table = game->tuning().playerCombos;
    std::set<std::string> expected, shown;
    // An entry whose only command is Idle is no move and must not be listed. The set merges table
    // entries that share a name, since the list shows such a move once.
    for (const Combo& entry : table.comboDatas)
        if (entry.coms != std::vector<Command>{Command::Idle}) {
            EXPECT_FALSE(MoveName(entry.coms).empty()) << entry.parameter << " has no name to show";
            expected.emplace(MoveName(entry.coms));
        }
    const std::vector<engine::GameObject*>& entries =
        At(*ui().inventoryUI, "Character/Moves/Content").children();
    ASSERT_FALSE(entries.empty());
    for (const engine::GameObject* entry : entries) {
        const std::string caption = entry->FindChild("Caption")->GetComponent<engine::Text>()->text;
        // Each entry object is named with its index in the table, which ties the caption to the
        // move it plays. The index is checked against the table's size before it is used.
        const size_t index = std::stoul(entry->name());
        ASSERT_LT(index, table.comboDatas.size());
        EXPECT_EQ(caption, MoveName(table.comboDatas[index].coms)) << "entry " << index;
        EXPECT_NE(caption, table.comboDatas[index].parameter);
        EXPECT_TRUE(shown.insert(caption).second) << caption << " is listed twice";
    }
    // Equal sets mean that no move is missing and none is extra. Sets lose the order, so the first
    // place is checked by itself below.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(entries.front()->FindChild("Caption")->GetComponent<engine::Text>()->text, "Punch");
}

TEST_F(InventoryScreenTest, APressOnAnEmptySlotDoesNothing) {
    Launch();
    ui().ShowInventory();
    engine::GameObject& inv = *ui().inventoryUI;
    Click(inv, "Character/Ring");
    // Longer than the 0.45 s after which a press on a filled slot has opened the panel, so a late
    // opening would be seen.
    Frames(0.5f);
    EXPECT_FALSE(At(inv, kPanel).activeSelf());
}

TEST_F(InventoryScreenTest, ThePanelUpgradesWithThePricesItShowsAndSellsForItsValue) {
    Launch();
    TwoSwords(progress());
    ui().ShowInventory();
    engine::GameObject& inv = *ui().inventoryUI;
    Entry(inv, 0).Click();
    Frames(0.45f);
    const Item& sword = game->screens().items->data[0];
    // The listed sword starts at level 1. The coin upgrade takes it to 2 and the gem upgrade from
    // there to 3, so the gem price is asked for level 2 and the sale further down for level 3.
    const int32_t coinPrice = *ItemRules::UpgradeCoinPrice(sword, 1),
                  gemPrice = *ItemRules::UpgradeGemPrice(sword, 2);
    EXPECT_EQ(TextAt(inv, std::string(kPanel) + "/CanUpgrade/UpgradeCoins/Price"), std::to_string(coinPrice));
    // Levels count from 1 and the attack table from 0, so level 1 reads element 0.
    EXPECT_EQ(TextAt(inv, std::string(kPanel) + "/Line1"), "Atk:\t" + std::to_string(sword.upgradeAttack[0]));

    Click(inv, std::string(kPanel) + "/CanUpgrade/UpgradeCoins");
    EXPECT_EQ(progress().GetCoin(), 100000 - 2 * ItemRules::BuyPrice(sword) - coinPrice);
    EXPECT_EQ(TextAt(inv, std::string(kPanel) + "/Level"), "+2") << "the panel stays open, refilled";
    EXPECT_EQ(TextAt(inv, std::string(kPanel) + "/CanUpgrade/UpgradeGems/Price"), std::to_string(gemPrice));
    Click(inv, std::string(kPanel) + "/CanUpgrade/UpgradeGems");
    EXPECT_EQ(progress().GetGem(), 1000 - gemPrice);

    const int32_t coins = progress().GetCoin();
    Click(inv, std::string(kPanel) + "/CanUpgrade/Sell");
    EXPECT_EQ(progress().GetCoin(), coins + ItemRules::SellPrice(sword, 3));
    EXPECT_FALSE(At(inv, kPanel).activeSelf());
    EXPECT_EQ(progress().itemInfors.size(), 1u);
}

TEST_F(InventoryScreenTest, AtLevelTenThePanelOffersOnlyTheSale) {
    Launch();
    TwoSwords(progress());
    // Edits a copy and hands it back through the setter before the screen opens, so the panel is
    // filled from the new level. Element 0 is the worn sword, hence the press on its slot.
    std::vector<ItemInfor> list = progress().itemInfors;
    list[0].upgradeCount = 10;
    progress().SetItemInfor(list);
    ui().ShowInventory();
    engine::GameObject& inv = *ui().inventoryUI;
    Click(inv, "Character/Weapon");
    Frames(0.45f);
    EXPECT_FALSE(At(inv, std::string(kPanel) + "/CanUpgrade").activeSelf());
    EXPECT_TRUE(At(inv, std::string(kPanel) + "/MaxLevel").activeSelf());
    EXPECT_EQ(TextAt(inv, std::string(kPanel) + "/MaxLevel/Sell/Price"),
              std::to_string(ItemRules::SellPrice(game->screens().items->data[0], 10)));
    Click(inv, std::string(kPanel) + "/MaxLevel/Sell");
    EXPECT_EQ(progress().GetWeaponIndex(), -1) << "selling a worn piece empties its slot";
    EXPECT_FALSE(At(inv, "Character/Weapon/Icon").activeSelf());
}

TEST_F(InventoryScreenTest, ASlotKeyNamingNoOwnedPieceIsEmptiedAndRepairedOnce) {
    Launch();
    TwoSwords(progress());
    // Ends the first run so that the changed key is read by a new one. 77 is the id of no piece
    // owned.
    game.reset();
    engine::KeyValueStore::Shared().SetInt(GameManager::RING_INDEX, 77);
    Launch();
    ui().ShowInventory();
    engine::GameObject& inv = *ui().inventoryUI;
    EXPECT_FALSE(At(inv, "Character/Ring/Icon").activeSelf());
    // The repair must reach the store and not just the screen. The fallback 0 differs from -1, so
    // a missing key would fail.
    EXPECT_EQ(engine::KeyValueStore::Shared().GetInt(GameManager::RING_INDEX, 0), -1);
    EXPECT_EQ(LinesWith("item id 77"), 1) << "logged once";
    EXPECT_EQ(progress().GetWeaponIndex(), progress().itemInfors[0].id) << "the rest of the inventory loads";
}

TEST_F(InventoryScreenTest, RecordsOutsideTheCatalogueOrTheLevelsAreDroppedOrClampedAndTheRestLoads) {
    Launch();
    game.reset();
    // Of the three records the first is sound, the second names a catalogue entry that does not
    // exist and is dropped, and the third has level 14 and is cut to 10. Two remain, so the third
    // record is found at position 1.
    engine::KeyValueStore::Shared().SetString(
        GameManager::ITEM_INFOR, R"({"Items":[{"id":1,"index":0,"state":2,"upgradeCount":1,"itemType":0},)"
                                 R"({"id":2,"index":999,"state":1,"upgradeCount":1,"itemType":0},)"
                                 R"({"id":3,"index":25,"state":1,"upgradeCount":14,"itemType":1}]})");
    // The slot key holds a piece's id, not its place in the list, so 1 names the first record.
    engine::KeyValueStore::Shared().SetInt(GameManager::WEAPON_INDEX, 1);
    Launch();
    ASSERT_EQ(progress().itemInfors.size(), 2u);
    EXPECT_EQ(progress().itemInfors[0].id, 1);
    EXPECT_EQ(progress().itemInfors[1].upgradeCount, 10) << "a level past 10 is kept at 10";
    EXPECT_TRUE(engine::Log::Contains("999"));
    ui().ShowInventory();
    EXPECT_TRUE(At(*ui().inventoryUI, "Character/Weapon/Icon").activeSelf());
}

}  // namespace
}  // namespace game::test
