/*
 * Feeds good and broken values to bodies and colliders and checks both the resulting state and the
 * message logged. A refused definition gives null, a refused setter leaves the old value, and a
 * refused body field takes its default. The tests find messages by searching the shared Log, so it
 * has to be empty before the call under test.
 */
#include "engine/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace {

using namespace physics_test;
using engine::Log;
using engine::ShapeType;

class BodyTest : public ::testing::Test, protected World {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The world is rebuilt with the fixture for each test, but Log is static and would carry
        // lines over.
        Log::Clear();
    }
};

struct ColliderCase {
    const char* name;
    ColliderDef def;
    const char* fault;  // null: accepted
};

// Works on its own copy, so a table row can break one field of a sound definition within a single
// expression.
ColliderDef With(ColliderDef def, void (*edit)(ColliderDef&)) {
    edit(def);
    return def;
}

TEST_F(BodyTest, CreateColliderAcceptsSoundDefinitionsAndRefusesBrokenOnes) {
    const ColliderCase cases[] = {
        {"box", ColliderDef::Box({0.5f, 2}, {0, 1}), nullptr},
        {"circle", ColliderDef::Circle(0.3f), nullptr},
        {"flat box", ColliderDef::Box({1, 0}), "a box size not above 0"},
        {"negative circle", ColliderDef::Circle(-1), "a circle radius not above 0"},
        {"nan offset", ColliderDef::Box({1, 1}, {NAN, 0}), "a non-finite number"},
        {"negative friction", With(ColliderDef::Box({1, 1}), [](ColliderDef& d) { d.friction = -1; }),
         "a negative friction or density"},
        {"unknown layer", With(ColliderDef::Box({1, 1}), [](ColliderDef& d) { d.layer = 5; }),
         "an unregistered layer"},
    };
    Body* body = world.CreateBody(BodyDef::MovedByGame());
    for (const ColliderCase& c : cases) {
        // Cleared per row, or a message from an earlier row could satisfy this one.
        Log::Clear();
        Collider* collider = body->CreateCollider(c.def);
        if (c.fault == nullptr) {
            ASSERT_NE(collider, nullptr) << c.name;
            EXPECT_EQ(collider->Shape(), c.def.shape) << c.name;
            EXPECT_TRUE(Log::Lines().empty()) << c.name;
        } else {
            EXPECT_EQ(collider, nullptr) << c.name;
            EXPECT_TRUE(Log::Contains(c.fault)) << c.name;
        }
    }
    // Only the box and the circle were accepted; a refused definition must not leave a collider on
    // the body.
    EXPECT_EQ(body->Colliders().size(), 2u);
}

TEST_F(BodyTest, SettersRefuseNonFiniteValuesAndKeepTheOldOnes) {
    Body* body = world.CreateBody(BodyDef::MovedByGame({1, 2}));
    body->SetVelocity({3, 4});
    body->SetVelocity({NAN, 0});
    body->SetPosition({INFINITY, 0});
    body->SetGravityScale(NAN);
    EXPECT_EQ(body->Velocity(), (Vector2{3, 4}));
    EXPECT_EQ(body->Position(), (Vector2{1, 2}));
    // Zero is what MovedByGame set, so the NaN changed nothing.
    EXPECT_EQ(body->GravityScale(), 0);
    EXPECT_TRUE(Log::Contains("Body.SetVelocity: non-finite value refused"));
    // SetPosition reports under the name SetTransform.
    EXPECT_TRUE(Log::Contains("Body.SetTransform: non-finite value refused"));
    EXPECT_TRUE(Log::Contains("Body.SetGravityScale: non-finite value refused"));
}

TEST_F(BodyTest, ANonFiniteDefinitionFieldFallsBackToItsDefault) {
    BodyDef def = BodyDef::MovedByGame({NAN, 2});
    def.tag = "fighter";
    def.gravityScale = INFINITY;
    Body* body = world.CreateBody(def);
    // Fields are judged one by one: x falls back to 0 while the sound y of 2 is kept.
    EXPECT_EQ(body->Position(), (Vector2{0, 2}));
    // The fallback is the field's own default of 1, not the 0 that MovedByGame had put there.
    EXPECT_EQ(body->GravityScale(), 1);
    EXPECT_TRUE(Log::Contains("body \"fighter\" field position.x is not finite"));
    EXPECT_TRUE(Log::Contains("body \"fighter\" field gravityScale is not finite"));
}

TEST_F(BodyTest, MovedByGameBodiesKeepTheirVelocityAgainstGravity) {
    Body* body = world.CreateBody(BodyDef::MovedByGame());
    body->SetVelocity({1, 0});
    // Sixty steps make one second, so speed 1 covers one unit; under gravity of -10 the body would
    // also have dropped about 5.
    for (int i = 0; i < 60; ++i) world.Step();
    EXPECT_EQ(body->Type(), engine::BodyType::Dynamic);
    EXPECT_NEAR(body->Position().x, 1, 1e-3f);
    EXPECT_NEAR(body->Position().y, 0, 1e-6f);
}

TEST_F(BodyTest, ADestroyedBodyIgnoresSettersAndIsFreedAfterTheNextStep) {
    Body* body = world.CreateBody(BodyDef::MovedByGame({1, 1}));
    world.DestroyBody(body);
    body->SetPosition({5, 5});
    EXPECT_TRUE(body->IsDestroyed());
    EXPECT_EQ(body->Position(), (Vector2{1, 1}));
    EXPECT_EQ(body->CreateCollider(ColliderDef::Box({1, 1})), nullptr);
    EXPECT_TRUE(Log::Contains("is destroyed, ignored"));
    world.DestroyBody(body);  // twice is harmless
    // The pointer is readable up to this step and must not be used after it.
    world.Step();
    EXPECT_TRUE(world.Bodies().empty());
}

}  // namespace
