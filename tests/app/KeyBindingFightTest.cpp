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
#include "game/input/GetCommandInput.h"
#include "game/input/KeyBindings.h"
#include "game/modes/GameController.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

constexpr int kSecond = 60;

// The window's fight with the punch moved to L in the saved progress before the game starts.
class KeyBindingFightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::KeyBindings moved;
        ASSERT_TRUE(moved.Bind(game::BoundCommand::Punch, engine::Key::L));
        ASSERT_TRUE(moved.Save(engine::KeyValueStore::Shared()));
        game = LaunchCampaignFight();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        game.reset();
        game::KeyBindings::Current() = {};
    }
    // Presses `key` for a step; true when an Attack joined the player's command buffer.
    bool Punches(engine::Key key) {
        const auto* input = game->fight().gameController->playerCache->GetComponent<game::GetCommandInput>();
        engine::Input::SetKey(key, true);
        game->Step();
        engine::Input::SetKey(key, false);
        const std::vector<game::Command>& coms = input->buffer.coms;
        const bool attack = std::find(coms.begin(), coms.end(), game::Command::Attack) != coms.end();
        for (int i = 0; i < kSecond; ++i) game->Step();  // the buffer plays and the move ends
        return attack;
    }

    testsupport::WindowProgress progress;
    std::unique_ptr<FightGame> game;
};

TEST_F(KeyBindingFightTest, TheBoundKeyPunchesAndTheOldOneNoLonger) {
    EXPECT_FALSE(Punches(engine::Key::J));
    EXPECT_TRUE(Punches(engine::Key::L));
}

}  // namespace
}  // namespace app
