// Cost of one fixed physics step with contact delivery for a fight: two fighters on the ground,
// each with hit zones, weapons and strike triggers overlapping the other's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

/// Counts deliveries so the work cannot be optimised away.
struct CountingListener : ContactListener {
    // One listener is set on every collider, floor included, so this sums callbacks of all six
    // kinds and not distinct contacts.
    long count = 0;
    void OnTriggerEnter(Collider&, Collider&) override { ++count; }
    void OnTriggerStay(Collider&, Collider&) override { ++count; }
    void OnTriggerExit(Collider&, Collider&) override { ++count; }
    void OnCollisionEnter(Collider&, Collider&) override { ++count; }
    void OnCollisionStay(Collider&, Collider&) override { ++count; }
    void OnCollisionExit(Collider&, Collider&) override { ++count; }
};

/// A trigger part of a fighter, relative to its origin, facing right.
struct Part {
    const char* tag;
    Vector2 size;
    Vector2 offset;
    bool strike;  // on "Attacker" while a window is open
};

// Ten triggers a fighter, four of them striking. The mix puts colliders on both the "Attacker"
// layer and the fighter's own side layer.
constexpr Part kParts[] = {
    {"Head", {0.5f, 0.5f}, {0, 1.7f}, false},       {"Body", {0.6f, 0.9f}, {0, 1.0f}, false},
    {"Hand", {0.25f, 0.25f}, {0.5f, 1.2f}, true},   {"Hand", {0.25f, 0.25f}, {0.4f, 1.1f}, true},
    {"Leg", {0.3f, 0.7f}, {0.2f, 0.35f}, true},     {"Leg", {0.3f, 0.7f}, {-0.2f, 0.35f}, false},
    {"Weapon", {0.9f, 0.15f}, {0.9f, 1.2f}, true},  {"Weapon", {0.9f, 0.15f}, {0.8f, 1.1f}, false},
    {"Hand", {0.25f, 0.25f}, {-0.3f, 1.1f}, false}, {"Leg", {0.25f, 0.25f}, {0.5f, 0.2f}, false},
};

/// How the fighters' parts are attached: fixed on the fighter's body, each on its own follower
/// body, or on the fighter's body following a bone.
enum class Attachment { Fixed, FollowerBodies, FollowingColliders };

// The bone callbacks built in the constructor keep `this`, so a Fight must stay at one address
// while its world is stepped.
struct Fight {
    PhysicsWorld world;
    CountingListener listener;
    std::vector<Body*> fighters;
    float time = 0;

    explicit Fight(Attachment attachment) {
        int attacker = world.AddLayer("Attacker");
        int ground = world.AddLayer("Ground");
        int sides[2] = {world.AddLayer("Player"), world.AddLayer("Enemy")};
        // Strikes ignore each other and the floor, and colliders on the same side layer ignore
        // each other. Pairs of a strike with a side, and of one side with the other, are left as
        // they were.
        world.SetLayerCollision(attacker, attacker, false);
        world.SetLayerCollision(attacker, ground, false);
        for (int side : sides) world.SetLayerCollision(side, side, false);

        Body* floor = world.CreateBody({});
        ColliderDef floorDef = ColliderDef::Box({40, 1}, {0, -0.5f});
        floorDef.tag = "Ground";
        floorDef.layer = ground;
        floor->CreateCollider(floorDef)->SetListener(&listener);

        for (int side = 0; side < 2; ++side) {
            float facing = side == 0 ? 1.0f : -1.0f;
            BodyDef def;
            def.type = BodyType::Dynamic;
            def.fixedRotation = true;
            // The fighters stand at x = -0.6 and 0.6, slightly above the floor. The first one's
            // striking weapon is centred at -0.6 + 0.9 = 0.3 and is 0.9 wide, so it reaches x =
            // 0.75, well into the other's body zone.
            def.position = {-0.6f * facing, 0.02f};
            def.group = side + 1;
            Body* fighter = world.CreateBody(def);
            ColliderDef solid = ColliderDef::Box({0.6f, 2}, {0, 1});
            solid.layer = sides[side];
            fighter->CreateCollider(solid)->SetListener(&listener);
            fighters.push_back(fighter);
            for (const Part& part : kParts) {
                // Parts are described facing right, so only x is mirrored for the second fighter.
                ColliderDef trigger = ColliderDef::Box(part.size, {part.offset.x * facing, part.offset.y});
                trigger.isTrigger = true;
                trigger.tag = part.tag;
                trigger.layer = part.strike ? attacker : sides[side];
                Body* owner = fighter;
                Vector2 offset = trigger.offset;
                // Gives the part's world pose at the current `time`: the fighter's position plus
                // the part's offset, swaying by up to 0.05 in x and turning by up to 0.3. Adding
                // the offset unrotated is enough because the fighter has fixed rotation. `offset`
                // is a copy taken before the branch below clears trigger.offset.
                auto bone = [this, fighter, offset] {
                    Vector2 origin = fighter->Position();
                    return Pose{{origin.x + offset.x + 0.05f * std::sin(time * 7), origin.y + offset.y},
                                0.3f * std::sin(time * 5)};
                };
                if (attachment == Attachment::FollowerBodies) {
                    // The follower body's pose already includes the offset; leaving it on the
                    // collider as well would apply it twice.
                    trigger.offset = {};
                    BodyDef boneBody = BodyDef::Follower(bone);
                    // A follower is a separate body, so it is given its fighter's group
                    // explicitly.
                    boneBody.group = def.group;
                    owner = world.CreateBody(boneBody);
                } else if (attachment == Attachment::FollowingColliders) {
                    // Here the collider stays on the fighter's own body and only its pose comes
                    // from the callback. With Attachment::Fixed neither branch runs and `bone`
                    // goes unused.
                    trigger.follow = bone;
                }
                owner->CreateCollider(trigger)->SetListener(&listener);
            }
        }
        for (int i = 0; i < 30; ++i) StepOnce();  // settle on the ground
    }

    void StepOnce() {
        // Time moves before the step, so bone callbacks called during the step see the new time.
        time += PhysicsWorld::kFixedStep;
        world.Step();
    }
};

void Run(benchmark::State& state, Attachment attachment) {
    Fight fight(attachment);
    // Deliveries from the 30 settling steps in the constructor are subtracted, so the average
    // covers measured steps only.
    long before = fight.listener.count;
    for (auto _ : state) fight.StepOnce();
    state.counters["contacts/step"] =
        static_cast<double>(fight.listener.count - before) / static_cast<double>(state.iterations());
}

// The three benchmarks run the same fight and differ only in how the parts are attached, so their
// times can be compared directly.
void BM_PhysicsStep(benchmark::State& state) {
    Run(state, Attachment::Fixed);
}
void BM_PhysicsStepFollowerBodies(benchmark::State& state) {
    Run(state, Attachment::FollowerBodies);
}
void BM_PhysicsStepFollowingColliders(benchmark::State& state) {
    Run(state, Attachment::FollowingColliders);
}

}  // namespace

BENCHMARK(BM_PhysicsStep);
BENCHMARK(BM_PhysicsStepFollowerBodies);
BENCHMARK(BM_PhysicsStepFollowingColliders);
