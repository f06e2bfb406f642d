/*
 * Times a whole scene frame over 200 objects carrying 600 small components that read and write
 * their object's position.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

// A light component of the kind a fighter carries: a little arithmetic per Update and LateUpdate.
struct Mover : engine::ComponentOf<Mover> {
    float speed = 1;
    void Update() override {
        auto p = gameObject().localPosition();
        gameObject().SetLocalPosition({p.x + speed * engine::Time::deltaTime(), p.y});
    }
    // Flipping the sign makes steps cancel: x gains 1/60, then loses it, so positions stay bounded
    // however long the run.
    void LateUpdate() override { speed = -speed; }
};

void BM_SceneFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& object = scene.CreateGameObject("object");
        for (int c = 0; c < 3; ++c) object.AddComponent<Mover>();
    }
    // One untimed frame keeps any first-frame work out of the figure.
    scene.Frame(1 / 60.f);
    for (auto _ : state) scene.Frame(1 / 60.f);
    state.SetLabel("200 objects x 3 components, Update + LateUpdate");
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
