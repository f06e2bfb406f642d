/*
 * Presses scripted keys on chosen frames and checks the text the display shows for them: the raw
 * presses, the buffer still waiting and the combo it played as. Each test builds a Watched, drives
 * it with Run, which steps the scene frame by frame, and then reads the display's lines. The frame
 * counter lives in the fixture, so a second Run goes on where the first stopped. Key bindings and
 * the dispatcher are global: the fixture resets the first when built and destroys the second when
 * it ends.
 */
#include "game/ui/InputDisplay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/input/GetCommandInput.h"
#include "game/input/KeyBindings.h"
#include "game/input/PlayerController.h"
#include "game/input/ScriptedInput.h"
#include "support/TriggersOnlyMachine.h"

namespace {

using game::Command;

// A player fighter on scripted input with the display watching it; a move ends at once.
struct Watched {
    engine::Scene scene;
    game::EventDispatcher::SceneBinding binding{scene};
    game::ComboData table{{{{Command::Attack}, "NormalAttack"},
                           {{Command::Forward}, "MoveForward"},
                           {{Command::Forward, Command::Attack}, "ForwardAttack"},
                           {{Command::Kick}, "Kick_Normal"}}};
    game::ScriptedInput input;
    engine::GameObject& object = scene.CreateGameObject("Player");
    game::SkillState& state = object.AddComponent<game::SkillState>();
    engine::Animator& animator = object.AddComponent<engine::Animator>(testsupport::TriggersOnlyMachine());
    game::PlayerController& controller = object.AddComponent<game::PlayerController>();
    game::GetCommandInput& commands = object.AddComponent<game::GetCommandInput>();
    game::InputDisplay& display = scene.CreateGameObject("Display").AddComponent<game::InputDisplay>();
    int frame = 0;

    // The controller, the command reader and the display get raw pointers to members of this
    // object or to each other, so they work only while it lives.
    Watched() {
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        game::KeyBindings::Current() = game::KeyBindings{};
        controller.comboData = &table;
        commands.isTest = true;
        commands.source = &input;
        display.input = &commands;
    }
    ~Watched() { game::EventDispatcher::DestroyInstance(); }

    // Runs until frame `last`; `keys` maps a frame to the key pressed in it. Returns the frame in
    // which the first buffer played (0 when none did).
    int Run(int last, const std::map<int, const char*>& keys) {
        int played = 0;
        while (frame < last) {
            ++frame;
            // The key goes in before the scene's frame so that the components see it in frame
            // `it->first`; NextFrame follows once they have run.
            if (auto it = keys.find(frame); it != keys.end()) input.PressKey(it->second);
            scene.Frame(1.0f / 60.0f);
            input.NextFrame();
            for (std::string_view p : game::Parameters::ALL)
                if (animator.IsTriggerSet(p)) {
                    // Clearing the trigger and the skill flag is what ends the move at once; the
                    // flag would otherwise stay set, as no attack animation runs here.
                    animator.ResetTrigger(p);
                    state.isUsingSkill = false;
                    if (played == 0) played = frame;
                }
        }
        return played;
    }
};

TEST(InputDisplayTest, ShowsEachPressTheWaitingBufferAndTheComboItPlayedAs) {
    Watched w;
    w.Run(5, {{1, "d"}, {5, "j"}});
    ASSERT_EQ(w.display.rawLines().size(), 2u);
    // The newest press comes first, and +4 f is its distance from the press before it: frame 5
    // less frame 1.
    EXPECT_EQ(w.display.rawLines()[0], "J  PUNCH  +4 f");
    EXPECT_EQ(w.display.rawLines()[1], "D  \u2192");
    // rfind from position 0 tests for a prefix, which leaves the remaining wait open.
    EXPECT_EQ(w.display.bufferLine().rfind("\u2192 J   4 f, plays in ", 0), 0u) << w.display.bufferLine();
    const int played = w.Run(60, {});
    ASSERT_GT(played, 0);
    ASSERT_EQ(w.display.playedLines().size(), 1u);
    // The time counts from the first press, in frame 1, hence played - 1.
    EXPECT_EQ(w.display.playedLines()[0], "\u2192 J  =  Lunge  in " + std::to_string(played - 1) + " f");
    EXPECT_EQ(w.display.bufferLine(), "-");
}

TEST(InputDisplayTest, APressInTheFrameTheBufferPlaysIsPartOfWhatPlayed) {
    int playFrame = 0;
    {
        // The inner block ends this fixture, and with it the dispatcher, before the second one is
        // built.
        Watched alone;
        playFrame = alone.Run(60, {{1, "d"}});
        // With playFrame 1 both presses below would share a map key and the "j" would be dropped.
        ASSERT_GT(playFrame, 1);
    }
    Watched w;
    w.Run(60, {{1, "d"}, {playFrame, "j"}});
    ASSERT_EQ(w.display.playedLines().size(), 1u);
    EXPECT_EQ(w.display.playedLines()[0].rfind("\u2192 J  =  Lunge", 0), 0u) << w.display.playedLines()[0];
}

TEST(InputDisplayTest, RawPressesNameTheBoundKeys) {
    Watched w;
    ASSERT_TRUE(game::KeyBindings::Current().Bind(game::BoundCommand::Punch, engine::Key::L));
    // The scripted "j" still arrives as a punch, while the label must come from the binding, L.
    w.Run(3, {{2, "j"}});
    ASSERT_EQ(w.display.rawLines().size(), 1u);
    EXPECT_EQ(w.display.rawLines()[0], "L  PUNCH");
    game::KeyBindings::Current() = game::KeyBindings{};
}

}  // namespace
