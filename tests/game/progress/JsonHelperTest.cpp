/*
 * Fixes the JSON text in which lists are stored: an object with a single "Items" array, holding
 * flags, enum numbers or records. Writing is compared character by character, and reading is
 * checked for both good and bad texts. A bad text gives an empty optional instead of a partial
 * list, so a caller can tell damage from a list that is merely empty.
 */
#include "game/progress/JsonHelper.h"

#include <gtest/gtest.h>

#include "game/core/Enums.h"
#include "game/equipment/ItemInfor.h"
#include "game/equipment/SkinInfor.h"

namespace {

using game::EquipmentState;
using game::ItemInfor;
using game::ItemType;
using game::JsonHelper;
using game::QuestState;
using game::SkinInfor;

// Enums appear as numbers, so Equip is 2 and Lock is 0; renumbering them would change what stored
// texts mean.
TEST(JsonHelperTest, ListsAreWrappedInItems) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<ItemInfor>{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<bool>{false, true}), R"({"Items":[false,true]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<QuestState>(10, QuestState::CantGet)),
              R"({"Items":[1,1,1,1,1,1,1,1,1,1]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<ItemInfor>{{1, 3, EquipmentState::Equip, 1, ItemType::Weapon}}),
              R"({"Items":[{"id":1,"index":3,"state":2,"upgradeCount":1,"itemType":0}]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<SkinInfor>{
                  {0, EquipmentState::Equip}, {1, EquipmentState::Lock}, {2, EquipmentState::Lock}}),
              R"({"Items":[{"skinIndex":0,"state":2},{"skinIndex":1,"state":0},{"skinIndex":2,"state":0}]})");
}

TEST(JsonHelperTest, ListsReadBack) {
    EXPECT_EQ(JsonHelper::FromJson<ItemInfor>(R"({"Items":[]})").value().size(), 0u);
    EXPECT_EQ(JsonHelper::FromJson<bool>(R"({"Items":[false,true]})").value(),
              (std::vector<bool>{false, true}));
    EXPECT_EQ(JsonHelper::FromJson<QuestState>(R"({"Items":[0,1,2]})").value(),
              (std::vector<QuestState>{QuestState::Get, QuestState::CantGet, QuestState::Received}));
    // Spaces and the order of fields do not matter when reading, unlike in the fixed written form.
    auto skins = JsonHelper::FromJson<SkinInfor>(R"( { "Items" : [ {"state":1, "skinIndex":4} ] } )").value();
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0].skinIndex, 4);
    EXPECT_EQ(skins[0].state, EquipmentState::UnLock);
}

TEST(JsonHelperTest, TextsThatAreNotAWrappedListGiveNothing) {
    // One bad element refuses the whole list, as does a record without its state.
    for (const char* text : {"", "000", R"({"Items":[1,1)", R"([1,1])", R"({"Item":[]})", R"({"Items":5})",
                             R"({"Items":[true,"x"]})", R"({"Items":[{"skinIndex":0}]})"}) {
        EXPECT_FALSE(JsonHelper::FromJson<bool>(text)) << text;
        EXPECT_FALSE(JsonHelper::FromJson<SkinInfor>(text)) << text;
    }
    // Cutting 1.5 down to 1 would pass it off as CantGet.
    EXPECT_FALSE(JsonHelper::FromJson<QuestState>(R"({"Items":[1.5]})"));
}

}  // namespace
