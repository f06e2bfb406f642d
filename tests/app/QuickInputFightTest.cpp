#include <gtest/gtest.h>

#include <memory>

#include "app/CampaignLaunch.h"
#include "app/FightGame.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/SkillState.h"
#include "game/input/InputSettings.h"
#include "game/modes/GameController.h"
#include "support/WindowProgress.h"

namespace app {
namespace {

// Steps of the window's fight from a press of `key` to the player's move starting, with quick
// input kept on or off in the saved settings.
int StepsToMove(bool quick, engine::Key key) {
    testsupport::WindowProgress progress;
    game::InputSettings settings;
    settings.quickInput = quick;
    EXPECT_TRUE(settings.Save(engine::KeyValueStore::Shared()));
    std::unique_ptr<FightGame> game = LaunchCampaignFight();
    game->fight().gameController->enemyCache->GetComponent<game::ShortATAI>()->SetEnabled(false);
    for (int i = 0; i < 60; ++i) game->Step();
    const auto* state = game->fight().gameController->playerCache->GetComponent<game::SkillState>();
    engine::Input::SetKey(key, true);
    int steps = 0;
    for (; steps < 60 && !state->isUsingSkill; ++steps) {
        game->Step();
        engine::Input::SetKey(key, false);
    }
    game.reset();
    game::InputSettings::Current() = {};
    return steps;
}

// The kick, which no longer combo extends, starts in the step it is pressed with quick input and
// after the 0.4 s buffering without; the punch, which the punch-punch chain extends, waits the
// same either way.
TEST(QuickInputFightTest, TheWindowsFightStartsAnUnextendableMoveAtOnceWithQuickInput) {
    EXPECT_EQ(StepsToMove(true, engine::Key::K), 1);
    EXPECT_GE(StepsToMove(false, engine::Key::K), 25);
    EXPECT_EQ(StepsToMove(true, engine::Key::J), StepsToMove(false, engine::Key::J));
}

}  // namespace
}  // namespace app
