/*
 * Drives small scenes one physics step at a time and checks which contact callbacks their
 * colliders cause and where their shapes lie. The fixture owns a live scene and a log: `Duel` lays
 * a fist over a head, a test changes a layer, a transform or an enabled state, and `Frame` clears
 * the log, steps once and returns what was written. Enter, Stay and Exit depend on the step
 * before, so the order of frames within a test matters. Whole line lists are compared, which pins
 * the order of delivery as well as its content.
 */
#include "engine/physics/components/Collider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics/components/ComponentsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using namespace physics_components_test;

// Inheriting `World` gives each test its own scene, physics and contact log, since gtest builds a
// new fixture per test. The `World` constructor also clears the static `Log` and `Time`, which
// would otherwise carry over from the test before.
class Collider2DTest : public ::testing::Test, protected World {
  protected:
    /// Fighters A at 0 and B at 1.2, and A's fist (tag "Hand", on `fistLayer`) over B's head.
    GameObject& Duel(const char* fistLayer = "Attacker") {
        // The fist spans x 0.875 to 1.125 and B's head 0.95 to 1.45, both around y 1.7, so they
        // overlap by 0.175. The fist's lower edge at 1.575 stays above B's "Body" zone, which ends
        // at 1.45, so the head is the one zone it meets. The solid boxes end at 0.3 and begin at
        // 0.9, so the fighters do not touch.
        GameObject& a = Fighter("A", 0);
        Fighter("B", 1.2f);
        return Zone(a, "Fist", "Hand", {1.0f, 1.7f}, {0.25f, 0.25f}, fistLayer);
    }
    GameObject& Find(const char* name) { return *scene.Find(name); }
};

/// Both sides of the fist meeting B's head, each to the collider's object then its fighter's.
Lines Touch(const std::string& phase) {
    // The order is part of the expectation: the head's side comes first, then the fist's. A
    // fighter hears the contacts of its child colliders because they belong to its rigidbody, and
    // the line still names the child collider, not the fighter.
    return {"B.Head Trigger" + phase + " B.Head>A.Fist", "B Trigger" + phase + " B.Head>A.Fist",
            "A.Fist Trigger" + phase + " A.Fist>B.Head", "A Trigger" + phase + " A.Fist>B.Head"};
}

// --- strike windows and the layer matrix ----------------------------------------------------

struct StrikeCase {
    const char* windowLayer;
    // Entry for the pair "Attacker" and "Victim" in the layer matrix, set before the fighters are
    // built.
    bool attackerTouchesVictim;
    bool touches;
};

class StrikeTest : public Collider2DTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeTest, StrikeColliderMeetsTheZoneItOverlapsOnlyWhenItsLayerMayTouchIt) {
    // `World` leaves this pair enabled and disables "Victim" against "Default", "Fighter" and
    // "Ground", so this one entry decides whether an "Attacker" fist can hit.
    physics.SetLayerCollision("Attacker", "Victim", GetParam().attackerTouchesVictim);
    GameObject& fist = Duel("Default");
    EXPECT_EQ(Frame(), Lines{});  // window closed: "Default" touches no hit zone

    // The objects do not move in this test, so any Enter or Exit comes from the layer change
    // alone. The overlap is there from the first frame, and it is the next step that takes up the
    // new layer.
    fist.SetLayer(Layer(GetParam().windowLayer));
    EXPECT_EQ(Frame(), GetParam().touches ? Touch("Enter") : Lines{});

    fist.SetLayer(Layer("Default"));
    EXPECT_EQ(Frame(), GetParam().touches ? Touch("Exit") : Lines{});
}

// The first case is the one where both conditions hold. The second leaves the fist on "Default"
// although the matrix would allow a hit, and the third opens the window while the matrix forbids
// it; each must stay silent in all three frames.
INSTANTIATE_TEST_SUITE_P(Windows, StrikeTest,
                         ::testing::Values(StrikeCase{"Attacker", true, true},
                                           StrikeCase{"Default", true, false},
                                           StrikeCase{"Attacker", false, false}),
                         testnames::IndexAnd([](const StrikeCase& c) {
                             return std::string(c.windowLayer) + (c.attackerTouchesVictim
                                                                      ? " attacker touches victim"
                                                                      : " attacker misses victim");
                         }));

TEST_F(Collider2DTest, ChildColliderFollowsItsObjectWithinTheBody) {
    GameObject& fist = Duel();
    GameObject& a = Find("A");
    // At x 0.5 the fist ends at 0.625, short of the head's edge at 0.95. Moving it back to 1.0
    // restores the overlap without touching the fighter's own transform, so the Enter shows that
    // the child's local position reaches its collider.
    fist.SetLocalPosition({0.5f, 1.7f});  // drawn back
    EXPECT_EQ(Frame(), Lines{});
    fist.SetLocalPosition({1.0f, 1.7f});  // the bone reaches out
    EXPECT_EQ(Received(Frame(), "A.Fist"), Lines{"A.Fist TriggerEnter A.Fist>B.Head"});
    // The fist's local position stays at 1.0, so its world x becomes 0 and the contact ends
    // through the parent's movement alone.
    a.SetLocalPosition({-1, 0});  // the whole fighter steps back
    EXPECT_EQ(Received(Frame(), "A.Fist"), Lines{"A.Fist TriggerExit A.Fist>B.Head"});
}

TEST_F(Collider2DTest, FlippedFighterMirrorsItsChildColliders) {
    GameObject& fist = Duel();
    GameObject& a = Find("A");
    // The child's local x of 1.0 is mirrored by the scale: 2.4 - 1.0 = 1.4. The fist then spans
    // 1.275 to 1.525 and overlaps the head, which ends at 1.45. Without mirroring it would sit at
    // x 3.4 and touch nothing.
    a.SetLocalPosition({2.4f, 0});
    a.SetLocalScale({-1, 1});  // facing left: the fist reaches to x 1.4, over B's head again
    EXPECT_EQ(Received(Frame(), "A.Fist"), Lines{"A.Fist TriggerEnter A.Fist>B.Head"});
    EXPECT_NEAR(fist.position().x, 1.4f, 1e-5f);
}

// A blade 1 long along its object's x axis, on a child turned by `turn` under a fighter of x scale
// `facing`: the fighter's scale mirrors the child's frame, so the blade lies along the child's x
// axis as the world sees it, (facing cos turn, sin turn), from its centre to its tip.
struct BladeCase {
    float facing;
    float turn;
};

class MirroredBladeTest : public Collider2DTest, public ::testing::WithParamInterface<BladeCase> {};

TEST_P(MirroredBladeTest, ShapeLiesAlongTheMirroredAxisOfItsObject) {
    GameObject& a = Fighter("A", 0);
    // Only x may be negative; y takes the absolute value, so the fighter is mirrored but not
    // turned upside down. A facing of -1.5 therefore also enlarges the blade by 1.5.
    a.SetLocalScale({GetParam().facing, std::abs(GetParam().facing)});
    GameObject& blade = Object("A.Blade", {0.2f, 1.2f}, &a);
    blade.SetLayer(Layer("Attacker"));
    blade.SetLocalRotation(GetParam().turn);
    // The offset of half the length puts one end of the box at the object's origin, so the blade
    // runs from the grip outwards instead of being centred on it.
    auto& box = blade.AddComponent<BoxCollider2D>(Vector2{1, 0.06f}, Vector2{0.5f, 0});
    box.SetIsTrigger(true);
    Frame();
    const float radians = GetParam().turn * std::numbers::pi_v<float> / 180;
    // Expected grip-to-tip vector in world space, with the scale included in its length. For
    // facing -1.5 and turn 120, cos is -0.5 and sin about 0.866, giving (0.75, 1.3): 1.5 long and
    // pointing right, although the fighter faces left.
    const Vector2 along =
        Vector2{GetParam().facing * std::cos(radians), std::abs(GetParam().facing) * std::sin(radians)};
    // At right angles to the blade and a fifth of its length, so a ray starting at `point -
    // across` begins outside the box, whose half thickness is only 0.03 before scaling.
    const Vector2 across{-along.y * 0.2f, along.x * 0.2f};
    const Vector2 centre = box.collider()->WorldCenter();
    EXPECT_NEAR(centre.x, blade.position().x + along.x * 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, blade.position().y + along.y * 0.5f, 1e-5f);
    const std::uint32_t attacker = physics.LayerMask("Attacker");
    // The centre alone would also match a box turned the wrong way about it, so two points far
    // apart along the blade are probed. The mask holds only "Attacker", which keeps the fighter's
    // own box and hit zones from answering the ray.
    for (const float at : {0.1f, 0.9f}) {  // near the grip and near the tip
        const Vector2 point = blade.position() + along * at;
        EXPECT_TRUE(physics.RayCast(point - across, across, 0.4f, attacker).has_value()) << "at " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Facings, MirroredBladeTest,
                         ::testing::Values(BladeCase{1, 30}, BladeCase{-1, 30}, BladeCase{-1, -60},
                                           BladeCase{-1.5f, 120}),
                         testnames::IndexAnd([](const BladeCase& c) {
                             return std::string(c.facing > 0 ? "right" : "left") + " turned " +
                                    std::to_string(static_cast<int>(c.turn));
                         }));

// --- which components hear a contact ---------------------------------------------------------

/// Hears only entering; delivery may skip it for every other callback.
class EnterCounter : public ComponentOf<EnterCounter> {
  public:
    int enters = 0;
    void OnTriggerEnter2D(const Contact2D&) override { ++enters; }
};

/// Adds the stays its base lacks: a type derived from a component keeps every callback.
class EnterAndStayCounter : public EnterCounter {
  public:
    int stays = 0;
    void OnTriggerStay2D(const Contact2D&) override { ++stays; }
};

TEST_F(Collider2DTest, EveryCallbackAComponentTypeHasReachesIt) {
    // The fist overlaps the head from the first step, so three frames give one Enter and then two
    // Stays. `both` must count the inherited Enter as well as its own Stay, which fails if the
    // callbacks are taken from the most derived class alone.
    GameObject& fist = Duel();
    auto& enterOnly = fist.AddComponent<EnterCounter>();
    auto& both = fist.AddComponent<EnterAndStayCounter>();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(enterOnly.enters, 1);
    EXPECT_EQ(both.enters, 1);
    EXPECT_EQ(both.stays, 2);
}

TEST_F(Collider2DTest, CollidersHaveNoFramePassesAndHearNoContacts) {
    GameObject& object = scene.CreateGameObject("shapes");
    // The shapes are held through the base class, so the queries below give the answer the scene
    // would get for a component whose type it does not know.
    const Component* shapes[] = {&object.AddComponent<BoxCollider2D>(),
                                 &object.AddComponent<CircleCollider2D>()};
    for (const Component* shape : shapes) {
        EXPECT_EQ(shape->FramePasses(), 0u) << typeid(*shape).name();
        EXPECT_EQ(shape->ContactCallbacks(), 0u) << typeid(*shape).name();
    }
}

// Delivery skips a callback no component of the scene has code for; a component that comes later
// with code for it hears it from the next step on.
TEST(ContactHearingTest, AStayHandlerAddedAfterTheStaysBeganHearsTheNextOnes) {
    // Built without `World` on purpose: its objects carry a `ContactLog`, which overrides all six
    // contact callbacks and would leave none for delivery to skip. The static clock must then be
    // reset here.
    Time::Reset();
    Scene scene;
    Physics2D::Of(scene);
    GameObject* boxes[2];
    for (int i = 0; i < 2; ++i) {
        boxes[i] = &scene.CreateGameObject("box" + std::to_string(i));
        boxes[i]->SetLocalPosition({0.5f * static_cast<float>(i), 0});
        boxes[i]->AddComponent<Rigidbody2D>(RigidbodyType2D::MovedByGame);
        boxes[i]->AddComponent<BoxCollider2D>().SetIsTrigger(true);
    }
    auto& enters = boxes[0]->AddComponent<EnterCounter>();
    for (int i = 0; i < 3; ++i) scene.Frame(Time::kFixedDeltaTime);
    // After one Enter and two steps of lasting contact, the Enter bit is still the only one set,
    // because `EnterCounter` is the only listener in the scene.
    EXPECT_EQ(scene.contactCallbacksHeard(), unsigned{Component::kTriggerEnter});
    // The contact is already three steps old, so this component gets no late Enter. It hears a
    // Stay in each of the two remaining frames, including the first one after it was added.
    auto& stays = boxes[0]->AddComponent<EnterAndStayCounter>();
    for (int i = 0; i < 2; ++i) scene.Frame(Time::kFixedDeltaTime);
    EXPECT_EQ(enters.enters, 1);
    EXPECT_EQ(stays.enters, 0);
    EXPECT_EQ(stays.stays, 2);
}

// --- ground ---------------------------------------------------------------------------------

TEST_F(Collider2DTest, FallingFighterCollidesWithTheGroundOnItsOwnObjectAndLeavesItWhenItJumps) {
    Ground();
    GameObject& fighter = Fighter("F", 0, RigidbodyType2D::Dynamic);
    fighter.SetLocalPosition({0, 0.5f});
    Lines fall;
    // A fall of 0.5 takes about 0.32 s, or some 20 frames, so 60 is only a bound against an
    // endless loop. The name filter matches "F " with its space and so leaves out "F.Head" and
    // "F.Body".
    for (int i = 0; i < 60 && fall.empty(); ++i) fall = Received(Frame(), "F");
    EXPECT_EQ(fall, Lines{"F CollisionEnter F>Ground"});
    EXPECT_NEAR(fighter.position().y, 0, 0.05f);
    EXPECT_EQ(Frame(), (Lines{"Ground CollisionStay Ground>F", "F CollisionStay F>Ground"}));

    // Contact may outlast the first step of the jump, so the loop accepts further Stays for up to
    // ten frames and stops at the first different result. That result must be the Exit alone.
    fighter.GetComponent<Rigidbody2D>()->SetVelocity({0, 6});
    Lines jump;
    int frames = 0;
    do jump = Received(Frame(), "F");
    while (jump == Lines{"F CollisionStay F>Ground"} && ++frames < 10);
    EXPECT_EQ(jump, Lines{"F CollisionExit F>Ground"});
    EXPECT_GT(fighter.position().y, 0.05f);
}

// --- switching colliders off ----------------------------------------------------------------

struct SwitchCase {
    const char* name;
    // Called with false and later with true, and must fully undo itself, since the test expects
    // the same Enter lines as for a new contact.
    std::function<void(GameObject& b, bool on)> turn;
    // Lines of the single frame after switching off. They differ by case because an inactive
    // object hears nothing, while disabling a collider or rigidbody leaves all four listeners able
    // to hear the Exit.
    Lines exits;
};

class SwitchOffTest : public Collider2DTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchOffTest, SwitchedOffColliderEndsItsContactsUntilSwitchedOnAgain) {
    Duel();
    GameObject& b = Find("B");
    // Uses up the Enter, so that the next frame proves a lasting contact before it is cut.
    Frame();
    ASSERT_EQ(Received(Frame(), "A.Fist"), Lines{"A.Fist TriggerStay A.Fist>B.Head"});

    GetParam().turn(b, false);
    EXPECT_EQ(Frame(), GetParam().exits);
    EXPECT_EQ(Frame(), Lines{});
    GetParam().turn(b, true);
    EXPECT_EQ(Frame(), Touch("Enter"));
}

// Exits reach every side still active and enabled.
INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchOffTest,
    ::testing::Values(SwitchCase{"ZoneObjectInactive",
                                 [](GameObject& b, bool on) { b.FindChild("B.Head")->SetActive(on); },
                                 {"B TriggerExit B.Head>A.Fist", "A.Fist TriggerExit A.Fist>B.Head",
                                  "A TriggerExit A.Fist>B.Head"}},
                      SwitchCase{"FighterInactive",
                                 [](GameObject& b, bool on) { b.SetActive(on); },
                                 {"A.Fist TriggerExit A.Fist>B.Head", "A TriggerExit A.Fist>B.Head"}},
                      SwitchCase{"ColliderDisabled",
                                 [](GameObject& b, bool on) {
                                     b.FindChild("B.Head")->GetComponent<BoxCollider2D>()->SetEnabled(on);
                                 },
                                 Touch("Exit")},
                      SwitchCase{
                          "RigidbodyDisabled",
                          [](GameObject& b, bool on) { b.GetComponent<Rigidbody2D>()->SetEnabled(on); },
                          Touch("Exit")}),
    [](const auto& param) { return std::string(param.param.name); });

// --- changing the scene inside a callback ---------------------------------------------------

struct ReactionCase {
    const char* name;
    // Runs inside the fist's own Enter callback. Delivery goes B.Head, B, A.Fist, A, so B's side
    // has already been told and only A's line can still be affected in that frame.
    std::function<void(World&, const Contact2D&)> react;
    Lines enterFrame;
    Lines nextFrame;
};

class ReactionTest : public Collider2DTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTest, FistCallbackMayChangeTheSceneSafely) {
    GameObject& fist = Duel();
    fist.GetComponent<ContactLog>()->react = [this](const std::string& what, const Contact2D& c) {
        // The log component also reports Exit through `react`; without this test the reaction
        // would run again in the next frame, when the colliders it uses may be gone.
        if (what == "TriggerEnter") GetParam().react(*this, c);
    };
    EXPECT_EQ(Frame(), GetParam().enterFrame);
    EXPECT_EQ(Frame(), GetParam().nextFrame);
    EXPECT_EQ(Frame(), Lines{});
    // `Log` is the engine's message log, not the contact log. `front()` is evaluated only when the
    // expectation fails, so it is not called on an empty list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ReactionTest,
    ::testing::Values(ReactionCase{"DestroyTheZoneHit",
                                   [](World& w, const Contact2D& c) { w.scene.Destroy(*c.other); },
                                   Touch("Enter"),
                                   // the destroyed collider's component is gone: the exit names no collider
                                   {"A.Fist TriggerExit A.Fist>-", "A TriggerExit A.Fist>-"}},
                      ReactionCase{"DestroyOwnFighter",
                                   [](World& w, const Contact2D& c) {
                                       w.scene.Destroy(c.collider->attachedRigidbody()->gameObject());
                                   },
                                   // "A" is being destroyed: its components are no longer called
                                   {"B.Head TriggerEnter B.Head>A.Fist", "B TriggerEnter B.Head>A.Fist",
                                    "A.Fist TriggerEnter A.Fist>B.Head"},
                                   {"B.Head TriggerExit B.Head>-", "B TriggerExit B.Head>-"}},
                      ReactionCase{
                          "DeactivateOwnObject",
                          [](World&, const Contact2D& c) { c.collider->gameObject().SetActive(false); },
                          Touch("Enter"),
                          {"B.Head TriggerExit B.Head>A.Fist", "B TriggerExit B.Head>A.Fist",
                           "A TriggerExit A.Fist>B.Head"}},
                      ReactionCase{"CloseTheWindow",
                                   [](World& w, const Contact2D& c) {
                                       c.collider->gameObject().SetLayer(w.Layer("Default"));
                                   },
                                   Touch("Enter"), Touch("Exit")}),
    [](const auto& param) { return std::string(param.param.name); });

// --- bad layers, ray casts ------------------------------------------------------------------

TEST_F(Collider2DTest, UnregisteredLayerIsReportedAndTheColliderKeepsASoundOne) {
    GameObject& box = Object("Crate", {0, 0});
    // Only "Default" and the four layers added by `World` exist, so 17 names none. A collider
    // created with such a layer falls back to 0.
    box.SetLayer(17);
    box.AddComponent<BoxCollider2D>();
    EXPECT_TRUE(Log::Contains("object 'Crate' has unregistered layer 17"));
    EXPECT_EQ(box.GetComponent<BoxCollider2D>()->collider()->Layer(), 0);

    box.SetLayer(Layer("Ground"));
    Frame();
    EXPECT_EQ(box.GetComponent<BoxCollider2D>()->collider()->Layer(), Layer("Ground"));
    // Unlike at creation, a bad layer set later does not fall back to 0: the collider keeps the
    // last valid one, here "Ground", and still does after a second step.
    box.SetLayer(-3);
    Frame();
    Frame();
    EXPECT_EQ(box.GetComponent<BoxCollider2D>()->collider()->Layer(), Layer("Ground"));
    EXPECT_TRUE(Log::Contains("object 'Crate' moved to unregistered layer -3"));
}

}  // namespace
