/*
 * Plays a boss fight to a loss, continues it at the health the boss had left and wins it, stepping
 * the whole fight world frame by frame. The start lambda shows the fight screen, hands over the
 * starting fraction and waits until the player's input is on; damage is then dealt directly, and
 * runUntil waits for the bar or a result screen. The fraction read from the screen after the loss
 * is what the second start is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/combat/Boss.h"
#include "game/combat/FightServices.h"
#include "game/combat/Player.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/BossModeController.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "scene/fight/FightTestSupport.h"

namespace {

// The fight installs its screen hooks process-wide; they must not outlive it.
struct ForgetScreenHooks {
    ~ForgetScreenHooks() { game::ModeServices::ins = nullptr; }
};

// Boss fights in the whole fight (shipped fighters and boss file, loading and wait overlays, fight
// screen): lost at 35 % of the boss's health, continued from there, and won.
TEST(BossModeWholeFight, ALostFightContinuesAtTheHealthLeftWithRealFighters) {
    // Declared before the world, so it is destroyed after it and the hooks stay in place while the
    // world is torn down.
    ForgetScreenHooks forget;
    game::test::FightWorld world(5000, 10);
    game::BossModeController& bossMode = *world.fight.bossMode;
    std::string hazard;
    game::FightServices::ins.SetEnvironment = [&](const std::string& e, int32_t) { hazard = e; };
    game::FightServices::ins.StopEnvironment = [&] { hazard.clear(); };
    world.Step();

    auto runUntil = [&](const std::function<bool()>& done) {
        // Gives up after 600 frames and returns the condition's last value, so a wait that never
        // ends fails the assertion around it.
        for (int frame = 0; frame < 60 * 10 && !done(); ++frame) world.Step();
        return done();
    };
    auto start = [&](bool continuing, float percent) {  // the boss selection screen's buttons
        world.fight.gameController->mode = game::GameMode::BossMode;
        world.fight.services.ShowPlayUI();
        bossMode.PlayNewGame(0, continuing, percent);
        return runUntil([&] { return bossMode.p_Controller != nullptr && bossMode.p_Controller->enabled(); });
    };
    game::OnPlayManager& screen = *world.fight.onPlay;

    ASSERT_TRUE(start(false, 1));
    // The same boss and player objects serve both fights, so these references stay in use after
    // the restart.
    game::Boss& boss = *bossMode.bossCache->GetComponent<game::Boss>();
    EXPECT_EQ(boss.curHealth, boss.maxHealth);
    EXPECT_FALSE(hazard.empty());
    boss.TakenDamageBody(0.65f * boss.maxHealth);
    ASSERT_TRUE(runUntil([&] { return std::abs(screen.GetBossHealthAmount() - 0.35f) < 1e-5f; }));
    game::Player& player = *bossMode.playerCache->GetComponent<game::Player>();
    player.TakenDamageBody(player.curHealth);
    ASSERT_TRUE(runUntil([&] { return bossMode.loseUi->activeSelf(); }));
    EXPECT_TRUE(hazard.empty());
    EXPECT_FALSE(bossMode.bossCache->activeSelf());

    ASSERT_TRUE(start(true, screen.GetBossHealthAmount()));
    EXPECT_NEAR(boss.curHealth / boss.maxHealth, 0.35f, 1e-5);
    EXPECT_EQ(player.curHealth, player.maxHealth);
    boss.TakenDamageBody(boss.curHealth);
    ASSERT_TRUE(runUntil([&] { return bossMode.winUi->activeSelf(); }));
    EXPECT_TRUE(hazard.empty());
    EXPECT_FALSE(bossMode.playerCache->activeSelf());
    // One end for the loss and one for the win.
    EXPECT_EQ(world.endGames, 2);
}

}  // namespace
