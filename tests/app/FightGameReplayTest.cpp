#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FightGame.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/LocalAds.h"
#include "game/combat/Entity.h"
#include "game/input/InputSettings.h"
#include "game/modes/BossModeController.h"
#include "game/modes/BossSelection.h"
#include "game/modes/GameController.h"
#include "game/modes/LevelMap.h"
#include "game/modes/TrainingController.h"
#include "game/progress/GameManager.h"
#include "game/replay/GameSceneRun.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayLibrary.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/TouchButtons.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

constexpr int kSecond = 60;

// Fights in the window's game, played with the keyboard and the fight screen's buttons, are kept
// as replays that play back exactly in a scene of their own.
class FightGameReplayTest : public ::testing::Test {
  protected:
    void SetUp() override { Launch(); }
    /// A launch straight into campaign level 2 (the last one ends first), or onto the screens.
    void Launch(bool onScreens = false) {
        game.reset();
        FightGameOptions options;
        if (!onScreens) {
            options.mode = game::GameMode::Campaign;
            options.index = 1;
        }
        std::vector<std::string> errors;
        game = FightGame::Create(options, errors);
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        game.reset();
        game::InputSettings::Current() = {};
    }

    // Walks in and strikes with the keys for `frames` steps.
    void Fight(int frames) {
        const engine::Key keys[] = {engine::Key::D, engine::Key::J, engine::Key::K, engine::Key::S};
        for (int f = 0; f < frames; ++f) {
            const engine::Key key = keys[(f / 20) % 4];
            engine::Input::SetKey(key, f % 20 == 0);
            game->Step();
        }
    }
    void Click(const char* name) {
        // A plain name anywhere in the scene, or a path under the screens.
        const engine::GameObject* button = game->live().Find(name);
        if (button == nullptr) button = game->ui().gameObject().Find(name);
        ASSERT_NE(button, nullptr) << name;
        Click(*button);
    }
    void Click(const engine::GameObject& button) {
        const engine::Vector2 at = button.GetComponent<engine::RectTransform>()->canvasRect().centre();
        engine::Input::PointerDown(at);
        game->Step();
        engine::Input::PointerUp(at);
        game->Step();
    }
    // Pauses (the fight screen's button, or Esc), presses keys while paused, resumes (RESUME, or
    // Esc), fights on and leaves through the pause panel's LEAVE FIGHT (clicked, or Enter on it).
    enum class By { Pointer, Keys };
    void PlayAndLeave(int frames, By by = By::Pointer) {
        const bool keys = by == By::Keys;
        const auto pause = [&] {
            keys ? Menu(game::NavCommand::Back) : Click(game::FightScreenNames::kPauseButton);
        };
        Fight(frames);
        pause();
        Fight(30);
        keys ? Menu(game::NavCommand::Back) : Click(game::FightScreenNames::kResumeButton);
        Fight(frames / 2);
        pause();
        ASSERT_TRUE(game->paused());
        if (!keys) return Click(game::FightScreenNames::kLeaveButton);
        const engine::GameObject* leave = game->live().Find(game::FightScreenNames::kLeaveButton);
        ASSERT_NE(leave, nullptr);
        game->navigator().Focus(*leave->GetComponent<engine::Button>());
        Menu(game::NavCommand::Submit);
    }
    void Menu(game::NavCommand command) {
        game->OnMenu(command);
        game->Step();
    }

    // The replays kept since `earlier` were, each played back headless in a scene of its own,
    // with the hash matching at every step and the rounds ending as recorded.
    static std::vector<game::Replay> KeptAndPlayedBack(size_t earlier) {
        std::vector<std::string> files = game::ReplayLibrary::Files();
        std::vector<game::Replay> kept;
        for (size_t i = earlier; i < files.size(); ++i) {
            std::string error;
            const std::optional<game::Replay> replay = game::LoadReplay(
                files[i], game::ShippedContentVersion(game::LoadReplaySettings().settings), error);
            EXPECT_TRUE(replay.has_value()) << error;
            if (!replay) continue;
            const game::GameScene& played = PlayBack(*replay);
            EXPECT_FALSE(played.replay().divergedAt().has_value())
                << files[i] << " diverged at step " << played.replay().divergedAt().value_or(-1);
            EXPECT_TRUE(played.replay().playbackDone()) << files[i];
            EXPECT_EQ(played.rounds().playerRounds, replay->result.playerRounds) << files[i];
            EXPECT_EQ(played.rounds().opponentRounds, replay->result.opponentRounds) << files[i];
            kept.push_back(*replay);
        }
        return kept;
    }
    // The scene stays until the next playback (only one game scene may live at a time).
    static const game::GameScene& PlayBack(const game::Replay& replay) {
        static std::unique_ptr<game::test::GameSceneRun> run;
        run.reset();
        run = std::make_unique<game::test::GameSceneRun>();
        run->scene->StartReplay(replay);
        run->Steps(static_cast<long>(replay.steps.size()), {});
        return *run->scene;
    }

    testsupport::WindowProgress window;  // before the game, so the game ends first
    std::unique_ptr<FightGame> game;
};

TEST_F(FightGameReplayTest, EachFightIsKeptAndPlaysBackToTheSameHashAtEveryStep) {
    PlayAndLeave(10 * kSecond);
    Launch();
    PlayAndLeave(6 * kSecond);
    game.reset();

    const std::vector<std::string> files = game::ReplayLibrary::Files();
    ASSERT_EQ(files.size(), 2u);
    for (const std::string& file : files) {
        const game::ReplaySettings settings = game::LoadReplaySettings().settings;
        std::string error;
        const std::optional<game::Replay> replay =
            game::LoadReplay(file, game::ShippedContentVersion(settings), error);
        ASSERT_TRUE(replay.has_value()) << error;
        EXPECT_GT(replay->steps.size(), static_cast<size_t>(8 * kSecond)) << file;
        game::test::GameSceneRun run;
        run.scene->StartReplay(*replay);
        run.Steps(static_cast<long>(replay->steps.size()), {});
        EXPECT_FALSE(run.scene->replay().divergedAt().has_value())
            << file << " diverged at step " << run.scene->replay().divergedAt().value_or(-1);
        EXPECT_TRUE(run.scene->replay().playbackDone());
    }
}

// Fights started from the screens, one after another in one window: each is kept, and each plays
// back exactly in a scene of its own, whatever was played before it.
TEST_F(FightGameReplayTest, FightsStartedFromTheScreensAreKeptAndEachPlaysBackExactly) {
    Launch(true);
    const size_t earlier = game::ReplayLibrary::Files().size();  // the fight the fixture began
    Fight(4 * kSecond);  // the loading page gives way to the home page
    game->ui().ShowCampaignStage();
    ASSERT_NE(game::ShowLevel::ins, nullptr);
    game::ShowLevel::ins->ShowLevelMap(0);  // the first stage's map
    Fight(kSecond);
    Click("Level");  // its first level
    PlayAndLeave(8 * kSecond);
    Fight(kSecond);
    game->ui().ShowBossStage();
    Fight(kSecond);
    ASSERT_NE(game::ShowBossUI::ins, nullptr);
    game::ShowBossUI::ins->StartNewMatch();  // the list's "new match" for its first boss
    PlayAndLeave(6 * kSecond);
    Fight(kSecond);
    game->ui().OnPlaySurvivalMode();  // the home page's survival button
    PlayAndLeave(6 * kSecond);
    game.reset();

    std::vector<std::string> files = game::ReplayLibrary::Files();
    ASSERT_EQ(files.size(), earlier + 3);
    files.erase(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(earlier));
    const game::GameMode modes[] = {game::GameMode::Campaign, game::GameMode::BossMode,
                                    game::GameMode::Survival};
    for (size_t i = 0; i < files.size(); ++i) {
        std::string error;
        const std::optional<game::Replay> replay = game::LoadReplay(
            files[i], game::ShippedContentVersion(game::LoadReplaySettings().settings), error);
        ASSERT_TRUE(replay.has_value()) << error;
        EXPECT_EQ(replay->setup.mode, modes[i]) << files[i];
        game::test::GameSceneRun run;
        run.scene->StartReplay(*replay);
        run.Steps(static_cast<long>(replay->steps.size()), {});
        EXPECT_FALSE(run.scene->replay().divergedAt().has_value())
            << files[i] << " diverged at step " << run.scene->replay().divergedAt().value_or(-1);
        EXPECT_TRUE(run.scene->replay().playbackDone()) << files[i];
    }
}

// The rewarded "continue" brings the boss back at the health it had left, in a scene of its own;
// the fight is kept as a replay that starts from that health and plays back exactly.
TEST_F(FightGameReplayTest, AContinuedBossFightIsKeptFromTheHealthItHadAndPlaysBackExactly) {
    Launch(true);
    const size_t earlier = game::ReplayLibrary::Files().size();
    Fight(4 * kSecond);
    game::PlayerBossLevelData bosses = game::GameManager::ins->BossInfor();
    bosses.data[0].percent = 0.45f;  // a lost fight left the first boss at 45 %
    game::GameManager::ins->BossInfor(bosses);
    game->ui().ShowBossStage();
    Fight(kSecond);
    ASSERT_NE(game::ShowBossUI::ins, nullptr);
    game::ShowBossUI::ins->ContinueBoss();
    ASSERT_NE(game::LocalAds::ins, nullptr);
    game::LocalAds::ins->FinishVideo();
    for (int f = 0; f < 10 * kSecond && !game->fight().bossMode->fightActive(); ++f) game->Step();
    ASSERT_TRUE(game->fight().bossMode->fightActive());
    const auto* boss = game->fight().gameController->bossCache->GetComponent<game::Entity>();
    EXPECT_NEAR(boss->curHealth / boss->maxHealth, 0.45f, 0.01f) << "the boss comes back at 45 %";
    PlayAndLeave(6 * kSecond);
    game.reset();

    const std::vector<game::Replay> kept = KeptAndPlayedBack(earlier);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].setup.mode, game::GameMode::BossMode);
    EXPECT_FLOAT_EQ(kept[0].setup.bossStartHealth, 0.45f);
}

// A training fight started from the room gets a scene of its own and is kept as a replay with the
// dummy's behaviour and level and every refill (Enter and the REFILL button) as a step.
TEST_F(FightGameReplayTest, ATrainingFightIsKeptWithItsDummyAndRefillsAndPlaysBackExactly) {
    Launch(true);
    const size_t earlier = game::ReplayLibrary::Files().size();
    Fight(4 * kSecond);
    game->ui().ShowTraining();
    game->Step();
    Click("TrainingUI/Behaviour4");  // random moves
    Click("LevelUp");
    Click("TrainingUI/StartButton");
    game->Step();
    ASSERT_TRUE(game->fight().training->isTraining);
    Fight(8 * kSecond);
    engine::Input::SetKey(engine::Key::Enter, true);
    game->Step();
    engine::Input::SetKey(engine::Key::Enter, false);
    Fight(6 * kSecond);
    Click("RefillButton");
    PlayAndLeave(4 * kSecond, By::Keys);
    game.reset();

    const std::vector<game::Replay> kept = KeptAndPlayedBack(earlier);
    ASSERT_EQ(kept.size(), 1u);
    game::Replay replay = kept[0];
    EXPECT_EQ(replay.setup.training, std::optional(game::DummyBehaviour::Random));
    EXPECT_EQ(replay.setup.index, 1);
    std::vector<long> refills;
    for (size_t i = 0; i < replay.steps.size(); ++i)
        if (replay.steps[i].input.Has(game::StepInput::Refill)) refills.push_back(static_cast<long>(i));
    ASSERT_EQ(refills.size(), 2u) << "Enter and REFILL";

    // Without its refills the fight goes another way at a refill (the first that found health to
    // give back).
    for (game::ReplayStep& step : replay.steps) step.input.bits &= ~game::StepInput::Refill;
    const std::optional<long> diverged = PlayBack(replay).replay().divergedAt();
    ASSERT_TRUE(diverged.has_value());
    EXPECT_NE(std::find(refills.begin(), refills.end(), *diverged), refills.end()) << "at step " << *diverged;
}

// A whole match fought with the on-screen buttons alone (the buttons layout picked in the saved
// settings, each press a mouse press on its button): every kind of press is kept in the steps,
// and the replay plays back with the same hash at every step and the same rounds.
TEST_F(FightGameReplayTest, AMatchFoughtWithTheOnScreenButtonsIsKeptWithThePressesAndPlaysBackExactly) {
    game::InputSettings buttons;
    buttons.touchLayout = game::TouchLayout::Buttons;
    ASSERT_TRUE(buttons.Save(engine::KeyValueStore::Shared()));
    Launch();
    const size_t earlier = game::ReplayLibrary::Files().size();
    using Names = game::TouchButtonNames;
    const auto centre = [&](const char* button) {
        return game->fight()
            .touchButtons->Find(button)
            ->GetComponent<engine::RectTransform>()
            ->canvasRect()
            .centre();
    };
    // Walk in holding forward, punch, kick, punch, a held block, a jump: one cycle in two seconds.
    struct Press {
        int at;
        const char* button;
        int held;  // steps
    };
    const Press cycle[] = {{0, Names::kForward, 30}, {40, Names::kPunch, 2},  {55, Names::kKick, 2},
                           {70, Names::kPunch, 2},   {85, Names::kBlock, 20}, {110, Names::kUp, 2},
                           {115, Names::kBack, 3}};
    constexpr int kCycle = 2 * kSecond;
    for (int f = 0; f < 300 * kSecond && game::ReplayLibrary::Files().size() == earlier; ++f) {
        for (const Press& press : cycle) {
            if (f % kCycle == press.at) engine::Input::PointerDown(centre(press.button));
            if (f % kCycle == press.at + press.held) engine::Input::PointerUp(centre(press.button));
        }
        game->Step();
    }
    game.reset();

    const std::vector<game::Replay> kept = KeptAndPlayedBack(earlier);
    ASSERT_EQ(kept.size(), 1u) << "the match ended";
    const game::Replay& replay = kept[0];
    EXPECT_EQ(replay.result.playerRounds == 2, replay.result.opponentRounds < 2) << "one side won the match";
    std::vector<game::TouchPress> seen;
    for (const game::ReplayStep& step : replay.steps)
        for (game::TouchPress press : step.input.Touches())
            if (std::find(seen.begin(), seen.end(), press) == seen.end()) seen.push_back(press);
    EXPECT_EQ(seen.size(), 7u) << "all six buttons and the let-go of a direction";

    // Without the presses the fight goes another way.
    game::Replay unpressed = replay;
    for (game::ReplayStep& step : unpressed.steps) step.input.bits &= game::StepInput::kBitsBeforeTouches;
    EXPECT_TRUE(PlayBack(unpressed).replay().divergedAt().has_value());
}

TEST_F(FightGameReplayTest, OnlyTheLastFightsAreKept) {
    const int kept = game::LoadReplaySettings().settings.keptFights;
    for (int fight = 0; fight < kept + 2; ++fight) {
        if (fight > 0) Launch();
        Fight(4 * kSecond);  // past the loading and wait clips
        Click(game::FightScreenNames::kPauseButton);
        Click(game::FightScreenNames::kLeaveButton);
        game->Step();
    }
    const std::vector<std::string> files = game::ReplayLibrary::Files();
    ASSERT_EQ(files.size(), static_cast<size_t>(kept));
    EXPECT_NE(files.front().find("fight-000003.replay"), std::string::npos) << files.front();
}

}  // namespace
}  // namespace app
