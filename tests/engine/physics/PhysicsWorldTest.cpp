/*
 * Runs a whole physics world one fixed step at a time and compares the exact callbacks of each
 * step, in order, with an expected list. Colliders come mostly from the shared Box helper, and
 * Step clears the recorder before it advances the world, so a result holds the lines of that step
 * alone. Within a pair, the collider created first is notified first, which is why creation order
 * matters in the expected lists. Other tests change layers, destroy bodies from callbacks, move
 * followers or cast rays, and check what the next step or query makes of it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using namespace physics_test;
using Lines = std::vector<std::string>;

class PhysicsWorldTest : public ::testing::Test, protected World {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Log outlives the fixture, so old lines could satisfy a later Contains check.
        engine::Log::Clear();
    }
};

// --- layer matrix ---------------------------------------------------------------------------

struct LayerCase {
    const char* a;
    const char* b;
    // Whether the pair should report an enter; the first layer goes to the collider created first.
    bool touches;
};

class LayerMatrixTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, ContactsFireOnlyBetweenLayersThatTouch) {
    for (const char* name : {"Attacker", "Player", "Enemy", "Victim", "Ground"}) world.AddLayer(name);
    auto layer = [this](const char* name) { return world.LayerIndex(name); };
    // Pairs collide unless switched off, so these four calls are the whole set of exceptions.
    world.SetLayerCollision(layer("Attacker"), layer("Attacker"), false);
    world.SetLayerCollision(layer("Attacker"), layer("Ground"), false);
    world.SetLayerCollision(layer("Player"), layer("Enemy"), false);
    world.SetLayerCollision(layer("Victim"), layer("Default"), false);

    // The boxes are one unit wide with centres 0.2 apart, so they overlap in every case and the
    // layers alone decide.
    Box("a", {0, 0}, true, layer(GetParam().a));
    Box("b", {0.2f, 0}, true, layer(GetParam().b));
    Lines expected;
    if (GetParam().touches) expected = {"TriggerEnter a>b", "TriggerEnter b>a"};
    EXPECT_EQ(Step(), expected);
}

// Attacker with Ground and Player with Enemy appear in both orders, because a switched-off pair
// must hold whichever collider was created first.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LayerMatrixTest,
    ::testing::Values(LayerCase{"Attacker", "Player", true}, LayerCase{"Attacker", "Attacker", false},
                      LayerCase{"Attacker", "Ground", false}, LayerCase{"Ground", "Attacker", false},
                      LayerCase{"Player", "Enemy", false}, LayerCase{"Enemy", "Player", false},
                      LayerCase{"Enemy", "Enemy", true}, LayerCase{"Victim", "Default", false},
                      LayerCase{"Victim", "Attacker", true}, LayerCase{"Default", "Ground", true}),
    testnames::IndexAnd([](const LayerCase& c) { return std::string(c.a) + " with " + c.b; }));

// --- enter / stay / exit --------------------------------------------------------------------

TEST_F(PhysicsWorldTest, TriggerBetweenTwoGameMovedBodiesEntersStaysAndExits) {
    Box("zone", {0, 0});
    // A step judges contacts where bodies stand at its start. The strike starts the steps at
    // -2.25, -1.75, -1.25, then -0.75, where the unit boxes first overlap. It is at 0.75 in the
    // 7th step and at 1.25 in the 8th, which reports the exit.
    Collider* strike = Box("strike", {-2.25f, 0});
    strike->GetBody().SetVelocity({30, 0});  // half a unit a step: overlapping from the 4th to the 7th step

    std::vector<Lines> steps;
    for (int i = 0; i < 9; ++i) steps.push_back(Step());
    std::vector<Lines> expected = {{},
                                   {},
                                   {},
                                   {"TriggerEnter zone>strike", "TriggerEnter strike>zone"},
                                   {"TriggerStay zone>strike", "TriggerStay strike>zone"},
                                   {"TriggerStay zone>strike", "TriggerStay strike>zone"},
                                   {"TriggerStay zone>strike", "TriggerStay strike>zone"},
                                   {"TriggerExit zone>strike", "TriggerExit strike>zone"},
                                   {}};
    EXPECT_EQ(steps, expected);
}

TEST_F(PhysicsWorldTest, LandingOnGroundIsACollisionThatStaysUntilTheBodyLeaves) {
    // The floor's top is at 0.5 and the fighter's underside at 0.7. Falling 0.2 under gravity of
    // 10 takes about 0.2 seconds, or 12 steps, well within the 30 allowed below.
    Body* ground = world.CreateBody({});
    ColliderDef floor = ColliderDef::Box({20, 1});
    floor.tag = "Ground";
    ground->CreateCollider(floor)->SetListener(&recorder);
    BodyDef fighterDef;
    fighterDef.type = engine::BodyType::Dynamic;
    fighterDef.position = {0, 1.2f};
    Body* fighter = world.CreateBody(fighterDef);
    // Neither collider is a trigger, so the contact arrives through the collision callbacks.
    ColliderDef feet = ColliderDef::Box({1, 1});
    feet.tag = "fighter";
    fighter->CreateCollider(feet)->SetListener(&recorder);

    Lines landing;
    // Ends at the first step that reports anything, so landing holds exactly that step's lines.
    for (int i = 0; i < 30 && landing.empty(); ++i) landing = Step();
    EXPECT_EQ(landing, (Lines{"CollisionEnter Ground>fighter", "CollisionEnter fighter>Ground"}));
    EXPECT_EQ(Step(), (Lines{"CollisionStay Ground>fighter", "CollisionStay fighter>Ground"}));

    // Eight units a second is about 0.13 a step, enough to part the boxes within a few steps.
    fighter->SetVelocity({0, 8});
    Lines leaving;
    // The first steps may still report a stay, so those are passed over; the empty test comes
    // first because it guards leaving[0].
    for (int i = 0; i < 5 && (leaving.empty() || leaving[0].starts_with("CollisionStay")); ++i)
        leaving = Step();
    EXPECT_EQ(leaving, (Lines{"CollisionExit Ground>fighter", "CollisionExit fighter>Ground"}));
}

// --- refiltering ----------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, LayerChangesOpenAndCloseContactsOnTheNextStep) {
    int attacker = world.AddLayer("Attacker");
    int zone = world.AddLayer("Zone");
    world.SetLayerCollision(zone, 0, false);  // "Default" strikes pass through zones
    // The two boxes overlap by 0.7 and never move, so each enter or exit below comes from a filter
    // change.
    Collider* strike = Box("strike", {0, 0}, true, 0);
    Box("zone", {0.3f, 0}, true, zone);

    struct Action {
        // Runs between two steps; its effect must show in the step right after it.
        std::function<void()> before;
        Lines expected;
    };
    const Lines enter = {"TriggerEnter strike>zone", "TriggerEnter zone>strike"};
    const Lines stay = {"TriggerStay strike>zone", "TriggerStay zone>strike"};
    const Lines exit = {"TriggerExit strike>zone", "TriggerExit zone>strike"};
    // Default and Zone are closed to each other, so the first step is silent despite the overlap.
    // Moving the strike to Attacker opens the pair and moving it back closes it. The last two rows
    // do the same through the matrix, with both layers left alone.
    std::vector<Action> script = {
        {[] {}, {}},
        {[&] { strike->SetLayer(attacker); }, enter},
        {[] {}, stay},
        {[&] { strike->SetLayer(0); }, exit},
        {[&] { strike->SetLayer(attacker); }, enter},
        {[&] { world.SetLayerCollision(attacker, zone, false); }, exit},
        {[&] { world.SetLayerCollision(attacker, zone, true); }, enter},
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        script[i].before();
        EXPECT_EQ(Step(), script[i].expected) << "step " << i;
    }
}

// --- delivery order -------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, OnlyTheCallbacksSaidToBeHeardAreDelivered) {
    using Phase = engine::ContactTracker::Phase;
    // Captured by reference, so flipping it later changes the filter the world already holds.
    bool staysHeard = false;
    world.SetHeardContacts(
        [&staysHeard](bool trigger, Phase phase) { return trigger && (phase != Phase::Stay || staysHeard); });
    Box("zone", {0, 0});
    Collider* strike = Box("strike", {0.2f, 0});

    EXPECT_EQ(Step(), (Lines{"TriggerEnter zone>strike", "TriggerEnter strike>zone"}));
    // The stay is withheld but the pair is still tracked: once stays are heard, the next step
    // reports a stay and not a second enter.
    EXPECT_EQ(Step(), Lines{});
    staysHeard = true;
    EXPECT_EQ(Step(), (Lines{"TriggerStay zone>strike", "TriggerStay strike>zone"}));
    // A jump of this size leaves the zone at once, so the next step reports the exit.
    strike->GetBody().SetPosition({3, 0});
    EXPECT_EQ(Step(), (Lines{"TriggerExit zone>strike", "TriggerExit strike>zone"}));
}

TEST_F(PhysicsWorldTest, DeliversExitsThenEntersThenStaysEachByColliderIds) {
    // Created in reverse so any creation-order bias of Box2D would show.
    Collider* d = Box("d", {0.3f, 0});
    Box("c", {0.2f, 0});
    Box("b", {0.1f, 0});
    // Brings d, c and b into contact with one another; the enters of this step are not of
    // interest.
    Step();
    Box("a", {0, 0});
    // d now stands clear of all the others, so it exits c and b and never meets a.
    d->GetBody().SetPosition({5, 0});
    // Ids follow creation: d, c, b, a. Within each phase, pairs are sorted by the lower id and
    // then the higher, so c with a comes before b with a.
    EXPECT_EQ(Step(), (Lines{"TriggerExit d>c", "TriggerExit c>d", "TriggerExit d>b", "TriggerExit b>d",
                             "TriggerEnter c>a", "TriggerEnter a>c", "TriggerEnter b>a", "TriggerEnter a>b",
                             "TriggerStay c>b", "TriggerStay b>c"}));
}

TEST_F(PhysicsWorldTest, TheSameScriptDeliversTheSameSequenceTwice) {
    auto run = [] {
        // A new world for each run, so nothing but the script can shape the sequence.
        World w;
        for (int i = 0; i < 6; ++i) {
            Collider* c = w.Box("c" + std::to_string(i),
                                {0.4f * static_cast<float>(i), 0.1f * static_cast<float>(i % 2)});
            // Speeds cycle through -1, 0 and 1. The box at 0.8 moves right while the one at 1.2
            // moves left, so pairs form and part during the run.
            c->GetBody().SetVelocity({static_cast<float>(i % 3) - 1.0f, 0});
        }
        Lines all;
        for (int i = 0; i < 120; ++i)
            for (const std::string& line : w.Step()) all.push_back(std::to_string(i) + " " + line);
        // Each line carries its step number, so the same callbacks shifted by a step would count
        // as different.
        return all;
    };
    Lines first = run();
    // Two empty sequences would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

// --- changes made by callbacks --------------------------------------------------------------

/// Records like the recorder and runs `action(self, other)` on the first enter it sees.
class ActOnEnter : public Recorder {
  public:
    std::function<void(Collider&, Collider&)> action;
    void OnTriggerEnter(Collider& s, Collider& o) override {
        // Recorded before the action runs, so the line comes ahead of anything the action causes.
        Recorder::OnTriggerEnter(s, o);
        // The member is emptied before the call, so an enter that arrives during or after the
        // action does not run it again.
        if (action) std::exchange(action, nullptr)(s, o);
    }
};

TEST_F(PhysicsWorldTest, DestroyingTheOtherBodyInACallbackStopsItsCallbacksAndExitsThePartner) {
    Collider* hazard = Box("hazard", {0, 0});
    Collider* player = Box("player", {0.2f, 0});
    ActOnEnter destroyer;
    // Step returns recorder.lines, so this listener must write there for its lines to be compared,
    // in order with the others.
    destroyer.out = &recorder.lines;
    destroyer.action = [this](Collider&, Collider& other) { world.DestroyBody(&other.GetBody()); };
    hazard->SetListener(&destroyer);
    hazard->GetBody().SetListener(&recorder);  // the body's listener still hears the hazard

    // The collider's listener and then the body's each hear the hazard's side. The player was
    // destroyed by the first of them, so its own side is not delivered.
    EXPECT_EQ(Step(), (Lines{"TriggerEnter hazard>player", "TriggerEnter hazard>player"}));
    EXPECT_TRUE(player->IsDestroyed());
    EXPECT_EQ(world.Bodies().size(), 2u);  // still readable until the next delivery
    // The surviving hazard gets the exit through both of its listeners; the destroyed player gets
    // none.
    EXPECT_EQ(Step(), (Lines{"TriggerExit hazard>player", "TriggerExit hazard>player"}));
    EXPECT_EQ(world.Bodies().size(), 1u);
    EXPECT_EQ(Step(), Lines{});
}

// Destroyed between steps, while touching: the partner hears one exit, and the pair never
// comes back (the search must forget the destroyed shape, not just the tracker).
struct BetweenStepsCase {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*destroy)(PhysicsWorld& world, Collider& strike);
};

class DestroyBetweenStepsTest : public PhysicsWorldTest,
                                public ::testing::WithParamInterface<BetweenStepsCase> {};

TEST_P(DestroyBetweenStepsTest, ThePartnerHearsOneExitAndNothingAfter) {
    Box("zone", {0, 0});
    Collider* strike = Box("strike", {0.2f, 0});
    // Without an established contact the exit below would mean nothing, so the test ends here on
    // failure.
    ASSERT_EQ(Step(), (Lines{"TriggerEnter zone>strike", "TriggerEnter strike>zone"}));
    GetParam().destroy(world, *strike);
    // Only the zone hears this; the destroyed strike is not notified.
    EXPECT_EQ(Step(), (Lines{"TriggerExit zone>strike"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(), Lines{}) << "step " << i;
}

// One way leaves the body alive without its collider, the other removes the body and the collider
// with it.
INSTANTIATE_TEST_SUITE_P(
    Ways, DestroyBetweenStepsTest,
    ::testing::Values(
        BetweenStepsCase{"Collider", [](PhysicsWorld&, Collider& c) { c.GetBody().DestroyCollider(&c); }},
        BetweenStepsCase{"Body", [](PhysicsWorld& w, Collider& c) { w.DestroyBody(&c.GetBody()); }}),
    testnames::IndexAnd([](const BetweenStepsCase& c) { return std::string(c.name); }));

TEST_F(PhysicsWorldTest, DestroyingItselfInACallbackSilencesTheBodyListener) {
    Collider* hazard = Box("hazard", {0, 0});
    Box("player", {0.2f, 0});
    ActOnEnter destroyer;
    destroyer.out = &recorder.lines;
    destroyer.action = [this](Collider& self, Collider&) { world.DestroyBody(&self.GetBody()); };
    hazard->SetListener(&destroyer);
    // Would add a second "hazard>player" line, but the collider's listener runs first and has
    // destroyed the hazard by then.
    hazard->GetBody().SetListener(&recorder);

    // The player's notification of the same pair still comes; its exit follows next step.
    EXPECT_EQ(Step(), (Lines{"TriggerEnter hazard>player", "TriggerEnter player>hazard"}));
    // One line, since the hazard is gone and the player has no listener on its body.
    EXPECT_EQ(Step(), (Lines{"TriggerExit player>hazard"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsWorldTest, DisablingABodyInACallbackEndsItsContactsNextStep) {
    Collider* hazard = Box("hazard", {0, 0});
    Box("player", {0.2f, 0});
    ActOnEnter disabler;
    disabler.out = &recorder.lines;
    // Disabling is not destroying: in the next step the disabled player still hears its own exit.
    disabler.action = [](Collider&, Collider& other) { other.GetBody().SetEnabled(false); };
    hazard->SetListener(&disabler);

    Step();
    EXPECT_EQ(Step(), (Lines{"TriggerExit hazard>player", "TriggerExit player>hazard"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsWorldTest, StepFromACallbackIsRefused) {
    Collider* hazard = Box("hazard", {0, 0});
    Box("player", {0.2f, 0});
    ActOnEnter stepper;
    stepper.out = &recorder.lines;
    // This is PhysicsWorld::Step, called while the outer step is still delivering; the fixture's
    // own Step would also clear the recorded lines.
    stepper.action = [this](Collider&, Collider&) { world.Step(); };
    hazard->SetListener(&stepper);

    // The refused call does not disturb the outer step, which goes on to notify the player.
    EXPECT_EQ(Step(), (Lines{"TriggerEnter hazard>player", "TriggerEnter player>hazard"}));
    EXPECT_TRUE(engine::Log::Contains("PhysicsWorld.Step: called during a step"));
}

// --- followers ------------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, FollowerTakesTheSuppliedPoseBeforeContactsAreFound) {
    engine::Pose bone{{5, 0}, 0.5f};
    // The source reads bone by reference, so assigning to bone is enough to move the follower at
    // the next step.
    Body* follower = world.CreateBody(BodyDef::Follower([&bone] { return bone; }));
    ColliderDef hand = ColliderDef::Box({0.5f, 0.5f});
    hand.isTrigger = true;
    hand.tag = "hand";
    follower->CreateCollider(hand)->SetListener(&recorder);
    Box("head", {0, 0});

    EXPECT_EQ(Step(), Lines{});
    EXPECT_FLOAT_EQ(follower->Position().x, 5);
    EXPECT_FLOAT_EQ(follower->Angle(), 0.5f);

    bone = {{0.4f, 0.1f}, 1.0f};
    // The enter comes in the same step as the new pose. If contacts were found before followers
    // were placed, it would come one step late.
    EXPECT_EQ(Step(), (Lines{"TriggerEnter hand>head", "TriggerEnter head>hand"}));
    EXPECT_FLOAT_EQ(follower->Position().x, 0.4f);
    EXPECT_FLOAT_EQ(follower->Position().y, 0.1f);
    EXPECT_FLOAT_EQ(follower->Angle(), 1.0f);
}

TEST_F(PhysicsWorldTest, FollowingColliderMovesWithinItsBodyAndTouchesWhereItWasPlaced) {
    engine::Pose bone{{5, 3}, 0};
    Body* fighter = world.CreateBody(BodyDef::MovedByGame({1, 0}));
    ColliderDef hand = ColliderDef::Box({0.5f, 0.5f});
    hand.isTrigger = true;
    hand.tag = "hand";
    // The source gives a world pose, not an offset from the body.
    hand.follow = [&bone] { return bone; };
    Collider* collider = fighter->CreateCollider(hand);
    collider->SetListener(&recorder);
    Box("head", {0, 0});

    EXPECT_EQ(Step(), Lines{});
    // The body stands at (1, 0), so an offset would have put the hand at x = 6.
    EXPECT_NEAR(collider->WorldCenter().x, 5, 1e-5f);
    EXPECT_NEAR(collider->WorldCenter().y, 3, 1e-5f);

    bone = {{0.3f, 0}, 0.7f};
    // At 0.3 the hand lies inside the head, whose box reaches from -0.5 to 0.5.
    EXPECT_EQ(Step(), (Lines{"TriggerEnter hand>head", "TriggerEnter head>hand"}));
    EXPECT_EQ(fighter->Position(), (Vector2{1, 0}));  // the body itself stays
    EXPECT_NEAR(collider->WorldCenter().x, 0.3f, 1e-5f);
}

TEST_F(PhysicsWorldTest, FollowingColliderKeepsItsWorldPoseWhenItsBodyTurns) {
    // A long thin bar held level at the origin reaches a small tip on its right; standing on end it
    // does not.
    engine::Pose bar{{0, 0}, 0};
    Body* fighter = world.CreateBody(BodyDef::MovedByGame());
    ColliderDef def = ColliderDef::Box({2, 0.1f});
    def.isTrigger = true;
    def.tag = "bar";
    def.follow = [&bar] { return bar; };
    fighter->CreateCollider(def)->SetListener(&recorder);
    // The tip covers x from 0.8 to 1.0. The level bar reaches to 1.0 and touches it; standing, the
    // bar reaches only to about 0.05.
    Box("tip", {0.9f, 0}, true, 0, {0.2f, 0.2f});

    EXPECT_EQ(Step(), (Lines{"TriggerEnter bar>tip", "TriggerEnter tip>bar"}));
    fighter->SetAngle(1.5707964f);  // the body turns; the bar's world pose stays level
    EXPECT_EQ(Step(), (Lines{"TriggerStay bar>tip", "TriggerStay tip>bar"}));
    bar.angle = 1.5707964f;  // now the bar itself stands up
    EXPECT_EQ(Step(), (Lines{"TriggerExit bar>tip", "TriggerExit tip>bar"}));
    // The bar still stands in the world, so turning the body back brings no new enter.
    fighter->SetAngle(0);
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsWorldTest, FollowSourcesGivenLaterTakenAwayOrDestroyedWithTheirColliderAreHeeded) {
    engine::Pose left{{-2, 0}, 0}, right{{2, 0}, 0};
    Body* fighter = world.CreateBody(BodyDef::MovedByGame());
    ColliderDef def = ColliderDef::Box({0.5f, 0.5f});
    def.isTrigger = true;
    Collider* first = fighter->CreateCollider(def);
    // Set after the first collider was made, so only the second starts with a source.
    def.follow = [&right] { return right; };
    Collider* second = fighter->CreateCollider(def);

    Step();
    EXPECT_NEAR(first->WorldCenter().x, 0, 1e-5f);  // no source yet
    EXPECT_NEAR(second->WorldCenter().x, 2, 1e-5f);
    first->SetFollow([&left] { return left; });
    Step();
    EXPECT_NEAR(first->WorldCenter().x, -2, 1e-5f);
    // An empty function takes the source away.
    first->SetFollow({});
    left.position.x = -3;
    Step();
    EXPECT_NEAR(first->WorldCenter().x, -2, 1e-5f);  // stays where it was last placed
    // Given a source again just before it is destroyed, so a leftover follow entry would show in
    // the steps below.
    first->SetFollow([&left] { return left; });
    fighter->DestroyCollider(first);
    for (int i = 0; i < 3; ++i) {
        // The second collider must go on following after its neighbour's removal: 2.5, 3.5, then
        // 4.5.
        right.position.x = 2.5f + static_cast<float>(i);
        Step();
        EXPECT_NEAR(second->WorldCenter().x, right.position.x, 1e-5f) << "step " << i;
    }
}

TEST_F(PhysicsWorldTest, BodiesOfOneGroupNeverTouchEachOther) {
    struct Case {
        int groupA;
        int groupB;
        bool touches;
    };
    // Group 0 means no group, so two bodies of group 0 still touch. A shared nonzero group keeps
    // bodies apart, while 1 with 2 and 0 with 1 touch.
    for (Case c : {Case{0, 0, true}, Case{1, 1, false}, Case{1, 2, true}, Case{0, 1, true}}) {
        World w;
        BodyDef a = BodyDef::MovedByGame();
        a.group = c.groupA;
        BodyDef b = BodyDef::MovedByGame({0.2f, 0});
        b.group = c.groupB;
        ColliderDef zone = ColliderDef::Box({1, 1});
        zone.isTrigger = true;
        w.world.CreateBody(a)->CreateCollider(zone)->SetListener(&w.recorder);
        // This side has no listener, so a touching pair yields one line and not two.
        w.world.CreateBody(b)->CreateCollider(zone);
        EXPECT_EQ(w.Step().size(), c.touches ? 1u : 0u) << c.groupA << " " << c.groupB;
    }
}

// --- ray casts ------------------------------------------------------------------------------

struct RayCase {
    std::vector<const char*> layers;
    // When false, the ray passes through triggers even on a masked layer.
    bool hitTriggers;
    const char* expectedTag;  // null: no hit
    // The near face of the box, half a unit before its centre: 2 - 0.5 = 1.5 for the player.
    float expectedX;
};

class RayCastTest : public PhysicsWorldTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCastTest, HitsTheClosestColliderOnAMaskedLayer) {
    for (const char* name : {"Player", "Enemy", "Ground"}) world.AddLayer(name);
    // Along +x from the origin: a "Player" trigger at 2, a solid "Enemy" box at 4, solid "Ground" at 6.
    Box("player", {2, 0}, true, world.LayerIndex("Player"));
    Box("enemy", {4, 0}, false, world.LayerIndex("Enemy"));
    Box("ground", {6, 0}, false, world.LayerIndex("Ground"));

    // An empty layer list leaves the mask at 0, which hits nothing.
    std::uint32_t mask = 0;
    for (const char* name : GetParam().layers) mask |= world.LayerMask(name);
    auto hit = world.RayCast({0, 0}, {10, 0}, mask, GetParam().hitTriggers);
    if (GetParam().expectedTag == nullptr) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Tag(), GetParam().expectedTag);
    EXPECT_NEAR(hit->point.x, GetParam().expectedX, 0.02f);
    // The ray is 10 long and starts at 0, so a hit at x = 1.5 has fraction 0.15.
    EXPECT_NEAR(hit->fraction, GetParam().expectedX / 10, 0.002f);
    // The normal points back towards the start of the ray.
    EXPECT_FLOAT_EQ(hit->normal.x, -1);
}

// In the fourth row the player is skipped as a trigger and the enemy is not in the mask, so the
// ray reaches the ground at 5.5. No box is on "Default", so that row finds nothing.
INSTANTIATE_TEST_SUITE_P(Masks, RayCastTest,
                         ::testing::Values(RayCase{{"Player", "Enemy", "Ground"}, true, "player", 1.5f},
                                           RayCase{{"Enemy", "Ground"}, true, "enemy", 3.5f},
                                           RayCase{{"Ground"}, true, "ground", 5.5f},
                                           RayCase{{"Player", "Ground"}, false, "ground", 5.5f},
                                           RayCase{{"Default"}, true, nullptr, 0},
                                           RayCase{{}, true, nullptr, 0}),
                         testnames::IndexAnd([](const RayCase& c) {
                             return std::string(c.hitTriggers ? "with triggers " : "no triggers ") +
                                    (c.expectedTag ? c.expectedTag : "nothing");
                         }));

TEST_F(PhysicsWorldTest, RayCastSkipsDisabledBodiesAndRefusesBadRays) {
    Collider* near = Box("near", {2, 0}, false);
    Box("far", {4, 0}, false);
    // No step runs in this test, so disabling must take effect for ray casts at once.
    near->GetBody().SetEnabled(false);
    auto hit = world.RayCast({0, 0}, {10, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Tag(), "far");

    // Start and end are the same point, so the ray has no length and finds nothing.
    EXPECT_FALSE(world.RayCast({1, 1}, {1, 1}).has_value());
    EXPECT_FALSE(world.RayCast({0, 0}, {NAN, 0}).has_value());
    EXPECT_TRUE(engine::Log::Contains("PhysicsWorld.RayCast: non-finite ray refused"));
}

// --- bad input ------------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, StepRefusesTimesThatAreNotPositiveAndFinite) {
    Collider* c = Box("moving", {0, 0});
    c->GetBody().SetVelocity({60, 0});
    for (float dt : {0.0f, -0.1f, NAN, INFINITY}) {
        // Cleared for each time, so every refusal has to log its own message.
        engine::Log::Clear();
        world.Step(dt);
        EXPECT_TRUE(engine::Log::Contains("PhysicsWorld.Step: step of")) << dt;
    }
    // None of the four refused steps moved the body.
    EXPECT_FLOAT_EQ(c->GetBody().Position().x, 0);
    world.Step();
    // At 60 units a second one good step covers one unit, which shows the refusals left the world
    // usable.
    EXPECT_NEAR(c->GetBody().Position().x, 1, 1e-4f);
}

}  // namespace
