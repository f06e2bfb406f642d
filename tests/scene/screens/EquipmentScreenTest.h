#pragma once

// The whole game scene with its progress in a temporary data folder, for tests of the inventory
// and shop screens as a player uses them: buttons are found by their path under the screen root
// and clicked, and frames are stepped at 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/input/ScriptedInput.h"
#include "game/modes/GameController.h"
#include "game/progress/GameManager.h"
#include "game/progress/ProgressFolder.h"
#include "game/ui/UIManager.h"
#include "scene/game/GameScene.h"

namespace game::test {

class EquipmentScreenTest : public ::testing::Test {
  public:
    void SetUp() override { engine::Resources::SetRoot(""); }
    void TearDown() override { game.reset(); }

    /// A new run of the game over what the last one stored.
    GameScene& Launch() {
        game.reset();
        std::vector<std::string> errors;
        game = GameScene::Create(input, errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        EventDispatcher::Instance().RegisterListener(EventID::OnWaitTFightCampaign,
                                                     Callback(this, &EquipmentScreenTest::OnFightReady));
        return *game;
    }

    GameManager& progress() { return game->progress(); }
    UIManager& ui() { return *game->screens().ui; }

    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            game->Frame();
            input.NextFrame();
        }
    }

    void OnFightReady() { ++fightsReady; }
    int fightsReady = 0;

    /// Starts campaign level 1 and steps until its fight begins; the player's fighter, or null
    /// when the fight has not begun after 10 s.
    engine::GameObject* StartFight();

    /// The object at `path` under `root`; throws (failing the test) when there is none.
    static engine::GameObject& At(engine::GameObject& root, const std::string& path) {
        engine::GameObject* o = root.Find(path);
        if (o == nullptr) throw std::runtime_error("no " + path + " under " + root.name());
        return *o;
    }
    static void Click(engine::GameObject& root, const std::string& path) {
        engine::GameObject& o = At(root, path);
        ASSERT_TRUE(o.activeInHierarchy()) << path << " is not shown";
        o.GetComponent<engine::Button>()->Click();
    }
    static std::string TextAt(engine::GameObject& root, const std::string& path) {
        return At(root, path).GetComponent<engine::Text>()->text;
    }

    ProgressFolder data;
    ScriptedInput input;
    std::unique_ptr<GameScene> game;
};

inline engine::GameObject* EquipmentScreenTest::StartFight() {
    const int before = fightsReady;
    game->StartCampaign(0);
    for (int frame = 0; frame < 600 && fightsReady == before; ++frame) Frames(1.0f / 60);
    return fightsReady > before ? game->fight().gameController->playerCache : nullptr;
}

}  // namespace game::test
