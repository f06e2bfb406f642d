/*
 * Checks what a strike does to both fighters, from the damage sum to knock-down and death. Most
 * tests call OnCollider2D directly, which lands a strike without an open window; the contact tests
 * go through OnTriggerEnter2D, which decides whether the touch counts, and one test leaves the
 * touching to physics. The outcome is read from the target's health and SkillState, the attacker's
 * combo count, and the health reports and sounds gathered by the fixture.
 */
#include "game/combat/Attack.h"

#include <gtest/gtest.h>

#include "game/combat/Boss.h"
#include "game/combat/CombatTestSupport.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/combat/SlowMotion.h"
#include "game/core/NameTables.h"

namespace game::test {
namespace {

class AttackTest : public FightFixture {
  protected:
    // The base fixture provides the templates and physics used here, so it must be constructed
    // first, which the language guarantees.
    AttackTest() { bossTemplate = &BuildFighterTemplate(templates, physics, Def(CharacterType::Boss)); }

    /// The attacker's right weapon strike (after the first frame, when it knows its owner).
    static Attack& Striker(Entity& attacker) {
        return *attacker.gameObject()
                    .Find(AnimationDelegate::StrikeColliderNames::RIGHT_WEAPON)
                    ->GetComponent<Attack>();
    }
    // Only the touched object is filled in; the first two members stay null, so the strike has to
    // be judged from the object alone.
    static engine::Contact2D Touch(Entity& target, std::string_view child) {
        return engine::Contact2D{nullptr, nullptr, target.gameObject().Find(child)};
    }

    const engine::GameObject* bossTemplate = nullptr;
};

// Worked from the numbers below: an unblocked head strike takes 10 * 1.2 * 2 * (1 + 0.1) = 26.4,
// and a critical one 26.4 * 1.5 = 39.6. A blocked strike takes 10 * 1.2 * 1 / 5 = 2.4 wherever it
// lands and whether or not it is critical.
struct StrikeCase {
    const char* zone;  // the target's child touched
    bool critical;
    bool blocked;
    float expected;  // health taken
};

// Attacker: damage 10, move rate 1.2, critical damage 0.5, head bonus 0.1; zone multipliers
// head 2, body 1, hand 0.5, leg 0.25. A block divides by five and uses the body multiplier only.
constexpr StrikeCase kStrikes[] = {
    {"Head", false, false, 26.4f}, {"Head", true, false, 39.6f},     {"Chest", false, false, 12.f},
    {"Chest", true, false, 18.f},  {"LowerArmR", false, false, 6.f}, {"LowerArmR", true, false, 9.f},
    {"ShinR", false, false, 3.f},  {"ShinR", true, false, 4.5f},     {"Head", false, true, 2.4f},
    {"Head", true, true, 2.4f},    {"ShinR", true, true, 2.4f},
};

TEST_F(AttackTest, DamageByZoneCriticalBlockAndFighterKind) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
    Boss& boss = Spawn<Boss>(*bossTemplate, 3, false);
    Frames(1);
    // Each kind of fighter both deals and takes strikes, so the sum has to be the same for player,
    // enemy and boss.
    const std::pair<Entity*, Entity*> pairs[] = {
        {&player, &enemy}, {&enemy, &player}, {&boss, &player}, {&player, &boss}};
    for (const auto& [attacker, target] : pairs) {
        for (const StrikeCase& c : kStrikes) {
            SCOPED_TRACE(std::string(c.zone) + (c.critical ? " critical" : "") +
                         (c.blocked ? " blocked" : "") + " on type " +
                         std::to_string(static_cast<int>(target->characterType)));
            attacker->anim->rateDamage = 1.2f;
            // A chance of exactly 1 or 0 takes the luck out of the critical roll.
            attacker->critRate = c.critical ? 1.f : 0.f;
            attacker->critDamage = 0.5f;
            attacker->headDamagePlus = 0.1f;
            target->curHealth = 100;
            // Undoes what the previous strike left on the target, such as a knock-down. The block
            // is set after the reset so that the reset cannot overwrite it.
            target->skillState()->SetDefaults();
            target->skillState()->isBlock = c.blocked;
            // Emptied before each strike so that exactly one report can be required of it.
            reports.clear();

            Striker(*attacker).OnCollider2D(Touch(*target, c.zone), *target);

            EXPECT_NEAR(target->curHealth, 100 - c.expected, 1e-4);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].type, target->characterType);
            EXPECT_NEAR(reports[0].curHealth, target->curHealth, 1e-4);
        }
    }
}

TEST_F(AttackTest, BlockedCriticalShowsTheLabelButStartsNoSlowMotionAndKeepsTheBlock) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
    Frames(1);
    int criticals = 0;
    struct Counter {
        int* n;
        void On(const CharacterType&) { ++*n; }
    } counter{&criticals};
    // Counts the announcements of a critical, which are sent even when the strike is blocked.
    EventDispatcherExtension::RegisterListener(*bus, EventID::OnShowCritical,
                                               Callback(&counter, &Counter::On));
    player.damage = 50;
    player.critRate = 1;
    player.anim->rateDamage = 1.2f;
    player.damageCharater.Damage_Body = 1;
    enemy.skillState()->isBlock = true;
    // The bar is raised along with the health so that the fighter starts full and survives all the
    // strikes.
    enemy.maxHealth = enemy.curHealth = 1000;
    for (int i = 0; i < 20; ++i) Striker(player).OnCollider2D(Touch(enemy, "Head"), enemy);
    EXPECT_EQ(criticals, 20);
    EXPECT_EQ(ActiveSlowMotions(), 0);
    // Each strike takes 50 * 1.2 * 1 / 5 = 12, so twenty of them leave 760.
    EXPECT_NEAR(enemy.curHealth, 1000 - 20 * 12.f, 1e-3);
    EXPECT_TRUE(enemy.skillState()->isBlock);
    EXPECT_TRUE(player.skillState()->isLastATBlock);
    // Blocked strikes do not build a combo, even twenty in a row.
    EXPECT_EQ(player.skillState()->comboCount, 0);
}

TEST_F(AttackTest, WithoutCriticalChanceNoStrikeIsCritical) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
    Frames(1);
    player.critRate = 0;
    // So large that a single critical would add 100 to a strike of 10, far beyond the tolerance of
    // 1.
    player.critDamage = 10;
    player.anim->rateDamage = 1;
    enemy.maxHealth = enemy.curHealth = 1e6f;
    for (int i = 0; i < 2000; ++i) Striker(player).OnCollider2D(Touch(enemy, "Chest"), enemy);
    EXPECT_NEAR(enemy.curHealth, 1e6f - 2000 * 10.f, 1);
}

TEST_F(AttackTest, DamageIsNeverNegativeAndReportedHealthStaysWithinTheBar) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
    Frames(1);
    player.anim->rateDamage = 1;
    // An abatement above 1 makes the result negative; it has to be cut to zero. The strike is
    // still reported, with the health unchanged.
    enemy.bodyDamageAbate = 1.5f;  // would turn the strike into healing
    Striker(player).OnCollider2D(Touch(enemy, "Chest"), enemy);
    EXPECT_FLOAT_EQ(enemy.curHealth, 100);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports.back().curHealth, 100);

    enemy.curHealth = 5;
    Striker(player).OnCollider2D(Touch(enemy, "Head"), enemy);  // 20
    // The fighter's own health keeps the overshoot, 5 - 20 = -15, while the report and healthInfor
    // are cut to 0 for display. The body abatement set above does not touch a head strike.
    EXPECT_FLOAT_EQ(enemy.curHealth, -15);                      // the round decision sees a kill
    EXPECT_FLOAT_EQ(reports.back().curHealth, 0);
    EXPECT_FLOAT_EQ(enemy.healthInfor.curHealth, 0);
}

TEST_F(AttackTest, AFallenFighterDiesOnce) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
    Frames(1);
    player.anim->rateDamage = 1;
    // One head strike takes 10 * 2 = 20, so the health lands on exactly 0, which already counts as
    // dead.
    enemy.curHealth = 20;
    Striker(player).OnCollider2D(Touch(enemy, "Head"), enemy);  // exactly 0 left
    Striker(player).OnCollider2D(Touch(enemy, "Head"), enemy);
    // The second strike is still reported, but it must not play the death sound again.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), AudioType::Died), 1);
    EXPECT_EQ(reports.size(), 2u);
}

// The last three flags are separate results of one touch: it can close the window without damage,
// and count toward the combo without damage.
struct ContactCase {
    const char* name;
    const char* touched;  // child of the target ("" for the attacker's own head)
    bool targetInvulnerable;
    bool damaged;
    bool comboCounted;
    bool windowStaysOpen;
};

// A weapon or an invulnerable target uses up the window and gives nothing. An untagged collider of
// the opponent deals no damage but still counts toward the combo. Touching the attacker's own side
// is ignored, so the window stays open for the opponent.
constexpr ContactCase kContacts[] = {
    {"zone", "Chest", false, true, true, false},
    {"weapon", "WeaponR", false, false, false, false},
    {"untagged collider", "BodyCollider", false, false, true, false},
    {"invulnerable target", "Chest", true, false, false, false},
    {"own side", "", false, false, false, true},
};

TEST_F(AttackTest, WhatATouchOfTheOpenWindowDoes) {
    for (const ContactCase& c : kContacts) {
        SCOPED_TRACE(c.name);
        Player& player = Spawn<Player>(*playerTemplate, 0, true);
        Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
        Frames(1);
        player.anim->rateDamage = 1;
        // Opens the window, which OnTriggerEnter2D needs, unlike the direct OnCollider2D calls in
        // the other tests.
        player.anim->SetAttack();
        enemy.skillState()->isFreeDamage = c.targetInvulnerable;
        Attack& striker = Striker(player);
        engine::GameObject* touched =
            *c.touched != '\0' ? enemy.gameObject().Find(c.touched) : player.gameObject().Find("Head");
        striker.OnTriggerEnter2D(engine::Contact2D{nullptr, nullptr, touched});
        EXPECT_EQ(enemy.curHealth < 100, c.damaged);
        EXPECT_EQ(player.skillState()->comboCount, c.comboCounted ? 1 : 0);
        EXPECT_EQ(striker.isCanAttack, c.windowStaysOpen);
        // Closing the window must also reset the attack type, so the two are compared in both
        // directions.
        EXPECT_EQ(player.anim->atType == AttackType::HandAttack, c.windowStaysOpen);
        // Both fighters are removed and a frame is run so that the next case starts with a fresh
        // pair and no leftovers in the scene.
        live.Destroy(player.gameObject());
        live.Destroy(enemy.gameObject());
        Frames(1);
    }
}

// The order of the touches decides. The weapon closes the window, so the chest touched straight
// after finds it shut and nothing is reported.
TEST_F(AttackTest, AWeaponMetFirstClosesTheWindowBeforeTheBody) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
    Frames(1);
    player.anim->SetAttack();
    Attack& striker = Striker(player);
    striker.OnTriggerEnter2D({nullptr, nullptr, enemy.gameObject().Find("WeaponR")});
    striker.OnTriggerEnter2D({nullptr, nullptr, enemy.gameObject().Find("Chest")});
    EXPECT_FLOAT_EQ(enemy.curHealth, 100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AttackTest, OpenWindowOverTheOpponentLandsOneStrikeThroughPhysics) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1.2f, false);
    // The fighters already overlap during these frames, so the missing reports show that a closed
    // window does not strike.
    Frames(3);
    EXPECT_TRUE(reports.empty()) << "closed windows touch nothing";
    player.anim->rateDamage = 1;
    player.anim->SetAttack();
    // The overlap lasts for several frames, yet only one strike may land, because the first touch
    // closes the window.
    Frames(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_LT(enemy.curHealth, 100);
    EXPECT_EQ(player.anim->atType, AttackType::None);
    EXPECT_EQ(player.skillState()->comboCount, 1);
}

TEST_F(AttackTest, ThirdStrikeWithinTheWindowKnocksDownAtTheWindowItDoesNot) {
    struct Timing {
        int framesBeforeThird;
        bool knockedDown;
    };
    // 48 frames of 1/60 s are the 0.8 s combo window.
    for (const Timing t : {Timing{20, true}, Timing{47, true}, Timing{48, false}, Timing{60, false}}) {
        SCOPED_TRACE(t.framesBeforeThird);
        Player& player = Spawn<Player>(*playerTemplate, 0, true);
        Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
        // Enough health that the third strike cannot kill, which keeps death out of the knock-down
        // result.
        enemy.maxHealth = enemy.curHealth = 1000;
        Frames(1);
        const auto strike = [&] { Striker(player).OnCollider2D(Touch(enemy, "Chest"), enemy); };
        strike();
        // One frame short of the window, so the second strike still joins the first.
        Frames(47);
        strike();
        EXPECT_EQ(player.skillState()->comboCount, 2);
        // The window restarts with each strike that joins. With 47 frames here the third strike
        // comes 94 frames after the first and still counts as the third, while at 48 the combo has
        // just lapsed and the strike starts a new one.
        Frames(t.framesBeforeThird);
        strike();
        EXPECT_EQ(enemy.skillState()->isFallOver, t.knockedDown);
        EXPECT_EQ(enemy.skillState()->isFreeDamage, t.knockedDown);
        EXPECT_EQ(player.skillState()->comboCount, t.knockedDown ? 3 : 1);
        // The best combo is kept when the count starts again: after a lapse comboCount is 1 and
        // maxCombo stays 2.
        EXPECT_EQ(player.skillState()->maxCombo, t.knockedDown ? 3 : 2);
        live.Destroy(player.gameObject());
        live.Destroy(enemy.gameObject());
        Frames(1);
    }
}

// Being in the air replaces the need for three strikes: a single one with comboCount 1 knocks the
// target down. It also ends the jump, so the target is not both jumping and falling.
TEST_F(AttackTest, AnAirborneTargetIsAlwaysKnockedDown) {
    Player& player = Spawn<Player>(*playerTemplate, 0, true);
    Enemy& enemy = Spawn<Enemy>(*enemyTemplate, 1, false);
    Frames(1);
    enemy.skillState()->isJump = true;
    enemy.skillState()->isBlock = false;
    Striker(player).OnCollider2D(Touch(enemy, "Chest"), enemy);
    EXPECT_EQ(player.skillState()->comboCount, 1);
    EXPECT_TRUE(enemy.skillState()->isFallOver);
    EXPECT_FALSE(enemy.skillState()->isJump);
    // No frame has run since the strike, so the trigger is still waiting to be taken.
    EXPECT_TRUE(enemy.anim->animator->IsTriggerSet(Parameters::IS_JUMP_HIT));
}

}  // namespace
}  // namespace game::test
