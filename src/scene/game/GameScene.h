#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/PurchaseService.h"
#include "game/equipment/ShopOffers.h"
#include "game/modes/ModeServices.h"
#include "game/quests/QuestContent.h"
#include "game/replay/PinnedProgress.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayDriver.h"
#include "game/replay/ReplaySettings.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fighters/GameManagerProgress.h"
#include "scene/screens/ScreenContext.h"

namespace game {

class GameManager;
class InputSource;

/// The one game scene, whole: the shipped tuning, item catalogue and shop offers, the progress store's
/// `GameManager`, and the fight with its modes, in one live scene stepped at fixed 1/60 s frames.
/// The desktop program and the headless simulator both drive this.
class GameScene {
  public:
    /// Loads and checks the shipped content and builds the scene; null, with every content error
    /// in `errors`, when the content is broken. `input` is the player's devices, read once per
    /// logic step (through the replay driver, which the fight polls); it must outlive the scene.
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
    /// Starts a fight against boss `index` (0-based, clamped to the bosses) with `startHealth`
    /// of its health (a fraction in (0, 1]; below 1 a lost fight is continued).
    void StartBoss(int index, float startHealth = 1);
    /// Starts a training fight against the opponent of campaign level `level` (0-based, clamped)
    /// acting as `behaviour`.
    void StartTraining(int level, DummyBehaviour behaviour);
    /// Starts the fight `request` asks for, by the calls above.
    void Start(const FightRequest& request);

    /// One frame of `seconds` of real time (the logic step is 1/60 s). Its input stage first runs
    /// the device sampler, then takes the step's input (live, recorded or replayed); after the
    /// frame the state hash is recorded or checked while a fight is recorded or replayed.
    void Frame(float seconds = 1.0f / 60.0f);

    // --- Replays. Fights start between frames (the Start calls above), so a fight is its start
    // and the input of each frame from then on. ---
    /// Runs first in every frame's input stage (the front-end samples its devices there).
    void SetDeviceSampler(std::function<void()> sampler) { sampler_ = std::move(sampler); }
    /// Records every fight started from now on; `FinishRecording` hands each one over.
    void SetRecordFights(bool record) { recordFights_ = record; }
    /// Ends the recording of the fight under way with the rounds it stands at: its replay, or
    /// nothing when none was recorded.
    std::optional<Replay> FinishRecording();
    /// Starts the fight of `replay` from its recorded start (random source, clocks, opponent and
    /// the player's set-up, pinned until the next fight) and plays its input step by step,
    /// checking the hash after each. The content version must have been checked (`LoadReplay`).
    void StartReplay(const Replay& replay);
    /// The replay driver: playback progress and the first step whose hash differed.
    const ReplayDriver& replay() const { return *replay_; }
    const ReplaySettings& replaySettings() const { return replaySettings_; }
    /// Rounds the player won and lost since the last fight started.
    ReplayResult rounds() const { return rounds_; }
    /// The fight's state hash after the last frame (`game::StateHash`).
    std::uint64_t StateHash() const;
    /// Matches ended (`OnEndGame`) since the scene was built.
    int endedMatches() const { return endedMatches_; }

    engine::Scene& live() { return live_; }
    const engine::Scene& live() const { return live_; }
    FightScene& fight() { return fight_; }
    /// The menu screens: their canvas, the `UIManager` and what their builders were handed.
    const ScreenContext& screens() const { return screens_; }
    GameManager& progress() { return *manager_; }
    const TuningDatabase& tuning() const { return tuning_; }

  private:
    GameScene() = default;
    void OnEndGame() { ++endedMatches_; }
    void OnRoundWon() { ++rounds_.playerRounds; }
    void OnRoundLost() { ++rounds_.opponentRounds; }
    void TakeStepInput();
    void ForgetTouchPresses();
    /// Before a fight starts: a new count of rounds and, when recording, the start recorded.
    void BeginFight(const FightRequest& fight);
    void StartMode(const FightRequest& fight);

    TuningDatabase tuning_;
    ItemData items_;
    ShopOffers offers_;
    DesktopPurchaseService purchases_;
    ReplaySettings replaySettings_;
    std::unique_ptr<ReplayDriver> replay_;
    QuestContent quests_;
    // Declared in this order so the binding goes before the scenes it names.
    engine::Scene templates_{engine::Scene::Kind::Templates};
    engine::Scene live_;
    EventDispatcher::SceneBinding binding_{live_};
    GameManager* manager_ = nullptr;
    std::unique_ptr<GameManagerProgress> playerProgress_;
    std::unique_ptr<PinnedProgress> pinnedProgress_;  // what the fight reads: live, or a replay's
    FightScene fight_;
    ScreenContext screens_;
    int endedMatches_ = 0;
    std::function<void()> sampler_;
    bool recordFights_ = false;
    ReplayResult rounds_;
};

}  // namespace game
