#pragma once

// A whole fight for tests and benchmarks: the shipped tuning and content, a player whose base
// stats the test chooses, the fight built by `BuildFightScene`, scripted player input, and a
// recorder of the match's events. Stepped at fixed 1/60 s frames.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/FightServices.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TuningDatabase.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/CampaignController.h"
#include "scene/fight/BaseStatsProgress.h"
#include "scene/fight/FightSceneBuilder.h"

namespace game::test {

inline const TuningDatabase& ShippedTuning() {
    static const TuningLoadResult loaded = LoadTuningDatabase();
    return loaded.database;
}

struct FightWorld {
    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Scene live;
    EventDispatcher::SceneBinding binding{live};
    BaseStatsProgress progress;
    ScriptedInput input;
    FightScene fight;
    std::vector<EventID> events;  ///< every match event, in order
    int endGames = 0;
    long frames = 0;

    /// The player's base `health` and `damage`.
    FightWorld(float health, float damage, uint64_t seed = 1) {
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        engine::Random::Shared().Reseed(seed);
        progress.gameConfig = ShippedTuning().gameConfig;
        progress.gameConfig.basePlayerData.health = health;
        progress.gameConfig.basePlayerData.damage = damage;
        progress.gameConfig.basePlayerData.critRate = 0;
        FightSceneDef def;
        def.tuning = &ShippedTuning();
        def.progress = &progress;
        def.input = &input;
        BuildFightScene(live, templates, def, fight);
        auto& bus = EventDispatcher::Instance();
        bus.RegisterListener(EventID::OnPlayCampaignGame, Callback(this, &FightWorld::OnPlay));
        bus.RegisterListener(EventID::OnWaitTFightCampaign, Callback(this, &FightWorld::OnWait));
        bus.RegisterListener(EventID::OnCampaignModeWin, Callback(this, &FightWorld::OnWin));
        bus.RegisterListener(EventID::OnCampaignModeLose, Callback(this, &FightWorld::OnLose));
        bus.RegisterListener(EventID::OnEndGame, Callback(this, &FightWorld::OnEnd));
    }
    void OnPlay() { events.push_back(EventID::OnPlayCampaignGame); }
    void OnWait() { events.push_back(EventID::OnWaitTFightCampaign); }
    void OnWin() { events.push_back(EventID::OnCampaignModeWin); }
    void OnLose() { events.push_back(EventID::OnCampaignModeLose); }
    void OnEnd() {
        events.push_back(EventID::OnEndGame);
        ++endGames;
    }
    ~FightWorld() {
        EventDispatcher::DestroyInstance();
        FightServices::ins = {};
        ModeServices::ins = nullptr;
        engine::Time::Reset();
    }

    /// One 1/60 s frame; `script` acts on the input first.
    void Step(const std::function<void(ScriptedInput&, long frame)>& script = {}) {
        if (script) script(input, frames);
        live.Frame(1.0f / 60.0f);
        input.NextFrame();
        ++frames;
    }
    /// Frames until `OnEndGame` (or `limit` frames).
    void RunMatch(const std::function<void(ScriptedInput&, long frame)>& script, long limit) {
        for (long i = 0; i < limit && endGames == 0; ++i) Step(script);
    }
};

}  // namespace game::test
