/*
 * Checks how a mode obtains a fighter that several modes share: the first to ask makes it from a
 * template, later ones take over the same object. Each test builds a short-lived `SharedFighter`
 * over the fixture's `cache`, `position` and `controller`, so what one `Obtain` stores is what the
 * next one finds. The scene root holds the shared side, reached through pointers to its
 * `playerCache` and `p_Pos` members. The last test follows the same path through
 * `CampaignController`, for the player and the opponent.
 */
#include "game/modes/SharedFighter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/CampaignController.h"

namespace {

// Stands in for a fighter's input or behaviour component.
class Pad : public engine::ComponentOf<Pad> {};

// A live scene with the root that shares fighters between modes, and a fighter template (at
// x = -3) carrying a `Pad`; one sequencer's references to its fighter.
class SharedFighterTest : public ::testing::Test {
  public:
    // The log is cleared because several tests judge by its lines. The template lives in a scene
    // of its own, so it does not count among the objects of the live scene.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::GameObject& source = templates.CreateGameObject("Fighter");
        source.SetPosition({-3, 0});
        source.AddComponent<Pad>();
        fighterTemplate = &source;
        root = &scene.CreateGameObject("GameController").AddComponent<game::GameController>();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Binds the three fixture fields by reference, so the returned temporary can go after `Obtain`
    // while its results stay here. `fighterTemplate` is read at the call, so a test may change it
    // first. `madeLine` is logged when a fighter is made; null logs nothing.
    game::SharedFighter<Pad> Fighter(const char* madeLine = nullptr) {
        return {cache,
                position,
                controller,
                fighterTemplate,
                &game::GameController::playerCache,
                &game::GameController::p_Pos,
                madeLine};
    }

    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene scene;
    const engine::GameObject* fighterTemplate = nullptr;
    game::GameController* root = nullptr;
    // What the mode keeps for itself, apart from the root's shared copy: the fighter, its start
    // position and its `Pad`.
    engine::GameObject* cache = nullptr;
    engine::Vector2 position{};
    Pad* controller = nullptr;
};

TEST_F(SharedFighterTest, TheFirstModeMakesTheFighterAndSharesItOnce) {
    const size_t before = scene.ObjectCount();
    engine::GameObject* made = Fighter("Instance").Obtain(scene);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, fighterTemplate);
    EXPECT_EQ(scene.ObjectCount(), before + 1);
    EXPECT_EQ(controller, made->GetComponent<Pad>());
    EXPECT_FLOAT_EQ(position.x, -3);
    EXPECT_EQ(root->playerCache, made);
    EXPECT_FLOAT_EQ(root->p_Pos.x, -3);
    EXPECT_TRUE(engine::Log::Contains("Instance"));

    // Held from now on: the same object, nothing made or logged again.
    engine::Log::Clear();
    // Moved away from its start, so the -3 expected below shows that the held start position is
    // kept and not read again from the object.
    made->SetPosition({5, 0});
    EXPECT_EQ(Fighter("Instance").Obtain(scene), made);
    EXPECT_EQ(scene.ObjectCount(), before + 1);
    EXPECT_FLOAT_EQ(position.x, -3);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(SharedFighterTest, AFighterAnotherModeMadeIsTakenWithItsStartPosition) {
    engine::GameObject& other = scene.Instantiate(*fighterTemplate);
    other.SetPosition({7, 0});  // where the other mode's last fight left it
    root->playerCache = &other;
    // Differs from both the template's x of -3 and the fighter's present 7, so a result of -4 can
    // come from nowhere but the root.
    root->p_Pos = {-4, 1};
    // Counted after the other mode's fighter was added; an unchanged count then means that no
    // second one was made.
    const size_t before = scene.ObjectCount();

    EXPECT_EQ(Fighter("Instance").Obtain(scene), &other);
    EXPECT_EQ(scene.ObjectCount(), before);
    EXPECT_EQ(controller, other.GetComponent<Pad>());
    EXPECT_FLOAT_EQ(position.x, -4);
    EXPECT_FLOAT_EQ(position.y, 1);
    EXPECT_FALSE(engine::Log::Contains("Instance"));
}

TEST_F(SharedFighterTest, WithoutATemplateNorASharedFighterThereIsNone) {
    fighterTemplate = nullptr;
    EXPECT_EQ(Fighter().Obtain(scene), nullptr);
    EXPECT_EQ(cache, nullptr);
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(root->playerCache, nullptr);
}

TEST_F(SharedFighterTest, WithoutAMadeLineNothingIsLogged) {
    ASSERT_NE(Fighter().Obtain(scene), nullptr);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(SharedFighterTest, PlaceFighterSetsPositionAndFacing) {
    engine::GameObject& fighter = scene.Instantiate(*fighterTemplate);
    game::PlaceFighter(fighter, {2, 1}, {-1, 1});
    EXPECT_FLOAT_EQ(fighter.position().x, 2);
    EXPECT_FLOAT_EQ(fighter.position().y, 1);
    // The last argument is the scale, and an x of -1 mirrors the fighter to face the other way.
    EXPECT_FLOAT_EQ(fighter.localScale().x, -1);
}

// The campaign logs "Instance" when it makes the player, and takes the opponent the same way:
// templates without a fighter entity let the match be abandoned right after both are obtained.
TEST_F(SharedFighterTest, TheCampaignMakesBothFightersOnceAndLogsThePlayersMaking) {
    // Local to the test body, so it is released before the fixture destroys `scene`.
    game::EventDispatcher::SceneBinding binding(scene);
    engine::GameObject& opponent = templates.CreateGameObject("Opponent");
    opponent.SetPosition({3, 0});
    auto& campaign = scene.CreateGameObject("Campaign").AddComponent<game::CampaignController>();
    campaign.playerTemplate = fighterTemplate;
    campaign.enemyTemplate = &opponent;

    campaign.InstanceFighters(0);
    ASSERT_NE(campaign.playerCache, nullptr);
    ASSERT_NE(campaign.enemyCache, nullptr);
    EXPECT_EQ(root->playerCache, campaign.playerCache);
    EXPECT_EQ(root->enemyCache, campaign.enemyCache);
    EXPECT_FLOAT_EQ(root->e_Pos.x, 3);
    EXPECT_TRUE(engine::Log::Contains("Instance"));
    EXPECT_TRUE(engine::Log::Contains("the player cannot be set up"));

    // Without clearing, the line logged by the first call would still be found below.
    engine::Log::Clear();
    const size_t before = scene.ObjectCount();
    campaign.InstanceFighters(0);
    EXPECT_EQ(scene.ObjectCount(), before);
    EXPECT_FALSE(engine::Log::Contains("Instance"));
}

}  // namespace
