/*
 * Checks the director that turns an environment name and level into a flag, a damage share and a
 * hazard object, and that decides whether a hit on the player counts. SetEnvironment clears what
 * the previous environment left, raises the new state and opens the fight to hits; StopEnvironment
 * takes it all down. Bosses and fighters reach the same director through BossController and the
 * fight services, and the static queries report its current state. Removed objects are looked for
 * only after the scene has been stepped.
 */
#include "game/hazards/EnvironmentController.h"

#include <gtest/gtest.h>

#include "game/combat/FightServices.h"
#include "game/hazards/BossController.h"
#include "game/hazards/EnvironmentAttack.h"
#include "game/hazards/HazardArena.h"
#include "scene/fighters/FighterTemplates.h"
#include "scene/hazards/HazardHooks.h"
#include "support/CaseNames.h"

namespace hazard_test {
namespace {

using Flag = bool game::EnvironmentController::*;
using game::EnvironmentController;

// Pointers to members let one loop check every flag against the expected one. A flag missing from
// this list would go unchecked in both the table and the stop test.
const Flag kAllFlags[] = {&EnvironmentController::isHeatGround, &EnvironmentController::isCua,
                          &EnvironmentController::isWallSpike,  &EnvironmentController::isThunder,
                          &EnvironmentController::isCantBlock,  &EnvironmentController::isCantJump,
                          &EnvironmentController::isIceSpike,   &EnvironmentController::isMagicSpike,
                          &EnvironmentController::isLaze};

struct EnvironmentCase {
    const char* name;
    int level;
    // Share of the player's maximum health that one hit takes, so 0.1 costs 10 of 100.
    float damage;
    Flag flag;            // the one flag raised, or null
    const char* object;   // name of the hazard object made, or null
    const char* logLine;  // a log fragment the case must write, or null
};

class EnvironmentControllerTest : public HazardArena,
                                  public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(EnvironmentControllerTest, SetsFlagDamageAndObject) {
    const EnvironmentCase& c = GetParam();
    director->isCantBlock = true;  // left over from an earlier fight
    director->SetEnvironment(c.name, c.level);

    EXPECT_FLOAT_EQ(director->damage, c.damage);
    // Exactly the named flag may be up. A null flag equals none in the list, so such cases expect
    // all of them down, including the isCantBlock raised above.
    for (Flag flag : kAllFlags) EXPECT_EQ(director->*flag, flag == c.flag) << c.name;
    if (c.object == nullptr) {
        EXPECT_EQ(director->curObj, nullptr);
    } else {
        ASSERT_NE(director->curObj, nullptr);
        EXPECT_EQ(director->curObj->name(), c.object);
    }
    if (c.logLine != nullptr) {
        EXPECT_TRUE(engine::Log::Contains(c.logLine)) << c.logLine;
    }
}

// Damage grows by a fixed share per level: E1 at level 2 gives 2 * 0.05 = 0.1, and E3 at level 3
// gives 3 * 0.07 = 0.21. It is held between 0 and 1, so E8 at level 10 (1.5) becomes 1 and E2 at
// level -3 becomes 0, each with a log line. Names must match exactly: "e2" is refused, and "E12"
// is not taken for E1.
INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentControllerTest,
    ::testing::Values(
        EnvironmentCase{"E0", 3, 0, nullptr, nullptr, nullptr},
        EnvironmentCase{"E1", 2, 0.1f, &EnvironmentController::isWallSpike, "WallSpike", nullptr},
        EnvironmentCase{"E2", 2, 0.2f, &EnvironmentController::isThunder, "Thunder", nullptr},
        EnvironmentCase{"E3", 3, 0.21f, &EnvironmentController::isLaze, "Laser", nullptr},
        EnvironmentCase{"E4", 1, 0.08f, &EnvironmentController::isCua, "Guillotine", nullptr},
        EnvironmentCase{"E5", 1, 0.08f, &EnvironmentController::isIceSpike, "IceSpike", nullptr},
        EnvironmentCase{"E6", 4, 0, &EnvironmentController::isCantJump, nullptr, nullptr},
        EnvironmentCase{"E7", 4, 0, &EnvironmentController::isCantBlock, nullptr, nullptr},
        EnvironmentCase{"E8", 2, 0.3f, &EnvironmentController::isMagicSpike, "MagicGround", nullptr},
        EnvironmentCase{"E9", 0, 0, &EnvironmentController::isHeatGround, "HeatedGround", nullptr},
        EnvironmentCase{"e2", 2, 0, nullptr, nullptr, "\"e2\" is not one of E0..E9"},
        EnvironmentCase{"E12", 1, 0, nullptr, nullptr, "not one of"},
        EnvironmentCase{"E2", -3, 0, &EnvironmentController::isThunder, "Thunder", "is negative"},
        EnvironmentCase{"E8", 10, 1, &EnvironmentController::isMagicSpike, "MagicGround", "clamped to 1"}),
    testnames::IndexAnd([](const EnvironmentCase& c) {
        // The level is part of the name because E2 and E8 each appear more than once.
        return std::string(c.name) + " level " + testnames::Number(c.level);
    }));

TEST_F(HazardArena, HazardObjectsThatMoveWithTheViewAreMadeUnderTheCameraAndTheWallSpikesOnTheWalls) {
    // Only the first pair spells out its type; the compiler deduces the list's type from it, and
    // the plain braces after it follow.
    for (auto [name, underCamera] :
         {std::pair{"E1", false}, {"E2", true}, {"E3", true}, {"E4", false}, {"E9", false}}) {
        director->SetEnvironment(name, 1);
        ASSERT_NE(director->curObj, nullptr);
        EXPECT_EQ(director->curObj->parent() == camera, underCamera) << name;
    }
}

TEST_F(HazardArena, StopEnvironmentRemovesTheObjectAndClearsEveryFlag) {
    director->SetEnvironment("E1", 2);
    // Adds a flag on top of the running environment, so stopping has to clear more than E1's own
    // flag.
    director->SetCantJump();
    Run(0.1f);
    // One attack component for each of the two walls.
    ASSERT_EQ(scene.FindObjectsOfType<game::EnvironmentAttack>().size(), 2u);

    director->StopEnvironment();
    // One frame passes before the scene is searched, so a removal that waits for the end of the
    // frame has been carried out.
    Run(kStep);
    EXPECT_EQ(director->curObj, nullptr);
    EXPECT_EQ(scene.Find("WallSpike"), nullptr);
    EXPECT_TRUE(scene.FindObjectsOfType<game::EnvironmentAttack>().empty());
    for (Flag flag : kAllFlags) EXPECT_FALSE(director->*flag);
    EXPECT_EQ(director->damage, 0);
    EXPECT_FALSE(EnvironmentController::CantJump());
}

TEST_F(HazardArena, ANewEnvironmentReplacesTheLastOneAndItsFlags) {
    director->SetEnvironment("E6", 1);
    EXPECT_TRUE(EnvironmentController::CantJump());
    EXPECT_FALSE(EnvironmentController::CantBlock());
    director->SetEnvironment("E1", 1);
    // Follows E1 with no frame in between, so the wall spikes must go even when they are replaced
    // at once.
    director->SetEnvironment("E4", 1);
    Run(kStep);
    EXPECT_FALSE(director->isCantJump);
    EXPECT_FALSE(director->isWallSpike);
    EXPECT_EQ(scene.Find("WallSpike"), nullptr);
    EXPECT_NE(scene.Find("Guillotine"), nullptr);
}

TEST_F(HazardArena, MissingTemplateIsReportedAndMakesNoObject) {
    // Takes away the template the fixture assigned. The flag still goes up below, so a missing
    // object does not undo the rest of the environment.
    director->laser = nullptr;
    director->SetEnvironment("E3", 1);
    EXPECT_EQ(director->curObj, nullptr);
    EXPECT_TRUE(director->isLaze);
    EXPECT_TRUE(engine::Log::Contains("no hazard template for environment \"E3\""));
}

TEST_F(HazardArena, HitsAreRefusedOnceTheFightIsClosed) {
    director->SetEnvironment("E2", 1);
    EXPECT_TRUE(EnvironmentController::HitPlayer(player));
    director->SetFightActive(false);
    EXPECT_FALSE(EnvironmentController::HitPlayer(player));
    // E2 at level 1 takes 0.1 of 100. Only the first hit was paid for; the refused one cost
    // nothing.
    EXPECT_FLOAT_EQ(Lost(), 10);
    director->StopEnvironment();
    director->SetEnvironment("E2", 1);  // the next fight opens again
    EXPECT_TRUE(EnvironmentController::HitPlayer(player));
}

// The return value and the hook answer different questions: a hit from E9 is accepted and returns
// true, but it takes no health, so the count stays at 1. A refused hit returns false and is not
// reported either.
TEST_F(HazardArena, TheHitHookHearsOnlyHitsThatTookHealth) {
    int heard = 0;
    director->onPlayerHit = [&heard] { ++heard; };
    director->SetEnvironment("E2", 1);
    EXPECT_TRUE(EnvironmentController::HitPlayer(player));
    EXPECT_EQ(heard, 1);
    director->SetEnvironment("E9", 0);  // shown, but its hits cost nothing
    EXPECT_TRUE(EnvironmentController::HitPlayer(player));
    director->SetEnvironment("E2", 1);
    director->SetFightActive(false);
    EXPECT_FALSE(EnvironmentController::HitPlayer(player));
    EXPECT_EQ(heard, 1);
}

TEST_F(HazardArena, BossControllerKeepsItsEnvironmentAndForwards) {
    auto& boss = scene.CreateGameObject("BossController").AddComponent<game::BossController>();
    boss.SetEnvironment("E5", 3);
    EXPECT_EQ(boss.enviName, "E5");
    EXPECT_EQ(boss.enviLevel, 3);
    EXPECT_EQ(director->curObj, nullptr);  // storing starts nothing
    boss.ShowLaser();
    // Adds the block ban to the laser instead of replacing it, which is why both flags are
    // expected at the end.
    boss.SetCantBlock();
    ASSERT_NE(director->curObj, nullptr);
    EXPECT_EQ(director->curObj->name(), "Laser");
    EXPECT_TRUE(director->isLaze && director->isCantBlock);
}

TEST_F(HazardArena, FightersReachTheDirectorThroughTheirHooks) {
    game::FightServices services;
    // Fills in the callbacks that fighters call, so the calls below reach the director without
    // being given a pointer to it.
    game::ConnectHazardHooks(services);
    services.SetEnvironment("E6", 2);
    EXPECT_TRUE(EnvironmentController::CantJump());
    services.StopEnvironment();
    EXPECT_FALSE(EnvironmentController::CantJump());
}

TEST_F(HazardArena, TheFighterTemplatesPlayerIsHitThroughItsBodyShape) {
    auto& physics = engine::Physics2D::Of(scene);
    const engine::GameObject& fighterTemplate =
        game::BuildFighterTemplate(templates, physics, game::FighterDef{});
    game::SetUpHazardLayer(physics);  // the fighter layers were set up again: hazards come after
    engine::GameObject& fighter = game::SpawnFighter(scene, fighterTemplate, {7.6f, 0}, true);
    auto* real = fighter.GetComponent<game::Player>();
    // Set after spawning so that E1 at level 1 takes a round 5 per hit. Hits land at 0, 0.5 and
    // 1.0 s of the 1.2 s run, which leaves 100 - 15 = 85; counting each shape separately would
    // take more.
    real->maxHealth = real->curHealth = 100;
    director->SetEnvironment("E1", 1);
    Run(1.2f);
    EXPECT_FLOAT_EQ(real->curHealth, 85);  // three hits of 5, however many shapes the fighter has
}

}  // namespace
}  // namespace hazard_test
