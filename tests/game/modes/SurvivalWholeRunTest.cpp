/*
 * Plays one complete survival run: it starts the mode by event, fells three opponents with direct
 * damage, waits for the fourth and then fells the player. Progress is followed through the
 * survival controller's state, and the next blow is dealt only once that state shows the fight is
 * ready. The end checks the coins earned, the lose screen, both fighters switched off and an
 * end-of-game count of one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/core/LevelFiles.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/SurvivalController.h"
#include "game/modes/SurvivalModeManager.h"
#include "scene/fight/FightTestSupport.h"

namespace {

// The fight installs its screen hooks process-wide; they must not outlive it.
struct ForgetScreenHooks {
    ~ForgetScreenHooks() { game::ModeServices::ins = nullptr; }
};

using game::EventID;

// A survival run in the whole fight (shipped fighters, content, fight screen and overlays),
// opponents knocked out by damage on their entity, until the player falls.
TEST(SurvivalWholeRun, RealFightersMeetOpponentAfterOpponentUntilThePlayerFalls) {
    // Declared before the world, so it is destroyed after it and clears the pointer once the fight
    // is gone.
    ForgetScreenHooks forget;
    game::test::FightWorld world(5000, 10);
    game::SurvivalController& survival = *world.fight.survival;
    game::SurvivalModeManager& overlay = *world.fight.survivalMode;
    world.Step();

    // Gives up after 600 frames. The condition is tested before each step, so one that already
    // holds costs no frame.
    auto runUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 * 10 && !done(); ++frame) world.Step();
        return done();
    };
    auto entity = [](engine::GameObject* fighter) { return fighter->GetComponent<game::Entity>(); };

    // The home page's survival button.
    world.fight.services.ShowPlayUI();
    world.fight.gameController->mode = game::GameMode::Survival;
    game::EventDispatcher::Instance().PostEvent(EventID::OnPlaySurvivalMode);
    int expectedCoins = 0;
    for (int opponent = 0; opponent < 3; ++opponent) {
        ASSERT_TRUE(runUntil([&] { return survival.p_Controller->enabled(); })) << "opponent " << opponent;
        // The total covers each opponent met, beaten or not: levels 0 to 3, though the fourth
        // opponent is never knocked out.
        expectedCoins += game::LevelFiles::Load(game::GameMode::Survival, opponent).level->coinPrize;
        game::Entity* enemy = entity(survival.enemyCache);
        EXPECT_EQ(enemy->curHealth, enemy->maxHealth) << "opponent " << opponent;
        enemy->TakenDamageBody(enemy->curHealth);
        ASSERT_TRUE(runUntil([&] { return survival.curIndex == opponent + 1; })) << "opponent " << opponent;
    }
    ASSERT_TRUE(runUntil([&] { return survival.p_Controller->enabled(); }));
    expectedCoins += game::LevelFiles::Load(game::GameMode::Survival, 3).level->coinPrize;
    game::Entity* player = entity(survival.playerCache);
    player->TakenDamageBody(player->curHealth);
    ASSERT_TRUE(runUntil([&] { return overlay.loseUI->activeSelf(); }));

    EXPECT_EQ(survival.curIndex, 3);
    EXPECT_EQ(world.fight.gameController->coinGetInLevel, expectedCoins);
    EXPECT_FALSE(survival.playerCache->activeSelf());
    EXPECT_FALSE(survival.enemyCache->activeSelf());
    EXPECT_EQ(world.endGames, 1);
    EXPECT_FALSE(engine::Log::Contains("abandoned"));
}

}  // namespace
