/*
 * Plays a campaign fight with the on-screen buttons and checks what a press does to the player. A
 * pointer event at a button's centre takes effect through the game's next Step, after which the
 * tests read the command buffer, the axis, the pointer's capture or the player's position. The
 * pointer and the current input settings are static and shared by the whole process, while the
 * game itself is made anew for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/CampaignLaunch.h"
#include "app/FightGame.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/ShortATAI.h"
#include "game/input/GetCommandInput.h"
#include "game/input/InputSettings.h"
#include "game/modes/GameController.h"
#include "scene/fight/TouchButtons.h"
#include "support/CaseNames.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

// The game's steps in one second; waits are counted in steps, not in real time.
constexpr int kSecond = 60;
using game::Command;
using Names = game::TouchButtonNames;

// The window's fight with the touch buttons picked in the saved settings before the game starts,
// the opponent standing still, pressed with the mouse as a finger would.
class TouchButtonsFightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::InputSettings buttons;
        buttons.touchLayout = game::TouchLayout::Buttons;
        // The launch comes after this save, since the game is meant to pick the layout up from the
        // shared store.
        ASSERT_TRUE(buttons.Save(engine::KeyValueStore::Shared()));
        game = LaunchCampaignFight();
        ASSERT_NE(game, nullptr);
        // With the opponent's AI off, the player's moves and buffer come from the buttons alone.
        game->fight().gameController->enemyCache->GetComponent<game::ShortATAI>()->SetEnabled(false);
    }
    // Runs even when SetUp stopped early; resetting an empty pointer does nothing. The game goes
    // first, then the static settings return to their defaults so the button layout does not leak
    // into the next test.
    void TearDown() override {
        game.reset();
        game::InputSettings::Current() = {};
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) game->Step();
    }
    engine::GameObject& Player() const { return *game->fight().gameController->playerCache; }
    // Taken from the button's laid-out rectangle, so the tests follow the layout when buttons are
    // moved or resized.
    engine::Vector2 CentreOf(const char* button) const {
        return game->fight()
            .touchButtons->Find(button)
            ->GetComponent<engine::RectTransform>()
            ->canvasRect()
            .centre();
    }
    /// Presses `button` for a step; the player's buffered commands just after.
    std::vector<Command> Press(const char* button) {
        const auto* input = Player().GetComponent<game::GetCommandInput>();
        engine::Input::PointerDown(CentreOf(button));
        game->Step();
        // A copy, taken after one step: the buffer is still filled now, but will have played out
        // by the time this returns.
        std::vector<Command> buffered = input->buffer.coms;
        engine::Input::PointerUp(CentreOf(button));
        Steps(kSecond);  // the buffer plays and the move ends
        return buffered;
    }

    // Declared before the game, so it is in place before the launch and destroyed after the game.
    testsupport::WindowProgress progress;
    std::unique_ptr<FightGame> game;
};

TEST_F(TouchButtonsFightTest, TheButtonsShowInsteadOfTheStick) {
    EXPECT_TRUE(game->fight().touchButtons->activeInHierarchy());
    engine::Input::PointerDown({260, 800});  // where the stick would be
    game->Step();
    // No control claimed the press, so the stick is absent and not just hidden; the axis below
    // stays at zero for the same reason.
    EXPECT_FALSE(engine::Input::pointer().captured);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0);
}

// A button and the command it should buffer. Commands are relative to where the player faces, so
// back means left here.
struct ButtonCase {
    const char* button;
    Command command;  // the player starts on the left, facing right
};

class TouchButtonsPressTest : public TouchButtonsFightTest,
                              public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TouchButtonsPressTest, EachButtonGivesItsCommand) {
    const std::vector<Command> buffered = Press(GetParam().button);
    // Looks for the command anywhere in the buffer, so other commands beside it do not fail the
    // case.
    EXPECT_NE(std::find(buffered.begin(), buffered.end(), GetParam().command), buffered.end())
        << GetParam().button << " buffered " << buffered.size() << " commands";
}

INSTANTIATE_TEST_SUITE_P(Buttons, TouchButtonsPressTest,
                         ::testing::Values(ButtonCase{Names::kBack, Command::BackWard},
                                           ButtonCase{Names::kUp, Command::Up},
                                           ButtonCase{Names::kForward, Command::Forward},
                                           ButtonCase{Names::kBlock, Command::Block},
                                           ButtonCase{Names::kPunch, Command::Attack},
                                           ButtonCase{Names::kKick, Command::Kick}),
                         testnames::IndexAnd([](const ButtonCase& c) { return c.button; }));

// Held, the forward button walks on step after step; let go, the walk ends with the step under way.
TEST_F(TouchButtonsFightTest, HoldingForwardWalksOnAndLettingGoStops) {
    const float start = Player().position().x;
    engine::Input::PointerDown(CentreOf(Names::kForward));
    // 180 steps with a single press and no further pointer events, so any walking past the first
    // step comes from the hold.
    Steps(3 * kSecond);
    const float held = Player().position().x;
    EXPECT_GT(held - start, 1.5f) << "several steps toward the opponent";
    engine::Input::PointerUp(CentreOf(Names::kForward));
    // This second lets the step under way finish. Only then is the resting place taken, and
    // another second must leave it within 0.02.
    Steps(kSecond);
    const float settled = Player().position().x;
    Steps(kSecond);
    EXPECT_NEAR(Player().position().x, settled, 0.02f) << "no step after the one under way";
}

}  // namespace
}  // namespace app
