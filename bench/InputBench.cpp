// Input to trigger: frames from the first press of a move to the frame its state-machine trigger
// fires, for the player's shipped command table, with quick input off (every buffer waits out its
// 0.4 s) and on (a combo that no longer combo can extend plays at once). A measurement, reported
// as the counters "frames" and "ms" (at 60 frames a second); the time per iteration is only the
// cost of stepping the command input.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/core/TuningDatabase.h"
#include "game/input/GetCommandInput.h"
#include "game/input/InputSettings.h"
#include "game/input/PlayerController.h"
#include "game/input/ScriptedInput.h"

namespace {

using game::ScriptedInput;

/// A state machine that only takes every trigger the command tables name.
std::shared_ptr<const engine::StateMachineAsset> TriggersOnly() {
    std::string params;
    for (std::string_view p : game::Parameters::ALL)
        params += std::string(params.empty() ? "" : ",") + "{\"name\":\"" + std::string(p) +
                  "\",\"type\":\"trigger\"}";
    return engine::StateMachineAsset::Load("{\"parameters\":[" + params +
                                               "],\"defaultState\":\"idle\",\"states\":[{\"name\":\"idle\","
                                               "\"animation\":\"x\"}],\"transitions\":[]}",
                                           "bench");
}

/// What the player does, frame by frame from the first press.
struct Move {
    const char* name;
    std::vector<std::function<void(ScriptedInput&)>> frames;
};

const Move kMoves[] = {
    {"Kick", {[](ScriptedInput& i) { i.PressKey("k"); }}},
    {"Punch", {[](ScriptedInput& i) { i.PressKey("j"); }}},
    {"ForwardKick",
     {[](ScriptedInput& i) { i.PressKey("d"); },
      {},
      {},
      {},
      {},
      {},
      {},
      [](ScriptedInput& i) { i.PressKey("k"); }}},
    {"StickBlock",
     {[](ScriptedInput& i) { i.SetStick(0, -1); }, {}, {}, {}, [](ScriptedInput& i) { i.SetStick(0, 0); }}},
};

/// The player's fighter with the shipped command table, its moves ending at once.
struct Rig {
    engine::Scene scene;
    game::EventDispatcher::SceneBinding binding{scene};
    ScriptedInput input;
    engine::GameObject& object = scene.CreateGameObject("Player");
    game::SkillState& state = object.AddComponent<game::SkillState>();
    engine::Animator& animator = object.AddComponent<engine::Animator>(TriggersOnly());
    game::PlayerController& controller = object.AddComponent<game::PlayerController>();
    game::GetCommandInput& commands = object.AddComponent<game::GetCommandInput>();

    explicit Rig(const game::ComboData& table) {
        controller.comboData = &table;
        commands.isTest = true;
        commands.source = &input;
        for (int i = 0; i < 3; ++i) Step();
    }
    ~Rig() { game::EventDispatcher::DestroyInstance(); }

    /// One frame; true when a trigger fired in it.
    bool Step() {
        scene.Frame(1.0f / 60.0f);
        input.NextFrame();
        bool fired = false;
        for (std::string_view p : game::Parameters::ALL)
            if (animator.IsTriggerSet(p)) {
                animator.ResetTrigger(p);
                fired = true;
            }
        state.isUsingSkill = false;
        return fired;
    }
    /// Frames from the move's first press to its trigger (-1 when none fires within two seconds).
    int FramesToTrigger(const Move& move) {
        for (int frame = 0; frame < 120; ++frame) {
            if (frame < static_cast<int>(move.frames.size()) && move.frames[frame]) move.frames[frame](input);
            if (Step()) return frame;
        }
        return -1;
    }
};

void BM_InputToTrigger(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Time::Reset();
    static const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    const Move& move = kMoves[state.range(0)];
    const bool quick = state.range(1) != 0;
    game::InputSettings::Current().quickInput = quick;
    state.SetLabel(std::string(move.name) + (quick ? " quick" : " buffered"));
    Rig rig(tuning.database.playerCombos);
    int frames = 0;
    for (auto _ : state) {
        frames = rig.FramesToTrigger(move);
        for (int i = 0; i < 30; ++i) rig.Step();  // quiet between moves
        benchmark::DoNotOptimize(frames);
    }
    game::InputSettings::Current() = {};
    state.counters["frames"] = frames;
    state.counters["ms"] = frames * 1000.0 / 60.0;
}

BENCHMARK(BM_InputToTrigger)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"move", "quick"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
