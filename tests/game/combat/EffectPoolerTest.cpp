/*
 * Checks how the effect pool hands out, reuses and places effect objects. The fixture keeps one
 * slash template in a template scene and the pool in a live scene. Each test asks for effects by
 * type, and where time matters steps frames until an effect has hidden itself or its destruction
 * has gone through.
 */
#include "game/combat/EffectPooler.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/HitEffect.h"

namespace game {
namespace {

class EffectPoolerTest : public ::testing::Test {
  protected:
    EffectPoolerTest() {
        engine::Time::Reset();
        slash = &templates.CreateGameObject("Slash");
        slash->AddComponent<HitEffect>().lifetime = 0.25f;
        pooler = &live.CreateGameObject("EffectPooler").AddComponent<EffectPooler>();
        // Slash1 is the one type registered, which leaves Hit as the type without a template.
        pooler->pools = {{slash, EffectType::Slash1}};
    }

    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene live;
    engine::GameObject* slash = nullptr;
    EffectPooler* pooler = nullptr;
};

TEST_F(EffectPoolerTest, ReusesEffectsOnceTheyHaveHiddenThemselves) {
    EXPECT_EQ(EffectPooler::ins, pooler);
    engine::GameObject* first = pooler->GetObject(EffectType::Slash1);
    engine::GameObject* second = pooler->GetObject(EffectType::Slash1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "the first is still showing";
    EXPECT_EQ(pooler->poolers[EffectType::Slash1].size(), 2u);
    // 20 frames are about 0.33 s, longer than the 0.25 s lifetime, so both effects have run out.
    for (int i = 0; i < 20; ++i) live.Frame(1.f / 60);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pooler->GetObject(EffectType::Slash1), first);
    EXPECT_EQ(pooler->poolers[EffectType::Slash1].size(), 2u);
}

TEST_F(EffectPoolerTest, SkipsEffectsDestroyedElsewhereAndTypesWithoutTemplate) {
    engine::GameObject* first = pooler->GetObject(EffectType::Slash1);
    // Hidden before it is destroyed, so it would look free for reuse if the pool still trusted its
    // entry. The size of 1 below shows that the dead entry was dropped.
    first->SetActive(false);
    live.Destroy(*first);
    live.Frame(1.f / 60);
    engine::GameObject* next = pooler->GetObject(EffectType::Slash1);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(pooler->poolers[EffectType::Slash1].size(), 1u);
    EXPECT_EQ(pooler->GetObject(EffectType::Hit), nullptr);
}

TEST_F(EffectPoolerTest, PlacesEffectsUnderAParentAtAPosition) {
    engine::GameObject& parent = live.CreateGameObject("Effects");
    live.CreateGameObject("A", &parent);
    live.CreateGameObject("B", &parent);
    // Position 1 lies between A and B, so B moves on to 2.
    engine::GameObject* effect = pooler->GetObject(EffectType::Slash1, &parent, 1);
    ASSERT_EQ(parent.children().size(), 3u);
    EXPECT_EQ(parent.children()[1], effect);
    EXPECT_EQ(parent.children()[2]->name(), "B");
}

}  // namespace
}  // namespace game
