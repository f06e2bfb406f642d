/*
 * Checks that slow motion eases the global time scale down and gives it back, however it ends.
 * Tests start it by felling a fighter or through an Attack, then let it run out or cut it short by
 * deactivating or destroying its owner. Time scale and the count of active slow motions are shared
 * by all owners, so overlapping ones are tested too.
 */
#include "game/combat/SlowMotion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/CombatTestSupport.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"

namespace game::test {
namespace {

class SlowMotionTest : public FightFixture {
  protected:
    SlowMotionTest()
        : player(Spawn<Player>(*playerTemplate, -2, true)), enemy(Spawn<Enemy>(*enemyTemplate, 2, false)) {
        Frames(1);
    }

    /// Runs frames until no slow motion is left (at most `limit`); the lowest time scale seen.
    float RunOut(int limit = 600) {
        float lowest = engine::Time::timeScale();
        // The limit keeps a slow motion that never ends from hanging the test.
        for (int i = 0; i < limit && ActiveSlowMotions() > 0; ++i) {
            Frames(1);
            lowest = std::min(lowest, engine::Time::timeScale());
        }
        return lowest;
    }

    Player& player;
    Enemy& enemy;
};

TEST_F(SlowMotionTest, DeathEasesTimeDownAndBackToOne) {
    // Far above the 100 health that Spawn gives, so one blow is enough to kill.
    enemy.TakenDamageHead(1000);
    EXPECT_EQ(ActiveSlowMotions(), 1);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), AudioType::Died), sounds.end());
    const float lowest = RunOut();
    EXPECT_NEAR(lowest, 0.2f, 0.02f);
    EXPECT_EQ(ActiveSlowMotions(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(enemy.anim->animator->CurrentStateName(), "die");
}

TEST_F(SlowMotionTest, TwoDeathsTogetherStillEndAtFullSpeed) {
    enemy.TakenDamageHead(1000);
    Frames(4);
    // The second death begins while time is already slowed, and it must not take that lower scale
    // as the speed to return to.
    player.TakenDamageHead(1000);
    EXPECT_EQ(ActiveSlowMotions(), 2);
    RunOut();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SlowMotionTest, EndingEarlyRestoresFullSpeedAtOnce) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "owner destroyed" : "owner deactivated");
        // The first pass leaves the enemy fallen but active again, so health is refilled before
        // the next blow of 20 fells it.
        enemy.curHealth = 10;
        enemy.TakenDamageBody(20);
        Frames(8);
        ASSERT_LT(engine::Time::timeScale(), 0.9f);
        if (destroy) {
            live.Destroy(enemy.gameObject());
            // Carries out the destruction now, so the scale is checked without another frame
            // having passed.
            live.FlushDestroyed();
        } else {
            enemy.gameObject().SetActive(false);
        }
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(ActiveSlowMotions(), 0);
        if (!destroy) enemy.gameObject().SetActive(true);
    }
}

TEST_F(SlowMotionTest, DisablingTheStrikeColliderEndsItsSlowMotion) {
    engine::GameObject& strike =
        *player.gameObject().Find(AnimationDelegate::StrikeColliderNames::RIGHT_WEAPON);
    // Started on the strike collider's own Attack, so no death is involved and the collider is the
    // owner.
    strike.GetComponent<Attack>()->SlowMotion(3);
    Frames(8);
    ASSERT_LT(engine::Time::timeScale(), 0.9f);
    strike.SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SlowMotionTest, WhenOneEndsEarlyTheOtherKeepsControlThenRestores) {
    enemy.TakenDamageBody(1000);
    Frames(3);
    player.TakenDamageBody(1000);
    Frames(3);
    enemy.gameObject().SetActive(false);
    EXPECT_EQ(ActiveSlowMotions(), 1);
    EXPECT_LT(engine::Time::timeScale(), 1) << "the player's fall is still slowed";
    RunOut();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SlowMotionTest, APausedGameStaysPaused) {
    enemy.TakenDamageBody(1000);
    Frames(4);
    // A scale of 0 is a pause, which the running slow motion must leave alone for these 30 frames
    // and then finish once time resumes.
    engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    engine::Time::SetTimeScale(1);
    RunOut();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace game::test
