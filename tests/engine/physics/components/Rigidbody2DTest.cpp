/*
 * Checks how a rigidbody component and its object keep each other in place, and how the physics
 * body behind it is created, shared with colliders and freed. Tests build objects through `World`
 * and advance them with `Frame`, one step of 1/60 s each. Movement goes both ways: a step writes
 * the body's position to the object, and a position set on the object is taken up by the body in
 * the next step. One test starts from a template scene, whose components hold settings but no
 * bodies until they are copied into a live scene.
 */
#include "engine/physics/components/Rigidbody2D.h"

#include <gtest/gtest.h>

#include "engine/physics/components/ComponentsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using namespace physics_components_test;

class Rigidbody2DTest : public ::testing::Test, protected World {
  protected:
    /// A box at `position` with a body of `type`.
    Rigidbody2D& Crate(Vector2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        // The collider is added before the rigidbody, so the rigidbody has to take over a collider
        // that already exists.
        GameObject& crate = Object("Crate", position);
        crate.AddComponent<BoxCollider2D>();
        return crate.AddComponent<Rigidbody2D>(type);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

TEST_F(Rigidbody2DTest, ObjectFollowsItsBodyAndMovingTheObjectTeleportsTheBody) {
    Rigidbody2D& body = Crate({0, 10});
    GameObject& crate = body.gameObject();
    // Half a second of free fall: a speed of about 4.9 and a drop of about 1.2, which takes the
    // crate from 10 to below 9.
    Frames(30);
    EXPECT_EQ(crate.position(), body.position());
    EXPECT_LT(crate.position().y, 9);
    const float fallSpeed = body.velocity().y;
    EXPECT_NEAR(fallSpeed, -9.81f * 0.5f, 0.1f);

    crate.SetPosition({5, 3});  // game code places the object: the body goes there, still falling
    Frame();
    EXPECT_EQ(body.position().x, 5);
    // One step at the kept speed: about -4.9 / 60 = -0.08 from y 3. Gravity adds less than 0.003
    // in that step, well inside the tolerance. A teleport that cleared the velocity would leave
    // the crate near 3 and fail.
    EXPECT_NEAR(body.position().y, 3 + fallSpeed / 60, 0.01f);
    EXPECT_LT(body.velocity().y, fallSpeed);
    EXPECT_EQ(crate.position(), body.position());

    body.SetPosition({-2, 1});  // through the component: at once, object included
    EXPECT_EQ(body.position(), (Vector2{-2, 1}));
    EXPECT_EQ(crate.position(), (Vector2{-2, 1}));
}

struct MotionCase {
    RigidbodyType2D type;
    float gravityScale;
    Vector2 velocity;
    Vector2 after;  // position after one second
};

class MotionTest : public Rigidbody2DTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(MotionTest, BodyTypeDecidesWhatMovesIt) {
    Rigidbody2D& body = Crate({0, 0}, GetParam().type);
    body.SetGravityScale(GetParam().gravityScale);
    body.SetVelocity(GetParam().velocity);
    Frames(60);
    EXPECT_NEAR(body.gameObject().position().x, GetParam().after.x, 0.1f);
    // Free fall for one second is 9.81 / 2 = 4.905. Summing 60 steps differs from that by up to
    // 9.81 / 120, about 0.08, which the tolerance of 0.1 allows for.
    EXPECT_NEAR(body.gameObject().position().y, GetParam().after.y, 0.1f);
}

// Gravity acts only on the dynamic type: the next two keep a gravity scale of 1 and still follow
// just their velocity. The static one ignores even a velocity of (3, 3).
INSTANTIATE_TEST_SUITE_P(Types, MotionTest,
                         ::testing::Values(MotionCase{RigidbodyType2D::Dynamic, 1, {}, {0, -4.9f}},
                                           MotionCase{RigidbodyType2D::Dynamic, 0, {2, 0}, {2, 0}},
                                           MotionCase{RigidbodyType2D::MovedByGame, 1, {0, 1}, {0, 1}},
                                           MotionCase{RigidbodyType2D::Kinematic, 1, {-1, 0}, {-1, 0}},
                                           MotionCase{RigidbodyType2D::Static, 1, {3, 3}, {0, 0}}),
                         testnames::IndexAnd([](const MotionCase& c) {
                             return "type " + std::to_string(static_cast<int>(c.type)) + " gravity " +
                                    testnames::Number(c.gravityScale);
                         }));

TEST_F(Rigidbody2DTest, RigidbodyAddedAfterItsColliderCarriesIt) {
    GameObject& crate = Object("Crate", {0, 5});
    BoxCollider2D& box = crate.AddComponent<BoxCollider2D>();
    EXPECT_EQ(box.attachedRigidbody(), nullptr);  // a static body of its own for now
    Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
    EXPECT_EQ(box.attachedRigidbody(), &body);
    // The collider must have moved from its own static body to the rigidbody's; had it stayed
    // behind, the crate would fall without its shape.
    EXPECT_EQ(&box.collider()->GetBody(), body.body());
    Frames(10);
    EXPECT_LT(crate.position().y, 5);
}

TEST_F(Rigidbody2DTest, DestroyingTheObjectFreesItsBodyAndColliders) {
    Ground();
    GameObject& fighter = Fighter("F", 0);
    const std::size_t before = physics.world().Bodies().size();
    scene.Destroy(fighter);
    Frame();  // destroyed at the end of this frame, freed after the next step
    Frame();
    // The fighter has three colliders but they share its one rigidbody, so exactly one body goes.
    // The ground keeps its own.
    EXPECT_EQ(physics.world().Bodies().size(), before - 1);
}

TEST_F(Rigidbody2DTest, CopiesFromATemplateTakeSettingsAndBuildTheirOwnBodies) {
    Scene templates(Scene::Kind::Templates);
    GameObject& fighter = templates.CreateGameObject("Fighter");
    // Only the root listens, so each contact side gives one line. The pointer to the log is a
    // setting that the copies take along, which is how their lines end up in this fixture's log.
    fighter.AddComponent<ContactLog>(&log);
    Rigidbody2D& templateBody = fighter.AddComponent<Rigidbody2D>(RigidbodyType2D::MovedByGame);
    templateBody.SetFreezeRotation(true);
    for (auto [name, tag, x, layer] :
         {std::tuple{"Head", "Head", 0.0f, "Victim"}, std::tuple{"Fist", "Hand", 1.0f, "Attacker"}}) {
        GameObject& part = templates.CreateGameObject(name, &fighter);
        part.SetTag(tag);
        // Layer numbers come from the live scene's physics, because the template scene must not
        // get one of its own.
        part.SetLayer(Layer(layer));
        part.SetLocalPosition({x, 1.7f});
        part.AddComponent<BoxCollider2D>(Vector2{0.4f, 0.4f}).SetIsTrigger(true);
    }
    EXPECT_EQ(templateBody.body(), nullptr);
    EXPECT_EQ(Physics2D::Find(templates), nullptr);

    GameObject& a = scene.Instantiate(fighter);
    GameObject& b = scene.Instantiate(fighter);
    a.SetName("A");
    b.SetName("B");
    // Mirrored at 1.2, B's fist lies at 1.2 - 1.0 = 0.2 and spans 0 to 0.4, over A's head, which
    // ends at 0.2. A's fist spans 0.8 to 1.2, over B's head, which begins at 1.0. Two contacts
    // with two listeners give the four lines.
    b.SetLocalPosition({1.2f, 0});
    b.SetLocalScale({-1, 1});  // facing A: each fist is over the other's head
    Lines lines = Frame();
    EXPECT_EQ(lines, (Lines{"A TriggerEnter Head>Fist", "B TriggerEnter Fist>Head",
                            "A TriggerEnter Fist>Head", "B TriggerEnter Head>Fist"}));

    const Rigidbody2D& copy = *a.GetComponent<Rigidbody2D>();
    EXPECT_NE(copy.body(), nullptr);
    EXPECT_EQ(copy.bodyType(), RigidbodyType2D::MovedByGame);
    EXPECT_TRUE(copy.freezeRotation());
    EXPECT_EQ(a.FindChild("Fist")->GetComponent<BoxCollider2D>()->size(), (Vector2{0.4f, 0.4f}));
    // Copying must not wake the template: it stays without a body after two copies have been made
    // and stepped.
    EXPECT_EQ(templateBody.body(), nullptr);
}

}  // namespace
