/*
 * Steps a spawner through simulated time and checks when and where its single object appears,
 * hides and appears again. The spawner makes the object at its first showing, keeps it in goCache
 * and reuses it from then on. Seconds() advances the live scene in 1/60 s frames, so the waits in
 * a test add up on one clock.
 */
#include "game/equipment/SpawnerItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace game::test {
namespace {

class SpawnerItemTest : public ::testing::Test {
  public:
    SpawnerItemTest() {
        // Engine time is shared by the whole program, so it is reset before and after each test.
        engine::Time::Reset();
        shown = &templates.CreateGameObject("Coin");
        spawner = &live.CreateGameObject("Spawner").AddComponent<SpawnerItem>();
        spawner->templateObject = shown;
        // The width of 5 plus the offset of -1 leaves x between -4 and 4, while y comes from
        // baseVector.
        spawner->cameraSize = {5, 3};
        spawner->offset = {-1, 0};
        spawner->baseVector = {0, 2};
    }
    ~SpawnerItemTest() override { engine::Time::Reset(); }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so 3.9 s gives 234 frames even if the float
        // product falls just short.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) live.Frame(1.0f / 60);
    }

    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene live;
    engine::GameObject* shown = nullptr;
    SpawnerItem* spawner = nullptr;
};

TEST_F(SpawnerItemTest, ShowsOneObjectEveryFourSecondsForOnePointEightWithinTheBorder) {
    Seconds(3.9f);
    EXPECT_EQ(spawner->goCache, nullptr) << "the first showing comes 4 s after start";
    Seconds(0.2f);
    ASSERT_NE(spawner->goCache, nullptr);
    engine::GameObject* object = spawner->goCache;
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(object->position().y, 2);
    EXPECT_LE(std::abs(object->position().x), 4.0f) << "within the camera's half-width plus the offset";
    // The clock now reads 6.0 s, past the hiding at about 5.8 s; the next wait takes it to 8.2 s,
    // past the second showing at 8 s.
    Seconds(1.9f);
    EXPECT_FALSE(object->activeSelf());
    const size_t objects = live.ObjectCount();
    Seconds(2.2f);
    EXPECT_TRUE(object->activeSelf()) << "shown again";
    EXPECT_EQ(spawner->goCache, object);
    EXPECT_EQ(live.ObjectCount(), objects) << "the same object, never a second one";
}

TEST_F(SpawnerItemTest, AnEarlierDespawnStillHidesAnObjectShownLongerThanTheInterval) {
    // With 5 s to despawn and 4 s between showings, the object appears at 4 s, moves at 8 s and is
    // hidden at 9 s by the first showing's timer, although the second showing has lasted only 1 s.
    spawner->timeToDespawn = 5;
    Seconds(4.1f);
    engine::GameObject* object = spawner->goCache;
    ASSERT_NE(object, nullptr);
    const float firstX = object->position().x;
    Seconds(4.0f);
    EXPECT_NE(object->position().x, firstX) << "moved while shown";
    Seconds(1.0f);
    EXPECT_FALSE(object->activeSelf()) << "the first showing's despawn came due";
}

}  // namespace
}  // namespace game::test
