#pragma once

// What the sequencer tests share: a live fight scene of the scene root and the fight screen, and
// fighter templates made of the real entity, skill state, input and behaviour, over level files
// a test writes into `assets`, stepped at 60 frames a second. A test's fixture adds its sequencer
// and whatever it records.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/FightServices.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/input/GetCommandInput.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/SceneFrames.h"
#include "scene/fight/BaseStatsProgress.h"

namespace game::test {

class SequencerFight : public ::testing::Test {
  public:
    /// A quiet log, fresh clocks and no screen, music or ads hooks from an earlier fight; content
    /// read from `assets`; one weapon skin, `skin`; the player's base health.
    void SetUpContent(const char* skin, float playerHealth) {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Time::Reset();
        ModeServices::ins = nullptr;
        engine::Resources::SetRoot(assets.Path());
        skins.weaponDatas.resize(1);
        skins.weaponDatas[0].skinName = skin;
        progress.gameConfig.enemySkins.resize(1);
        progress.gameConfig.basePlayerData.health = playerHealth;
        progress.gameConfig.basePlayerData.damage = 10;
    }

    /// The player's template on the left, and the opponent's on the right: an `Opponent` entity
    /// named `name`, behaving as a short-range opponent.
    template <class Opponent>
    void BuildTemplates(const char* name) {
        templates = std::make_unique<engine::Scene>(engine::Scene::Kind::Templates);
        engine::GameObject& player = templates->CreateGameObject("Player");
        player.SetTag("Player");
        player.SetPosition({-3, 0});
        player.AddComponent<SkillState>().isPlayer = true;
        player.AddComponent<Player>().skins = skins;
        player.AddComponent<GetCommandInput>().isTest = true;
        playerTemplate = &player;
        engine::GameObject& opponent = templates->CreateGameObject(name);
        opponent.SetTag("Enemy");
        opponent.SetPosition({3, 0});
        opponent.AddComponent<SkillState>();
        opponent.AddComponent<Opponent>().weaponData = skins;
        opponent.AddComponent<ShortATAI>();
        opponentTemplate = &opponent;
    }

    /// The live scene bound to the bus: what `first` makes (progress the fight reads), then the
    /// scene root and the fight screen.
    void BuildScene(const std::function<void(engine::Scene&)>& first = {}) {
        scene = std::make_unique<engine::Scene>();
        binding = std::make_unique<EventDispatcher::SceneBinding>(*scene);
        if (first) first(*scene);
        root = &scene->CreateGameObject("GameController").AddComponent<GameController>();
        screen = &scene->CreateGameObject("OnPlay").AddComponent<OnPlayManager>();
    }

    /// The fight services' player bar and progress, then one frame so everything starts and
    /// registers on the bus; the routines running then are the scene's at rest.
    void StartScene() {
        FightServices& services = FightServices::ins;
        services.SetDefaultHealthBar = [] { OnPlayManager::ins->SetDefaultHealthBar(); };
        services.progress = &progress;
        Frames(1);
        routinesAtRest = scene->scheduler().RoutineCount();
    }

    void TearDown() override {
        FightServices::ins = {};
        binding.reset();
        scene.reset();
        templates.reset();
        engine::Resources::SetRoot("");
        engine::Time::Reset();
        engine::Log::SetEcho(true);
    }

    void Frames(int count) { test::Frames(*scene, count); }
    bool RunUntil(const std::function<bool()>& done, float seconds = 5) {
        return test::RunUntil(*scene, done, seconds);
    }
    void Post(EventID id) { EventDispatcher::Instance().PostEvent(id); }
    Player& player() const { return *root->playerCache->GetComponent<Player>(); }

    engine::testing::TempFolder assets;
    WeaponData skins;
    BaseStatsProgress progress;
    std::unique_ptr<engine::Scene> templates;
    const engine::GameObject* playerTemplate = nullptr;
    const engine::GameObject* opponentTemplate = nullptr;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<EventDispatcher::SceneBinding> binding;
    GameController* root = nullptr;
    OnPlayManager* screen = nullptr;
    size_t routinesAtRest = 0;
};

}  // namespace game::test
