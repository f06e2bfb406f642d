/*
 * Works the key and pad rebinding panel the way a player would, inside a running game scene. Tests
 * click the panel's buttons, feed keys through the engine's input and step frames, then compare
 * the texts shown with KeyBindings::Current() and, in places, with the stored values. The bindings
 * and the input state are shared by the whole process, so the fixture puts them back after each
 * test.
 */
#include "scene/screens/ControlsScreen.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/input/KeyBindings.h"
#include "game/replay/GameSceneRun.h"
#include "game/ui/FocusNavigator.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

// The controls panel of a whole game scene, its keys read from the engine's input and the menu
// commands carried out where the window does, in the frame's input stage.
class ControlsScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::Reset();
        ASSERT_NE(run.scene, nullptr);
        FocusNavigator* keys = run.scene->screens().navigator;
        // The keys are sampled before the queued menu commands run, so a key press and a menu
        // command given for the same frame are both handled in that frame, in this order.
        run.scene->SetDeviceSampler([keys] {
            engine::Input::Sample();
            keys->RunQueued();
        });
        root = run.scene->screens().controlsUI;
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        run.Steps(1, {});
    }
    // Without this, a test that moved Punch to L would hand that binding to the next test, which
    // expects J.
    void TearDown() override {
        KeyBindings::Current() = {};
        engine::Input::Reset();
    }
    // Runs the button's handlers directly, with no pointer involved. A failed assertion here
    // leaves only this helper, and the calling test goes on.
    void Click(const char* name) {
        engine::Button* button = ButtonUnder(*root, name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }
    // One frame down and one frame up; the release lets a later tap of the same key count as a new
    // press.
    void Tap(engine::Key key) {
        engine::Input::SetKey(key, true);
        run.Steps(1, {});
        engine::Input::SetKey(key, false);
        run.Steps(1, {});
    }
    std::string TextOf(const char* name) const {
        return root->Find(name)->GetComponent<engine::Text>()->text;
    }

    test::GameSceneRun run;
    engine::GameObject* root = nullptr;
};

TEST_F(ControlsScreenTest, ChangeWaitsForTheNextKeyAndKeepsIt) {
    EXPECT_EQ(TextOf("PunchKey"), "J");
    Click("PunchChange");
    Tap(engine::Key::Enter);  // a menu key is not taken
    Tap(engine::Key::L);
    EXPECT_EQ(KeyBindings::Current().keys[static_cast<size_t>(BoundCommand::Punch)], engine::Key::L);
    EXPECT_EQ(TextOf("PunchKey"), "L");
    EXPECT_NE(TextOf("ControlsPrompt").find("punch L"), std::string::npos) << TextOf("ControlsPrompt");
    // The fallback of -1 matches no expected value, so this fails if the key was never stored.
    EXPECT_EQ(engine::KeyValueStore::Shared().GetInt("Controls key Punch", -1),
              static_cast<int>(engine::Key::L));
}

TEST_F(ControlsScreenTest, EscKeepsTheKeyAndTakingAnotherCommandsKeySwapsThem) {
    Click("KickChange");
    Tap(engine::Key::Escape);
    EXPECT_EQ(TextOf("KickKey"), "K");
    Click("KickChange");
    // J belongs to Punch at this point. Kick takes it and Punch receives Kick's old K, so neither
    // command is left without a key.
    Tap(engine::Key::J);
    EXPECT_EQ(TextOf("KickKey"), "J");
    EXPECT_EQ(TextOf("PunchKey"), "K");
}

TEST_F(ControlsScreenTest, ThePadButtonOfAnAttackStepsThroughTheFaceButtons) {
    EXPECT_EQ(TextOf("PunchPad"), "PAD A X");
    // Punch starts on two buttons, A and X; one step replaces both with B alone.
    Click("PunchNextPad");
    EXPECT_EQ(TextOf("PunchPad"), "PAD B");
    EXPECT_EQ(TextOf("KickPad"), "PAD Y");
    // The store holds the button's bit as PadBit gives it, not its label.
    EXPECT_EQ(engine::KeyValueStore::Shared().GetInt("Controls pad Punch", -1),
              KeyBindings::PadBit(PadButton::B));
}

// Esc leaves the panel as its BACK does; while a key is awaited it only keeps the old key.
TEST_F(ControlsScreenTest, EscLeavesThePanelButFirstCancelsAKeyAwaited) {
    FocusNavigator& keys = *run.scene->screens().navigator;
    Click("PunchChange");
    // Queued before the tap, so Back and the Escape key arrive in the same frame, as one press of
    // Esc. The panel must use that press to end the wait and not close as well.
    keys.Queue(NavCommand::Back);
    Tap(engine::Key::Escape);
    EXPECT_TRUE(root->activeSelf()) << "the first Esc keeps the old key";
    EXPECT_EQ(KeyBindings::Current().keys[static_cast<size_t>(BoundCommand::Punch)], engine::Key::J);
    // No key is awaited any more, so the same command now closes the panel.
    keys.Queue(NavCommand::Back);
    run.Steps(1, {});
    EXPECT_FALSE(root->activeSelf()) << "the next leaves";
}

}  // namespace
}  // namespace game
