// Skeletal animation speed: posing one fighter-sized skeleton, and reading the shipped skeletons.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"

namespace {

using engine::json::Json;

// A 20-bone humanoid: root, hip, a spine of three, neck, head, two arms of four (shoulder, upper,
// fore, hand) and two legs of three (thigh, shin, foot); its 1 s animation keys every bone's
// rotation five times and the hip's translation and scale.
std::shared_ptr<const engine::SkeletonData> Humanoid() {
    const struct {
        const char* name;
        const char* parent;
    } bones[] = {{"root", ""},
                 {"hip", "root"},
                 {"spine1", "hip"},
                 {"spine2", "spine1"},
                 {"chest", "spine2"},
                 {"neck", "chest"},
                 {"head", "neck"},
                 {"shoulder_l", "chest"},
                 {"upper_arm_l", "shoulder_l"},
                 {"fore_arm_l", "upper_arm_l"},
                 {"hand_l", "fore_arm_l"},
                 {"shoulder_r", "chest"},
                 {"upper_arm_r", "shoulder_r"},
                 {"fore_arm_r", "upper_arm_r"},
                 {"hand_r", "fore_arm_r"},
                 {"thigh_l", "hip"},
                 {"shin_l", "thigh_l"},
                 {"foot_l", "shin_l"},
                 {"thigh_r", "hip"},
                 {"shin_r", "thigh_r"}};
    Json doc = {{"bones", Json::array()}, {"slots", Json::array()}, {"animations", Json::array()}};
    Json timelines = Json::array();
    int i = 0;
    for (const auto& bone : bones) {
        Json b = {{"name", bone.name}, {"x", 0.3}, {"rotation", 10 * (i % 5)}, {"length", 0.3}};
        if (*bone.parent != '\0') b["parent"] = bone.parent;
        doc["bones"].push_back(b);
        Json keys = Json::array();
        for (int k = 0; k < 5; ++k) keys.push_back({0.25 * k, (k % 2 == 0 ? 1 : -1) * (5 + i)});
        timelines.push_back({{"bone", bone.name}, {"rotate", keys}});
        ++i;
    }
    timelines[1]["translate"] = {{0, 0, 0}, {0.5, 0.2, 0.1, "ease"}, {1, 0, 0}};
    timelines[1]["scale"] = {{0, 1, 1}, {0.5, 1.1, 0.9}, {1, 1, 1}};
    doc["animations"].push_back({{"name", "idle"}, {"duration", 1}, {"bones", timelines}});
    return engine::SkeletonJson::Load(doc.dump(), "bench-humanoid");
}

// Samples the animation at a moving time and computes every bone's world transform.
void BM_SkeletonPose(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto data = Humanoid();
    if (data == nullptr || data->bones.size() != 20) {
        state.SkipWithError("humanoid failed to load");
        return;
    }
    engine::Skeleton skeleton(data);
    skeleton.SetPosition(2, 0);
    skeleton.SetFlipX(true);
    const engine::Animation& animation = data->animations.front();
    float time = 0;
    for (auto _ : state) {
        time += 1.f / 60;
        if (time > animation.duration) time -= animation.duration;
        skeleton.SetBonesToSetupPose();
        skeleton.ApplyAnimation(animation, time);
        skeleton.UpdateWorldTransform();
        benchmark::DoNotOptimize(skeleton.World().back());
    }
}
BENCHMARK(BM_SkeletonPose);

/// Cold load of every shipped fighter skeleton (the player and twenty opponents) through the
/// skeleton cache, with the animation files they share; nothing is kept between iterations.
void BM_LoadShippedSkeletonsCold(benchmark::State& state) {
    std::vector<std::string> paths = {"Skeletons/player"};
    for (int i = 0; i < 20; ++i) paths.push_back("Skeletons/enemy" + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        engine::SkeletonDataCache::Clear();
        state.ResumeTiming();
        for (const std::string& path : paths) {
            const auto data = engine::SkeletonDataCache::Get(path);
            if (data == nullptr) {
                state.SkipWithError("a shipped skeleton did not load");
                return;
            }
            benchmark::DoNotOptimize(data.get());
        }
    }
    state.SetLabel("21 skeletons");
}
BENCHMARK(BM_LoadShippedSkeletonsCold)->Unit(benchmark::kMillisecond);

}  // namespace
