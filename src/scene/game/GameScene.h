#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/ItemData.h"
#include "game/quests/QuestContent.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fighters/GameManagerProgress.h"
#include "scene/screens/ScreenContext.h"

namespace game {

class GameManager;
class InputSource;

/// The one game scene, whole: the shipped tuning and item catalogue, the progress store's
/// `GameManager`, and the fight with its modes, in one live scene stepped at fixed 1/60 s frames.
/// The desktop program and the headless simulator both drive this.
class GameScene {
  public:
    /// Loads and checks the shipped content and builds the scene; null, with every content error
    /// in `errors`, when the content is broken. `input` is what the player's command input polls;
    /// it must outlive the scene.
    static std::unique_ptr<GameScene> Create(const InputSource& input, std::vector<std::string>& errors);

    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
    ~GameScene();

    /// Starts a campaign match at level `index` (0-based), clamped to the existing levels.
    void StartCampaign(int index);
    /// The level a player plays next: the one after the highest passed, or the last.
    int NextCampaignLevel();
    /// Starts a survival run (from the opponent the best run reached, less a few).
    void StartSurvival();
    /// Starts a fight against boss `index` (0-based, clamped to the bosses) at full health.
    void StartBoss(int index);

    /// One frame of `seconds` of real time (the logic step is 1/60 s).
    void Frame(float seconds = 1.0f / 60.0f);
    /// Matches ended (`OnEndGame`) since the scene was built.
    int endedMatches() const { return endedMatches_; }

    engine::Scene& live() { return live_; }
    FightScene& fight() { return fight_; }
    /// The menu screens: their canvas, the `UIManager` and what their builders were handed.
    const ScreenContext& screens() const { return screens_; }
    GameManager& progress() { return *manager_; }
    const TuningDatabase& tuning() const { return tuning_; }

  private:
    GameScene() = default;
    void OnEndGame() { ++endedMatches_; }

    TuningDatabase tuning_;
    ItemData items_;
    QuestContent quests_;
    // Declared in this order so the binding goes before the scenes it names.
    engine::Scene templates_{engine::Scene::Kind::Templates};
    engine::Scene live_;
    EventDispatcher::SceneBinding binding_{live_};
    GameManager* manager_ = nullptr;
    std::unique_ptr<GameManagerProgress> playerProgress_;
    FightScene fight_;
    ScreenContext screens_;
    int endedMatches_ = 0;
};

}  // namespace game
