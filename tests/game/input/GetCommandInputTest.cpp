/*
 * Runs a fighter frame by frame with scripted keys, buttons and stick, and records the animation
 * triggers that come out. Input becomes commands in a buffer, the buffer is matched against a
 * combo table when its time is up or, with quick input, sooner, and the chosen entry sets a
 * trigger. The tests cover the timing of that path, held directions, a busy or airborne fighter
 * and the rules that forbid blocking. The dispatcher, hazard flags and input settings are shared
 * between fighters, so each test has to leave them as it found them.
 */
#include "game/input/GetCommandInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/input/GetInput.h"
#include "game/input/HazardFlags.h"
#include "game/input/InputSettings.h"
#include "game/input/PlayerController.h"
#include "game/input/ScriptedInput.h"
#include "support/CaseNames.h"
#include "support/TriggersOnlyMachine.h"

namespace {

using game::Command;

// The order matters, because the last matching entry wins: ForwardAttack stands after MoveForward
// so that Forward, Attack plays the combo and not the step. Forward is the one command here that a
// longer entry continues, which the quick input tests rely on.
game::ComboData Table() {
    game::ComboData t;
    t.comboDatas = {{{Command::Idle}, "IsIdle"},
                    {{Command::Forward}, "MoveForward"},
                    {{Command::BackWard}, "MoveBackward"},
                    {{Command::Attack}, "NormalAttack"},
                    {{Command::Forward, Command::Attack}, "ForwardAttack"},
                    {{Command::Kick}, "Kick_Normal"},
                    {{Command::Up}, "IsJump"},
                    {{Command::Block}, "IsBlock"},
                    {{Command::Down}, "IsBlock"}};
    return t;
}

// Jumping stays allowed, so a difference in a test comes from the block rule alone.
struct NoBlock : game::HazardFlags {
    bool isCantBlock() const override { return true; }
    bool isCantJump() const override { return false; }
};

// One player fighter driven by scripted input; every trigger fired is recorded with its frame, and
// a move ends at once (the fighter is free again the next frame) unless `holdMoves` is set.
struct Fighter {
    engine::Scene scene;
    // Members are built in this order and destroyed in reverse: the dispatcher is bound to the
    // scene before any component is added, and the scene goes last.
    game::EventDispatcher::SceneBinding binding{scene};
    game::ComboData table = Table();
    game::ScriptedInput input;
    engine::GameObject& object = scene.CreateGameObject("Player");
    game::SkillState& state = object.AddComponent<game::SkillState>();
    engine::Animator& animator = object.AddComponent<engine::Animator>(testsupport::TriggersOnlyMachine());
    game::PlayerController& controller = object.AddComponent<game::PlayerController>();
    game::GetCommandInput& commands = object.AddComponent<game::GetCommandInput>();
    game::GetInput& buttons = object.AddComponent<game::GetInput>();
    std::vector<std::pair<int, std::string>> fired;
    int frame = 0;
    bool holdMoves = false;

    Fighter() {
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        // The controller and the command input are given pointers to members of this same fighter,
        // so a fighter has to stay where it was built.
        controller.comboData = &table;
        commands.isTest = true;
        commands.source = &input;
    }
    // The dispatcher is shared, so it is removed here, while the scene and its components still
    // exist; the next fighter then starts without this one's listeners.
    ~Fighter() { game::EventDispatcher::DestroyInstance(); }

    // The order within a step is fixed: the script acts, the scene runs a frame on that input, the
    // input moves on, and then the triggers are collected. A key pressed by the script can
    // therefore fire in the same frame, which counts as a latency of 0.
    void Step(const std::function<void(Fighter&)>& before = {}) {
        ++frame;
        if (before) before(*this);
        scene.Frame(1.0f / 60.0f);
        input.NextFrame();
        for (std::string_view p : game::Parameters::ALL)
            if (animator.IsTriggerSet(p)) {
                fired.emplace_back(frame, std::string(p));
                // Clearing the trigger keeps one move from being recorded again in the following
                // frame.
                animator.ResetTrigger(p);
                if (!holdMoves) state.isUsingSkill = false;
            }
    }
    // Runs `frames` frames; `script` maps a frame number to what happens before it.
    void Run(int frames, const std::map<int, std::function<void(Fighter&)>>& script = {}) {
        for (int i = 0; i < frames; ++i) {
            // Script frames count from the fighter's creation, not from this call: after Run(30),
            // the next frame is 31. The +1 is there because Step raises the number first. An entry
            // outside the frames run here is ignored.
            auto it = script.find(frame + 1);
            Step(it == script.end() ? std::function<void(Fighter&)>{} : it->second);
        }
    }
    std::vector<std::string> Triggers() const {
        std::vector<std::string> names;
        for (const auto& f : fired) names.push_back(f.second);
        return names;
    }
};

// The pointer is captured, not the text, so the key name has to outlive the script; the tests pass
// literals.
auto Key(const char* k) {
    return [k](Fighter& f) { f.input.PressKey(k); };
}

TEST(GetCommandInputTest, PressToTriggerTakesTheBufferWindowPlusAtMostOneFrame) {
    Fighter f;
    f.Run(5);
    // The press falls in frame 6. A window of 0.4 s is 24 frames at 60 per second, so the trigger
    // may come 24 or 25 frames later.
    const int pressed = f.frame + 1;
    f.Run(40, {{pressed, Key("j")}});
    ASSERT_EQ(f.Triggers(), std::vector<std::string>{"NormalAttack"});
    const float latency = static_cast<float>(f.fired[0].first - pressed) / 60.0f;
    EXPECT_GE(latency, 0.4f - 1e-4f);
    EXPECT_LE(latency, 0.4f + 1.0f / 60.0f + 1e-4f);
}

struct WindowCase {
    const char* what;
    int secondKeyFrame;  // the first key goes down in frame 1
    std::vector<std::string> triggers;
};

class BufferWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(BufferWindowTest, CommandsWithinTheWindowFormOneCombo) {
    Fighter f;
    std::map<int, std::function<void(Fighter&)>> script{{1, Key("d")}};
    const auto second = Key("j");
    auto& atSecond = script[GetParam().secondKeyFrame];
    // In the "same frame" case this entry already holds the first key, so the old action is kept
    // and called before the second. In the other cases the map has just made an empty function,
    // which must not be called.
    atSecond = [first = atSecond, second](Fighter& g) {
        if (first) first(g);
        second(g);
    };
    f.Run(80, script);
    EXPECT_EQ(f.Triggers(), GetParam().triggers) << GetParam().what;
}

// The second key in frame 24 comes 23 frames after the first, or 0.383 s, and still joins. In
// frame 27 it is 0.433 s late: the step has already fired and the attack starts a buffer of its
// own, which the 80 frames leave time to play.
INSTANTIATE_TEST_SUITE_P(Window, BufferWindowTest,
                         ::testing::Values(WindowCase{"same frame", 1, {"ForwardAttack"}},
                                           WindowCase{"well inside", 12, {"ForwardAttack"}},
                                           WindowCase{"last frame inside", 24, {"ForwardAttack"}},
                                           WindowCase{"just outside", 27, {"MoveForward", "NormalAttack"}}),
                         testnames::IndexAnd([](const WindowCase& c) { return c.what; }));

TEST(GetCommandInputTest, FacingLeftTurnsScreenDirectionsAround) {
    Fighter f;
    // A negative x scale turns the fighter to the left, so pressing right on the screen means
    // moving backward. Key and stick are tried one after the other and must agree.
    f.object.SetLocalScale({-1, 1});
    f.Run(30, {{1, Key("d")}});
    f.Run(30, {{31, [](Fighter& g) { g.input.SetStick(1, 0); }},
               {32, [](Fighter& g) { g.input.SetStick(0, 0); }}});
    EXPECT_EQ(f.Triggers(), (std::vector<std::string>{"MoveBackward", "MoveBackward"}));
}

TEST(GetCommandInputTest, AHeldStickAddsOneCommandPerSector) {
    Fighter f;
    f.holdMoves = true;  // the fighter stays busy: only the buffer is watched
    f.Step([](Fighter& g) { g.input.SetStick(1, 0); });
    // The stick stays in one sector for six frames and adds one Forward; moving to the diagonal
    // adds the second command. Seven frames are about 0.12 s, so the buffer has not been played
    // yet when it is read.
    f.Run(5);
    f.Step([](Fighter& g) { g.input.SetStick(0.7f, 0.7f); });
    EXPECT_EQ(f.commands.buffer.coms, (std::vector<Command>{Command::Forward, Command::UpForward}));
}

// Unlike a held stick, held buttons add their commands in each polled frame, so three frames give
// three pairs with Attack first.
TEST(GetCommandInputTest, BothButtonsHeldAlternateAttackAndKick) {
    Fighter f;
    f.input.SetButton(game::Util::PUNCH, true);
    f.input.SetButton(game::Util::KICK, true);
    f.Run(3);
    EXPECT_EQ(f.commands.buffer.coms, (std::vector<Command>{Command::Attack, Command::Kick, Command::Attack,
                                                            Command::Kick, Command::Attack, Command::Kick}));
}

TEST(GetCommandInputTest, StickDownBlocksOnceUnlessAHazardForbidsIt) {
    for (bool forbidden : {false, true}) {
        Fighter f;
        NoBlock noBlock;
        // The flags are reached through a shared pointer to a local object, so it is set back to
        // null before that object goes out of scope.
        game::HazardFlags::ins = forbidden ? &noBlock : nullptr;
        f.Run(60, {{1, [](Fighter& g) { g.input.SetStick(0, -1); }},
                   {5, [](Fighter& g) { g.input.SetStick(0, 0); }}});
        game::HazardFlags::ins = nullptr;
        EXPECT_EQ(f.Triggers(), forbidden ? std::vector<std::string>{} : std::vector<std::string>{"IsBlock"});
        // Holds in both rounds: after a block that was played and after one that was refused,
        // nothing may wait in the buffer.
        EXPECT_TRUE(f.commands.buffer.empty());
    }
}

TEST(GetCommandInputTest, CommandsWhileBusyAreLostNotKept) {
    Fighter f;
    f.state.isUsingSkill = true;
    // One command comes from a polled key and one from the on-screen button, as the two reach the
    // command input by different ways.
    f.Run(3, {{1, Key("j")}, {2, [](Fighter& g) { g.buttons.PunchPointDown(); }}});
    f.state.isUsingSkill = false;
    // 40 frames are longer than the buffer window, so a command that had been kept would have
    // fired by now.
    f.Run(40);
    EXPECT_TRUE(f.Triggers().empty());
}

TEST(GetCommandInputTest, ABufferPlayedInTheAirIsDropped) {
    Fighter f;
    f.state.isGrounded = false;
    f.Run(40, {{1, Key("j")}});
    EXPECT_TRUE(f.Triggers().empty());
    EXPECT_TRUE(f.commands.buffer.empty());
    // The dropped move must not mark the fighter as busy, or it would take no commands after
    // landing.
    EXPECT_FALSE(f.state.isUsingSkill);
}

TEST(GetCommandInputTest, APressAfterLettingGoDuringAMoveCounts) {
    Fighter f;
    f.holdMoves = true;
    f.Run(30, {{1, [](Fighter& g) { g.input.SetButton(game::Util::PUNCH, true); }}});
    ASSERT_EQ(f.Triggers(), std::vector<std::string>{"NormalAttack"});
    // Let go while busy (not polled), then the move ends and the button goes down again.
    f.Run(5, {{31, [](Fighter& g) { g.input.SetButton(game::Util::PUNCH, false); }}});
    // One free frame with the button up comes before the new press in frame 37, so the command
    // input can see that it was let go.
    f.state.isUsingSkill = false;
    f.Run(1);
    f.Run(30, {{37, [](Fighter& g) { g.input.SetButton(game::Util::PUNCH, true); }}});
    EXPECT_EQ(f.Triggers(), (std::vector<std::string>{"NormalAttack", "NormalAttack"}));
}

int Count(const std::vector<std::string>& triggers, const std::string& name) {
    return static_cast<int>(std::count(triggers.begin(), triggers.end(), name));
}

// Every way of holding a direction repeats its move after each finished one, and letting go ends
// the repeats at once: not one more step.
struct HoldCase {
    const char* name;
    std::function<void(Fighter&)> hold;
    std::function<void(Fighter&)> letGo;
    std::string trigger;
};

class HeldDirectionTest : public ::testing::TestWithParam<HoldCase> {};

// The first run counts the repeats, the second lets go in its first frame, and the third must add
// nothing. With about 25 frames per move, 98 held frames leave room for at least three.
TEST_P(HeldDirectionTest, RepeatsTheMoveWhileHeldAndStopsWhenLetGo) {
    const HoldCase& c = GetParam();
    Fighter f;
    f.Run(100, {{2, c.hold}});  // the command input is on the bus from its first frame
    const int whileHeld = Count(f.Triggers(), c.trigger);
    EXPECT_GE(whileHeld, 3) << "each finished move is followed by the same move";
    // No other trigger may appear: holding a direction must not slip into idle or another move
    // between repeats.
    EXPECT_EQ(whileHeld, static_cast<int>(f.Triggers().size()));
    f.Run(100, {{f.frame + 1, c.letGo}});
    EXPECT_LE(Count(f.Triggers(), c.trigger), whileHeld + 1) << "at most the move already buffered";
    const int afterLetGo = static_cast<int>(f.Triggers().size());
    f.Run(100);
    EXPECT_EQ(static_cast<int>(f.Triggers().size()), afterLetGo);
}

// The S key expects "IsBlock" because the table gives Down the same trigger as Block.
INSTANTIATE_TEST_SUITE_P(
    Holds, HeldDirectionTest,
    ::testing::Values(HoldCase{"OnScreenForwardButton", [](Fighter& f) { f.buttons.ForwardPointerDown(); },
                               [](Fighter& f) { f.buttons.MovePointerUp(); }, "MoveForward"},
                      HoldCase{"KeyD", [](Fighter& f) { f.input.HoldKey("d", true); },
                               [](Fighter& f) { f.input.HoldKey("d", false); }, "MoveForward"},
                      HoldCase{"KeyS", [](Fighter& f) { f.input.HoldKey("s", true); },
                               [](Fighter& f) { f.input.HoldKey("s", false); }, "IsBlock"},
                      HoldCase{"Stick", [](Fighter& f) { f.input.SetStick(1, 0); },
                               [](Fighter& f) { f.input.SetStick(0, 0); }, "MoveForward"}),
    testnames::IndexAnd([](const HoldCase& c) { return c.name; }));

// The stick let go while a step is under way: that step is the last.
TEST(GetCommandInputTest, LettingGoOfTheStickDuringAStepEndsTheWalk) {
    Fighter f;
    // Without this the step would end in the frame of its trigger, and the stick could not be let
    // go during it.
    f.holdMoves = true;
    f.Run(30, {{1, [](Fighter& g) { g.input.SetStick(1, 0); }}});
    ASSERT_EQ(f.Triggers(), std::vector<std::string>{"MoveForward"});
    f.Run(10, {{f.frame + 1, [](Fighter& g) { g.input.SetStick(0, 0); }}});
    f.state.isUsingSkill = false;  // the step ends
    // 60 frames hold more than two buffer windows, enough for a leftover Forward to fire a second
    // step.
    f.Run(60);
    EXPECT_EQ(f.Triggers(), std::vector<std::string>{"MoveForward"});
}

// Under the no-block arena rule neither the stick, the Down key nor holding it blocks.
TEST(GetCommandInputTest, NoKeyBlocksUnderTheNoBlockRule) {
    // The round without the rule proves that the same tap and hold do block, so the absence of
    // blocks in the other round means something.
    for (bool forbidden : {false, true}) {
        Fighter f;
        NoBlock noBlock;
        game::HazardFlags::ins = forbidden ? &noBlock : nullptr;
        f.Run(60, {{1, Key("s")}});
        f.Run(60, {{f.frame + 1, [](Fighter& g) { g.input.HoldKey("s", true); }}});
        game::HazardFlags::ins = nullptr;
        EXPECT_EQ(Count(f.Triggers(), "IsBlock") > 0, !forbidden) << "forbidden " << forbidden;
    }
}

// Quick input on for one scope (the settings are shared by every fighter).
struct QuickInput {
    explicit QuickInput(bool on) { game::InputSettings::Current().quickInput = on; }
    // The settings go back to their defaults, not to what they were before, so two of these must
    // not be nested.
    ~QuickInput() { game::InputSettings::Current() = {}; }
};

// Frames from the press of `key` (after five quiet frames) to the trigger it fires.
int FramesToTrigger(const char* key, bool quick, const std::string& trigger) {
    QuickInput setting(quick);
    Fighter f;
    f.Run(5);
    const int pressed = f.frame + 1;
    f.Run(40, {{pressed, Key(key)}});
    EXPECT_EQ(f.Triggers(), std::vector<std::string>{trigger}) << key << " quick " << quick;
    // The result is -1 if nothing fired, so a failed run does not read from an empty list.
    return f.fired.empty() ? -1 : f.fired[0].first - pressed;
}

// With quick input a command that no longer combo can extend plays in the frame it is pressed; one
// that a longer combo continues waits out the buffering time as without it.
TEST(GetCommandInputTest, QuickInputPlaysOnlyUnextendableCombosAtOnce) {
    EXPECT_GE(FramesToTrigger("k", false, "Kick_Normal"), 24);
    EXPECT_EQ(FramesToTrigger("k", true, "Kick_Normal"), 0);
    const int forward = FramesToTrigger("d", false, "MoveForward");
    EXPECT_GE(forward, 24);
    EXPECT_EQ(FramesToTrigger("d", true, "MoveForward"), forward);
}

// The combo a quick player completes inside the window plays when its last command comes in.
TEST(GetCommandInputTest, QuickInputPlaysACompletedComboWhenItsLastCommandComesIn) {
    QuickInput setting(true);
    Fighter f;
    // The first key has to wait, as Attack may follow; the second completes a combo that nothing
    // continues, so it fires in frame 10 and not when the window ends at about frame 25.
    f.Run(30, {{1, Key("d")}, {10, Key("j")}});
    ASSERT_EQ(f.Triggers(), std::vector<std::string>{"ForwardAttack"});
    EXPECT_EQ(f.fired[0].first, 10);
}

}  // namespace
