// Cost of one scene frame holding one physics step for a fight built from scene components: two
// fighters (a body, a solid box and ten trigger parts on child objects that move like bones each
// frame) on the ground, strike parts overlapping the other fighter's zones.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

using namespace engine;

/// Counts the contacts its object receives, so delivery cannot be optimised away.
struct ContactCounter : ComponentOf<ContactCounter> {
    long* count = nullptr;
    void OnTriggerEnter2D(const Contact2D&) override { ++*count; }
    void OnTriggerStay2D(const Contact2D&) override { ++*count; }
    void OnTriggerExit2D(const Contact2D&) override { ++*count; }
    void OnCollisionEnter2D(const Contact2D&) override { ++*count; }
    void OnCollisionStay2D(const Contact2D&) override { ++*count; }
    void OnCollisionExit2D(const Contact2D&) override { ++*count; }
};

/// A trigger part of a fighter on a child object, relative to its origin, facing right.
struct Part {
    const char* tag;
    Vector2 size;
    Vector2 offset;
    bool strike;  // on "Attacker" (a window is open), else on "Victim"
};

constexpr Part kParts[] = {
    {"Head", {0.5f, 0.5f}, {0, 1.7f}, false},       {"Body", {0.6f, 0.9f}, {0, 1.0f}, false},
    {"Hand", {0.25f, 0.25f}, {0.5f, 1.2f}, true},   {"Hand", {0.25f, 0.25f}, {0.4f, 1.1f}, true},
    {"Leg", {0.3f, 0.7f}, {0.2f, 0.35f}, true},     {"Leg", {0.3f, 0.7f}, {-0.2f, 0.35f}, false},
    {"Weapon", {0.9f, 0.15f}, {0.9f, 1.2f}, true},  {"Weapon", {0.9f, 0.15f}, {0.8f, 1.1f}, false},
    {"Hand", {0.25f, 0.25f}, {-0.3f, 1.1f}, false}, {"Leg", {0.25f, 0.25f}, {0.5f, 0.2f}, false},
};

void BM_FighterPhysicsFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    Physics2D& physics = Physics2D::Of(scene);
    const int attacker = physics.AddLayer("Attacker");
    const int victim = physics.AddLayer("Victim");
    const int ground = physics.AddLayer("Ground");
    const int fighterLayer = physics.AddLayer("Fighter");
    physics.SetLayerCollision(attacker, attacker, false);
    for (int other : {0, ground, fighterLayer}) physics.SetLayerCollision(victim, other, false);
    for (int other : {0, attacker, victim}) physics.SetLayerCollision(fighterLayer, other, false);

    long contacts = 0;
    GameObject& floor = scene.CreateGameObject("Ground");
    floor.SetTag("Ground");
    floor.SetLayer(ground);
    floor.SetLocalPosition({0, -0.5f});
    floor.AddComponent<BoxCollider2D>(Vector2{40, 1});

    std::vector<GameObject*> bones;
    for (int side = 0; side < 2; ++side) {
        const float facing = side == 0 ? 1.0f : -1.0f;
        GameObject& fighter = scene.CreateGameObject(side == 0 ? "Player" : "Enemy");
        fighter.SetLayer(fighterLayer);
        fighter.SetLocalPosition({-0.6f * facing, 0.02f});
        fighter.SetLocalScale({facing, 1});
        fighter.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
        fighter.AddComponent<BoxCollider2D>(Vector2{0.6f, 2}, Vector2{0, 1});
        fighter.AddComponent<ContactCounter>().count = &contacts;
        for (const Part& part : kParts) {
            GameObject& bone = scene.CreateGameObject(part.tag, &fighter);
            bone.SetTag(part.tag);
            bone.SetLayer(part.strike ? attacker : victim);
            bone.SetLocalPosition(part.offset);
            bone.AddComponent<BoxCollider2D>(part.size).SetIsTrigger(true);
            bones.push_back(&bone);
        }
    }
    for (int i = 0; i < 30; ++i) scene.Frame(Time::kFixedDeltaTime);  // settle on the ground

    const long before = contacts;
    float time = 0;
    for (auto _ : state) {
        time += Time::kFixedDeltaTime;
        for (std::size_t i = 0; i < bones.size(); ++i) {  // the skeleton's bones sway
            const Part& part = kParts[i % std::size(kParts)];
            bones[i]->SetLocalPosition({part.offset.x + 0.05f * std::sin(time * 7), part.offset.y});
            bones[i]->SetLocalRotation(17 * std::sin(time * 5));
        }
        scene.Frame(Time::kFixedDeltaTime);
    }
    state.counters["contacts/frame"] =
        static_cast<double>(contacts - before) / static_cast<double>(state.iterations());
    state.SetLabel("2 fighters x (body + 10 child triggers) on the ground, 1 step");
}
BENCHMARK(BM_FighterPhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
