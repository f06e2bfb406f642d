/*
 * Checks the physics component that each scene holds: its creation on demand, its layer names and
 * masks, its ray casts, its stepping and its removal. `World` has already created one for the
 * fixture's scene, so tests that need a scene without physics make their own. Ray casts are made
 * directly against the colliders, while moving an object without a rigidbody needs a frame before
 * a ray finds it in its new place.
 */
#include "engine/physics/components/Physics2D.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/physics/components/ComponentsTestSupport.h"

namespace {

using namespace physics_components_test;

class Physics2DTest : public ::testing::Test, protected World {};

TEST_F(Physics2DTest, OneWorldPerSceneMadeOnFirstUse) {
    EXPECT_EQ(&Physics2D::Of(scene), &physics);
    EXPECT_EQ(Physics2D::Find(scene), &physics);
    EXPECT_EQ(&physics.gameObject(), scene.Find(Physics2D::kObjectName));

    Scene other;
    // `Find` only looks and leaves the scene as it is, whereas `Of` creates what is absent. Adding
    // the first collider is enough to create the physics object too.
    EXPECT_EQ(Physics2D::Find(other), nullptr);
    GameObject& crate = other.CreateGameObject("Crate");
    crate.AddComponent<BoxCollider2D>();
    Physics2D* made = Physics2D::Find(other);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &physics);
    // The crate has no rigidbody, yet its collider needs a body to belong to, so one is made for
    // it. The fixture's own world must stay empty, which shows that the two scenes share nothing.
    EXPECT_EQ(made->world().Bodies().size(), 1u);
    EXPECT_TRUE(physics.world().Bodies().empty());
}

TEST_F(Physics2DTest, LayersByName) {
    EXPECT_EQ(physics.NameToLayer("Default"), 0);
    EXPECT_EQ(physics.LayerToName(Layer("Attacker")), "Attacker");
    // A mask has one bit per layer number. "Default" is layer 0 and gives 1u; the other bit is
    // found through the name, so the test does not depend on the order of registration.
    EXPECT_EQ(physics.LayerMask("Default", "Ground"), 1u | (1u << Layer("Ground")));
    EXPECT_FALSE(physics.GetLayerCollision(Layer("Victim"), 0));
    EXPECT_TRUE(physics.GetLayerCollision(Layer("Victim"), Layer("Attacker")));
    EXPECT_EQ(physics.NameToLayer("Nowhere"), -1);
    EXPECT_TRUE(Log::Contains("unknown layer \"Nowhere\""));
}

// A ray along y = 1 from x = -5 towards a wall (x 0, "Default"), a fighter's hit zone (x 2,
// trigger on "Victim") and the fighter's solid box (x 2, "Fighter").
struct RayCase {
    const char* name;
    std::vector<std::string_view> layers;
    bool hitTriggers;
    bool wallOff;
    // Name of the object expected to be hit, or empty when the ray must find nothing; `distance`
    // is then not read.
    std::optional<std::string> hit;
    float distance;
};

class RayTest : public Physics2DTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTest, RayMeetsTheFirstEnabledColliderOnAMaskedLayer) {
    GameObject& wall = Object("Wall", {0, 1});
    wall.AddComponent<BoxCollider2D>(Vector2{0.2f, 4});
    GameObject& fighter = Fighter("F", 2);
    fighter.FindChild("F.Body")->SetLocalPosition({0, 1});
    // No frame runs between this and the ray, so an inactive object's collider must drop out of
    // queries at once, without waiting for a step.
    if (GetParam().wallOff) wall.SetActive(false);

    std::uint32_t mask = 0;
    for (std::string_view layer : GetParam().layers) mask |= physics.LayerMask(layer);
    const std::optional<RaycastHit2D> hit =
        physics.RayCast({-5, 1}, {3, 0}, 20, mask, GetParam().hitTriggers);
    ASSERT_EQ(hit.has_value(), GetParam().hit.has_value());
    // The assertion above has made both sides agree, so an empty result here is the expected miss
    // and the reads below always have a hit.
    if (!hit) return;
    EXPECT_EQ(hit->collider->gameObject().name(), *GetParam().hit);
    EXPECT_NEAR(hit->distance, GetParam().distance, 1e-4f);
    EXPECT_NEAR(hit->point.x, -5 + GetParam().distance, 1e-4f);
}

// The fighter's solid box and its "Body" zone are both 0.6 wide around x 2, so each begins at 1.7,
// a distance of 6.7. With the wall off both are on the ray at equal distance, and the solid box is
// the expected answer.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayTest,
    ::testing::Values(RayCase{"All", {"Default", "Victim", "Fighter"}, true, false, "Wall", 4.9f},
                      RayCase{"WallOff", {"Default", "Victim", "Fighter"}, true, true, "F", 6.7f},
                      RayCase{"ZonesOnly", {"Victim"}, true, false, "F.Body", 6.7f},
                      RayCase{"NoTriggers", {"Victim"}, false, false, std::nullopt, 0},
                      RayCase{"NothingMasked", {"Ground"}, true, false, std::nullopt, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Physics2DTest, RayCastRefusesADegenerateRay) {
    Object("Wall", {0, 0}).AddComponent<BoxCollider2D>();
    // A valid ray first, to show that the wall can be hit; the three refusals then come from the
    // zero direction, the zero length and the NaN length.
    EXPECT_TRUE(physics.RayCast({-5, 0}, {1, 0}, 20).has_value());
    EXPECT_FALSE(physics.RayCast({-5, 0}, {0, 0}, 20).has_value());
    EXPECT_FALSE(physics.RayCast({-5, 0}, {1, 0}, 0).has_value());
    EXPECT_FALSE(physics.RayCast({-5, 0}, {1, 0}, std::nanf("")).has_value());
}

TEST_F(Physics2DTest, MovingAnObjectWithoutRigidbodyMovesItsCollider) {
    GameObject& blade = Object("Blade", {0, 0});
    blade.AddComponent<CircleCollider2D>(0.5f).SetIsTrigger(true);
    // Lets the collider settle at the origin, so that the next frame has to move an existing
    // shape. The circle's near edge must then be at 3 - 0.5 = 2.5, and turning it by 90 degrees
    // changes nothing.
    Frame();
    blade.SetPosition({3, 0});
    blade.SetLocalRotation(90);
    Frame();
    const std::optional<RaycastHit2D> hit = physics.RayCast({-5, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
}

TEST_F(Physics2DTest, DisabledPhysicsDoesNotStep) {
    // Has no collider, so gravity is the only thing that could move it. One step drops it by only
    // a few millimetres, hence the strict comparison with 0 instead of an expected distance.
    Rigidbody2D& body = Object("Crate", {0, 0}).AddComponent<Rigidbody2D>();
    physics.SetEnabled(false);
    Frame();
    EXPECT_EQ(body.position(), (Vector2{0, 0}));
    physics.SetEnabled(true);
    Frame();
    EXPECT_LT(body.position().y, 0);
}

// Either order of teardown is exercised: the physics object made before or after the crate.
TEST(Physics2DTeardownTest, DestroyingThePhysicsLeavesComponentsSoundAndTheNextUseMakesItAgain) {
    for (bool physicsFirst : {true, false}) {
        Time::Reset();
        Scene scene;
        // When this is skipped, the crate's rigidbody creates the physics object, which then comes
        // after the crate in the scene.
        if (physicsFirst) Physics2D::Of(scene);
        GameObject& crate = scene.CreateGameObject("Crate");
        Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
        BoxCollider2D& part = scene.CreateGameObject("Part", &crate).AddComponent<BoxCollider2D>();
        scene.Frame(Time::kFixedDeltaTime);

        scene.Destroy(Physics2D::Find(scene)->gameObject());
        scene.Frame(Time::kFixedDeltaTime);
        EXPECT_EQ(Physics2D::Find(scene), nullptr);
        // Both components outlive the physics object, so they must have let go of the body and
        // collider it owned rather than keep dangling pointers.
        EXPECT_EQ(body.body(), nullptr);
        EXPECT_EQ(part.collider(), nullptr);

        // Switching the parent off and on is the next use: it rebuilds the crate's body and also
        // the collider on the child, which must attach to that same new body. The fall below shows
        // that the new world really steps.
        crate.SetActive(false);
        crate.SetActive(true);
        ASSERT_NE(Physics2D::Find(scene), nullptr);
        EXPECT_EQ(&part.collider()->GetBody(), body.body());
        const float y = crate.position().y;
        scene.Frame(Time::kFixedDeltaTime);
        EXPECT_LT(crate.position().y, y);
    }
}

}  // namespace
