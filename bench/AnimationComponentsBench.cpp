// Animation stage speed: one scene frame whose animation stage runs two fighters' state machines,
// skeletons (with an event listener) and bone followers.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/SkeletonJson.h"
#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/Animator.h"
#include "engine/animation/components/BoneFollower.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/JsonSerializer.h"

namespace {

using engine::json::Json;

// BM_FighterAnimationFrame puts follower i on bone 2 * i, so kFollowers must not exceed kBones /
// 2: with 10 followers and 20 bones the last one rides b18.
constexpr int kBones = 20;
constexpr int kFollowers = 10;

// A root with two chains of ten bones (torso and arm, leg), each keyed five times in a 1 s loop with an
// event, and a box on every bone.
std::shared_ptr<const engine::SkeletonData> Fighter() {
    Json doc = {{"bones", Json::array()}, {"slots", Json::array()}, {"skins", Json::array()}};
    Json attachments = Json::array();
    Json timelines = Json::array();
    for (int i = 0; i < kBones; ++i) {
        const std::string name = "b" + std::to_string(i);
        Json bone = {{"name", name}, {"x", 0.25}, {"rotation", 7 * (i % 4)}, {"length", 0.25}};
        // b0 is the root and gets no parent. b1 to b9 each hang from the bone before, b10 goes
        // back to b0 to start the second chain, and b11 to b19 continue it. A parent is therefore
        // always listed before its children.
        if (i > 0) bone["parent"] = i == kBones / 2 ? "b0" : "b" + std::to_string(i - 1);
        doc["bones"].push_back(bone);
        // Bone, slot and attachment share one name, so the slot's attachment matches the entry put
        // in the default skin below.
        doc["slots"].push_back({{"name", name}, {"bone", name}, {"attachment", name}});
        attachments.push_back({{"slot", name},
                               {"name", name},
                               {"polygon", {0, -0.05, 0.25, -0.05, 0.25, 0.05, 0, 0.05}},
                               {"fill", "#808080"}});
        Json keys = Json::array();
        // The sign alternates and the first and last keys agree, so the loop wraps without a jump:
        // bone 3 gets 7, -7, 7, -7, 7 at 0, 0.25, 0.5, 0.75 and 1 s.
        for (int k = 0; k < 5; ++k) keys.push_back({0.25 * k, (k % 2 == 0 ? 1 : -1) * (4 + i)});
        timelines.push_back({{"bone", name}, {"rotate", keys}});
    }
    doc["skins"].push_back({{"name", "default"}, {"attachments", attachments}});
    // The name must equal the "animation" of the idle state in kMachine, which is how the state
    // machine refers to this clip.
    doc["animations"] = Json::array({{{"name", "blade_idle"},
                                      {"duration", 1},
                                      {"bones", timelines},
                                      {"events", Json::array({{{"name", "move"}, {"time", 0.5}}})}}});
    return engine::SkeletonJson::Load(doc.dump(), "bench-fighter");
}

// The benchmark sets no trigger, so both fighters stay in the looping default state.
const char* kMachine = R"({
  "parameters": [ { "name": "IsIdle", "type": "trigger" } ],
  "defaultState": "idle",
  "states": [ { "name": "idle", "animation": "blade_idle", "loop": true } ],
  "transitions": [ { "from": "*", "to": "idle", "trigger": "IsIdle" } ]
})";

void BM_FighterAnimationFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto data = Fighter();
    auto machine = engine::StateMachineAsset::Load(kMachine, "bench-machine");
    if (data == nullptr || machine == nullptr) {
        state.SkipWithError("bench content failed to load");
        return;
    }
    engine::Scene scene;
    engine::GameObject* lastZone = nullptr;
    int events = 0;
    const float sides[] = {-1, 1};
    for (float side : sides) {
        engine::GameObject& fighter = scene.CreateGameObject(side < 0 ? "player" : "enemy");
        fighter.SetLocalPosition({2 * side, 0});
        // The left fighter (side -1) stands at x = -2 with scale 1; the right one stands at x = 2
        // mirrored by scale -1, so their bone chains extend towards each other.
        fighter.SetLocalScale({-side, 1});
        fighter.AddComponent<engine::Animator>(machine);
        fighter.AddComponent<engine::SkeletonAnimation>(data);
        engine::AnimationStateListener listener;
        // The counter is captured by reference and shared by both fighters, so it has to outlive
        // the last frame.
        listener.onEvent = [&events](engine::TrackEntry&, const engine::EventKey&) { ++events; };
        fighter.GetComponent<engine::SkeletonAnimation>()->AddListener(std::move(listener));
        for (int i = 0; i < kFollowers; ++i) {
            lastZone = &scene.CreateGameObject("zone" + std::to_string(i), &fighter);
            // Taking every second bone puts five followers on b0 to b8 and five on b10 to b18, so
            // both chains are read.
            lastZone->AddComponent<engine::BoneFollower>("b" + std::to_string(2 * i));
        }
    }
    for (auto _ : state) {
        scene.Frame(1.f / 60);
        benchmark::DoNotOptimize(lastZone->position());
    }
    // A total over the run and not a rate: it grows with the iteration count.
    state.counters["events"] = events;
}
BENCHMARK(BM_FighterAnimationFrame);

}  // namespace
