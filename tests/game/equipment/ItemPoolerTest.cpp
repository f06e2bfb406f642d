/*
 * Rebuilds a list over and over from a pool of entries and checks that entries are switched off
 * and handed out again before new ones are made. The fixture registers one template under one
 * kind. Its Show() helper first switches off everything of that kind and then asks for entries one
 * by one, so each call acts as one rebuild. The tests then read the pool's own vector, which keeps
 * creation order, and the list's children, which follow the order of handing out.
 */
#include "game/equipment/ItemPooler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

class ItemPoolerTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The log outlives a single test, and the quiet-handling test counts its lines, so each
        // test starts with it empty.
        engine::Log::Clear();
        entry = &templates.CreateGameObject("Entry");
        pooler = &live.CreateGameObject("ItemPooler").AddComponent<ItemPooler>();
        // InvenItem is the only kind given a template; the ShopItem requests further down rely on
        // that.
        pooler->pools.push_back({entry, PoolType::InvenItem});
        list = &live.CreateGameObject("List");
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // A rebuild of the list that shows `count` entries.
    void Show(size_t count) {
        // Switching off comes first because only inactive entries can be reused; without it the
        // second of two rebuilds would add a full new set.
        pooler->SetInActiveall(PoolType::InvenItem);
        for (size_t i = 0; i < count; ++i) ASSERT_NE(pooler->GetObject(PoolType::InvenItem, *list), nullptr);
    }
    size_t ActiveEntries() const {
        size_t n = 0;
        for (const engine::GameObject* o : pooler->poolers.at(PoolType::InvenItem)) n += o->activeSelf();
        return n;
    }

    // Declared before the live scene, so it is destroyed after it and the template outlives the
    // objects made from it.
    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene live;
    engine::GameObject* entry = nullptr;
    engine::GameObject* list = nullptr;
    ItemPooler* pooler = nullptr;
};

// Show(3) makes three entries, Show(5) reuses them and makes two more, and Show(2) makes none,
// which leaves five.
TEST_F(ItemPoolerTest, ShowingThreeThenFiveThenTwoMakesFiveEntriesWithTheFirstTwoOn) {
    Show(3);
    Show(5);
    Show(2);
    const std::vector<engine::GameObject*>& made = pooler->poolers.at(PoolType::InvenItem);
    ASSERT_EQ(made.size(), 5u);
    EXPECT_TRUE(made[0]->activeSelf());
    EXPECT_TRUE(made[1]->activeSelf());
    EXPECT_EQ(ActiveEntries(), 2u);
    EXPECT_EQ(list->children().back(), made[1]) << "a handed-out entry becomes the last child";
}

TEST_F(ItemPoolerTest, AReusedEntryKeepsItsScaleAndANewOneStartsAtOne) {
    Show(1);
    engine::GameObject* first = pooler->poolers.at(PoolType::InvenItem)[0];
    first->SetLocalScale({2, 2});
    Show(2);
    EXPECT_EQ(first->localScale().x, 2);
    EXPECT_EQ(pooler->poolers.at(PoolType::InvenItem)[1]->localScale().x, 1);
}

TEST_F(ItemPoolerTest, TheObjectCountStaysFlatOverAThousandRebuilds) {
    Show(25);
    // The loop's sizes run from 0 to 25, so the 25 entries shown beforehand are already the peak
    // and no rebuild needs another object.
    const size_t objects = live.ObjectCount();
    for (int rebuild = 0; rebuild < 1000; ++rebuild) Show(static_cast<size_t>(rebuild % 26));
    EXPECT_EQ(live.ObjectCount(), objects);
}

TEST_F(ItemPoolerTest, AKindNeverUsedOrWithoutATemplateIsHandledQuietly) {
    pooler->SetInActiveall(PoolType::ShopSkin);
    EXPECT_EQ(pooler->GetObject(PoolType::ShopItem, *list), nullptr);
    // Asked a second time on purpose: the result is null again, but the log must still hold a
    // single line about it.
    EXPECT_EQ(pooler->GetObject(PoolType::ShopItem, *list), nullptr);
    int lines = 0;
    for (const std::string& line : engine::Log::Lines())
        lines += line.find("no template") != std::string::npos;
    EXPECT_EQ(lines, 1) << "one line per kind";
}

TEST_F(ItemPoolerTest, AnEntryAskedForAtAPositionStandsThere) {
    Show(3);
    // All three entries are on, so a fourth is made, and position 0 puts it in front instead of
    // last.
    engine::GameObject* placed = pooler->GetObject(PoolType::InvenItem, *list, 0);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(list->children().front(), placed);
}

}  // namespace
}  // namespace game::test
