#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/CampaignLaunch.h"
#include "app/FightGame.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/SkillState.h"
#include "game/modes/GameController.h"
#include "support/CaseNames.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

constexpr int kSecond = 60;

// A way of holding a direction on the window's devices: `Hold(true)` from one step, `Hold(false)`.
struct HoldCase {
    const char* name;
    std::function<void(bool)> hold;
};

void HoldKey(engine::Key key, bool held) {
    engine::Input::SetKey(key, held);
}

void HoldPad(float horizontal, float vertical, bool held) {
    engine::Input::SetDeviceAxes(engine::InputDevice::Gamepad, held ? horizontal : 0, held ? vertical : 0);
}

// The window's fight, the opponent standing still, held on the player's devices.
class HeldInputFightTest : public ::testing::TestWithParam<HoldCase> {
  protected:
    void SetUp() override {
        game = LaunchCampaignFight();
        ASSERT_NE(game, nullptr);
        game->fight().gameController->enemyCache->GetComponent<game::ShortATAI>()->SetEnabled(false);
    }
    void TearDown() override { game.reset(); }
    engine::GameObject& Player() const { return *game->fight().gameController->playerCache; }

    testsupport::WindowProgress progress;
    std::unique_ptr<FightGame> game;
};

class HeldBlockTest : public HeldInputFightTest {};

// Held down, the fighter blocks from its first block to the end of the hold, but for the frame or
// two in which one block gives way to the next.
TEST_P(HeldBlockTest, HoldingDownKeepsBlocking) {
    const auto* state = Player().GetComponent<game::SkillState>();
    GetParam().hold(true);
    int frame = 0;
    for (; frame < kSecond && !state->isBlock; ++frame) game->Step();
    ASSERT_TRUE(state->isBlock) << GetParam().name << ": no block within a second";
    int blocking = 0;
    const int held = 2 * kSecond;
    for (int i = 0; i < held; ++i) {
        game->Step();
        blocking += state->isBlock ? 1 : 0;
    }
    GetParam().hold(false);
    EXPECT_GE(blocking, held * 9 / 10) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldBlockTest,
                         ::testing::Values(HoldCase{"KeyS", [](bool h) { HoldKey(engine::Key::S, h); }},
                                           HoldCase{"ArrowDown",
                                                    [](bool h) { HoldKey(engine::Key::Down, h); }},
                                           HoldCase{"PadDown", [](bool h) { HoldPad(0, -1, h); }}),
                         testnames::IndexAnd([](const HoldCase& c) { return c.name; }));

class HeldWalkTest : public HeldInputFightTest {};

// Held forward, the fighter walks on: it never stands still for half a second until it meets the
// opponent; let go, it stops after the step under way.
TEST_P(HeldWalkTest, HoldingForwardKeepsWalking) {
    const float opponent = game->fight().gameController->enemyCache->position().x;
    GetParam().hold(true);
    float last = Player().position().x;
    int still = 0, longestStill = 0;
    for (int i = 0; i < 3 * kSecond && Player().position().x < opponent - 1.5f; ++i) {
        game->Step();
        still = Player().position().x > last + 1e-4f ? 0 : still + 1;
        longestStill = std::max(longestStill, still);
        last = Player().position().x;
    }
    EXPECT_GE(Player().position().x, opponent - 1.5f) << GetParam().name << ": walked to the opponent";
    EXPECT_LT(longestStill, kSecond / 2) << GetParam().name;
    GetParam().hold(false);
    for (int i = 0; i < kSecond; ++i) game->Step();
    const float settled = Player().position().x;
    for (int i = 0; i < kSecond; ++i) game->Step();
    EXPECT_NEAR(Player().position().x, settled, 0.02f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldWalkTest,
                         ::testing::Values(HoldCase{"KeyD", [](bool h) { HoldKey(engine::Key::D, h); }},
                                           HoldCase{"ArrowRight",
                                                    [](bool h) { HoldKey(engine::Key::Right, h); }},
                                           HoldCase{"PadRight", [](bool h) { HoldPad(1, 0, h); }}),
                         testnames::IndexAnd([](const HoldCase& c) { return c.name; }));

}  // namespace
}  // namespace app
