/*
 * Plays whole fights frame by frame in a `FightWorld` and checks what the built scene does. One
 * group runs a campaign match to `OnEndGame` and compares the recorded events with the win counts.
 * The others run four seconds of a boss or campaign fight, then compare the positions of hazards
 * and edge markers with the camera and arena, or count hits from the player's health. A
 * `FightWorld` resets shared services when destroyed, so worlds are used one after another.
 */
#include "scene/fight/FightSceneBuilder.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Entity.h"
#include "game/combat/Player.h"
#include "game/hazards/EnvironmentController.h"
#include "game/modes/BossModeController.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/OnSpawn.h"
#include "scene/fight/FightTestSupport.h"
#include "support/CaseNames.h"

namespace {

using game::EventID;
using game::test::FightWorld;

// Walks at the opponent and strikes: forward, punch, kick, over and over.
void Aggressive(game::ScriptedInput& in, long frame) {
    // At 60 frames a second a key goes down every sixth of a second, and the whole cycle repeats
    // twice a second.
    switch (frame % 30) {
        case 0:
            in.PressKey("d");
            break;
        case 10:
            in.PressKey("j");
            break;
        case 20:
            in.PressKey("k");
            break;
        default:
            break;
    }
}

// Presses nothing, but the opponent still acts, so a player with little health loses.
void Idle(game::ScriptedInput&, long) {}

int Count(const std::vector<EventID>& events, EventID id) {
    return static_cast<int>(std::count(events.begin(), events.end(), id));
}

// `health` and `damage` become the player's base stats; the opponent's are left as shipped.
struct MatchCase {
    const char* what;
    float health;
    float damage;
    void (*script)(game::ScriptedInput&, long);
    int playerWins;
    int enemyWins;
};

class CampaignMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CampaignMatchTest, PlaysFromTheLoadingOverlayToTheEndOfTheMatch) {
    const MatchCase& c = GetParam();
    FightWorld world(c.health, c.damage);
    world.fight.campaign->PlayNewGame(0);
    // The limit is 28800 frames, eight minutes of game time. A match still running then leaves
    // `endGames` at 0 and fails the next assertion.
    world.RunMatch(c.script, 60L * 60 * 8);
    ASSERT_EQ(world.endGames, 1) << c.what;
    EXPECT_EQ(world.fight.campaign->playerWinCount, c.playerWins) << c.what;
    EXPECT_EQ(world.fight.campaign->enemyWinCount, c.enemyWins) << c.what;
    // With wins of 2 and 0, two rounds are expected: two `OnWaitTFightCampaign` events but a
    // single `OnPlayCampaignGame`.
    const int rounds = c.playerWins + c.enemyWins;
    EXPECT_EQ(Count(world.events, EventID::OnPlayCampaignGame), 1);
    EXPECT_EQ(Count(world.events, EventID::OnWaitTFightCampaign), rounds) << "one release per round";
    EXPECT_EQ(Count(world.events, EventID::OnCampaignModeWin), c.playerWins);
    EXPECT_EQ(Count(world.events, EventID::OnCampaignModeLose), c.enemyWins);
    EXPECT_EQ(world.events.back(), EventID::OnEndGame);
    EXPECT_FALSE(world.fight.gameController->playerCache->activeSelf()) << "fighters hidden at the end";
    // Nothing of the match lingers: more frames post nothing and start no round.
    const size_t before = world.events.size();
    // Five more seconds with the script still pressing its keys, so late input is covered too.
    for (int i = 0; i < 300; ++i) world.Step(c.script);
    EXPECT_EQ(world.events.size(), before);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// In "timeout" the player has huge health and deals no damage, so the clock ends each round, and
// the expected counts give such rounds to the enemy.
INSTANTIATE_TEST_SUITE_P(Matches, CampaignMatchTest,
                         ::testing::Values(MatchCase{"win", 100000, 10000, Aggressive, 2, 0},
                                           MatchCase{"loss", 1, 0, Idle, 0, 2},
                                           MatchCase{"timeout", 1e9f, 0, Idle, 0, 2}),
                         testnames::IndexAnd([](const MatchCase& c) { return c.what; }));

TEST(FightSceneBuilderTest, HazardsThatMoveWithTheViewAreLaidOutForThePictureBelowTheBars) {
    FightWorld world(1e6f, 1);
    world.fight.gameController->mode = game::GameMode::BossMode;
    game::ModeServices::Call(&game::ModeServices::ShowPlayUI);
    world.fight.bossMode->PlayNewGame(9, false, 1);  // its arena has lightning
    for (int i = 0; i < 4 * 60; ++i) world.Step();
    const engine::GameObject* thunder = world.fight.environment->curObj;
    ASSERT_NE(thunder, nullptr);
    ASSERT_EQ(thunder->name(), "Thunder");

    // The picture is the camera's view raised by the framing (here at the closest zoom, which the
    // layout fits); its top band holds the bars.
    const float y = world.fight.camera->camera.position.y, half = world.fight.camera->minZoom;
    // The picture is two `half` high, shifted up by `kViewFraming * half`. For example, with y 0,
    // half 5 and framing 0.2 it runs from -4 to 6.
    const float pictureTop = y + (1 + game::kViewFraming) * half;
    const float pictureBottom = y + (game::kViewFraming - 1) * half;
    // These extremes give way to the first bolt; with no bolts they stay and the checks below
    // fail.
    float top = -1e9f, bottom = 1e9f;
    for (const engine::GameObject* bolt : thunder->children()) {
        top = std::max(top, bolt->position().y + world.fight.environment->cameraSize.y);
        bottom = std::min(bottom, bolt->position().y - world.fight.environment->cameraSize.y);
    }
    EXPECT_NEAR(bottom, pictureBottom, 0.3f) << "the bolt reaches the bottom of the picture";
    EXPECT_LT(top, pictureTop - 0.5f) << "and stop under the bars";
    EXPECT_GT(top, pictureTop - 1.5f);
}

// The spikes stand on the arena's walls, not at the picture's edges (which the camera carries past
// the walls): a player driven against either wall is hit at once and every half second.
TEST(FightSceneBuilderTest, WallSpikesStandOnTheArenaWallsWhereAFighterDrivenThereMeetsThem) {
    for (float side : {-1.0f, 1.0f}) {
        // A fresh world for each wall, so health and hazard timing from one side don't carry over
        // to the other.
        FightWorld world(1e6f, 1);
        world.fight.gameController->mode = game::GameMode::BossMode;
        game::ModeServices::Call(&game::ModeServices::ShowPlayUI);
        world.fight.bossMode->PlayNewGame(2, false, 1);  // its arena has wall spikes
        for (int i = 0; i < 4 * 60; ++i) world.Step();
        ASSERT_EQ(world.fight.environment->curObj->name(), "WallSpike");
        // With the boss switched off and moved to the middle, the health lost can be counted as
        // spike hits.
        world.fight.bossMode->e_Controller->SetEnabled(false);
        world.fight.gameController->bossCache->SetPosition({0, 0});
        game::Player& player = *world.fight.gameController->playerCache->GetComponent<game::Player>();
        player.gameObject().SetPosition({side * (game::kArenaHalfWidth - 0.35f), 0});
        const float before = player.curHealth;
        // 72 frames are 1.2 s: hits at about 0, 0.5 and 1.0 s make three, and a fourth would need
        // 1.5 s.
        for (int i = 0; i < 72; ++i) world.Step();
        // `damage` is a fraction of maximum health: 0.1 of 1000 is 100 a hit, so a loss of 300
        // counts as 3.
        const float hit = world.fight.environment->damage * player.maxHealth;
        ASSERT_GT(hit, 0);
        EXPECT_NEAR((before - player.curHealth) / hit, 3, 0.01f) << "at the wall on side " << side;
    }
}

}  // namespace

namespace {

TEST(FightSceneBuilderTest, TheEdgeMarkersStandAtTheWidestViewsEdgesAndRideWithTheCamera) {
    FightWorld world(1e6f, 1);
    world.fight.campaign->PlayNewGame(0);
    for (int i = 0; i < 4 * 60; ++i) world.Step();
    const game::OnSpawn& edges = *world.fight.edges;
    const float camera = world.fight.camera->camera.position.x;
    // A copy, so widening it to `maxZoom` leaves the live camera's zoom alone.
    engine::Camera2D widest = world.fight.camera->camera;
    widest.orthographicSize = world.fight.camera->maxZoom;
    const float w = widest.HalfExtents().x;
    // Each marker sits 0.2 inside the widest view: with the camera at 1 and w 9, they stand at 9.8
    // and -7.8.
    EXPECT_NEAR(edges.right->position().x, camera + w - 0.2f, 1e-4f);
    EXPECT_NEAR(edges.left->position().x, camera - w + 0.2f, 1e-4f);
}

}  // namespace
