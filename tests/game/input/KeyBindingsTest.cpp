/*
 * Changes key and gamepad bindings, stores them and checks that the input source follows them.
 * Binding keeps two commands from sharing a key or an attack button, and loading falls back to
 * defaults for values it can't use. A binding goes from the object to the store, back into a
 * second object, and from there to the source.
 */
#include "game/input/KeyBindings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/TempFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/input/EngineInputSource.h"

namespace game {
namespace {

using engine::Key;

// Punch starts on J and Kick on K. Giving K to Punch hands J to Kick, so neither command is left
// without a key. A refused menu key leaves the old binding as it was.
TEST(KeyBindingsTest, BindingATakenKeySwapsTheTwoCommands) {
    KeyBindings b;
    ASSERT_TRUE(b.Bind(BoundCommand::Punch, Key::K));
    EXPECT_EQ(b.keys[static_cast<size_t>(BoundCommand::Punch)], Key::K);
    EXPECT_EQ(b.keys[static_cast<size_t>(BoundCommand::Kick)], Key::J);
    for (Key menu : {Key::Escape, Key::Enter, Key::F11}) EXPECT_FALSE(b.Bind(BoundCommand::Up, menu));
    EXPECT_EQ(b.keys[static_cast<size_t>(BoundCommand::Up)], Key::W);
}

// Punch starts on X and Kick on B, each held as a bit mask. When Punch takes A, Kick would have no
// button left, so it returns to B. Up can't be bound to the gamepad at all.
TEST(KeyBindingsTest, AGamepadButtonGivesOneAttackOnly) {
    KeyBindings b;
    ASSERT_TRUE(b.BindPad(BoundCommand::Kick, PadButton::A));
    EXPECT_EQ(b.kickButtons, KeyBindings::PadBit(PadButton::A));
    EXPECT_EQ(b.punchButtons, KeyBindings::PadBit(PadButton::X));
    ASSERT_TRUE(b.BindPad(BoundCommand::Punch, PadButton::A));
    EXPECT_EQ(b.punchButtons, KeyBindings::PadBit(PadButton::A));
    EXPECT_EQ(b.kickButtons, KeyBindings::PadBit(PadButton::B)) << "kick keeps a button";
    EXPECT_FALSE(b.BindPad(BoundCommand::Up, PadButton::Y));
}

TEST(KeyBindingsTest, ARebindingSurvivesARestartAndIsWhatTheCommandInputReads) {
    engine::testing::TempFolder folder;
    const std::string file = folder / "progress.db";
    {
        // The inner scope closes the store before the file is opened again, so the values read
        // later come from the file and not from this object.
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        KeyBindings b = KeyBindings::Load(store);
        ASSERT_TRUE(b.Bind(BoundCommand::Punch, Key::L));
        ASSERT_TRUE(b.BindPad(BoundCommand::Punch, PadButton::Y));
        ASSERT_TRUE(b.Save(store));
    }
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    const KeyBindings loaded = KeyBindings::Load(store);
    EXPECT_EQ(loaded.keys[static_cast<size_t>(BoundCommand::Punch)], Key::L);
    EXPECT_EQ(loaded.punchButtons, KeyBindings::PadBit(PadButton::Y));

    engine::Input::Reset();
    // The source gets a pointer to the loaded bindings, so they have to live as long as it does.
    const EngineInputSource source(&loaded);
    engine::Input::SetKey(Key::L, true);
    engine::Input::Sample();
    // "j" names the punch command here, not the key itself, so it answers to whichever key is
    // bound to it.
    EXPECT_TRUE(source.GetKeyDown("j")) << "L now punches";
    engine::Input::SetKey(Key::L, false);
    engine::Input::SetKey(Key::J, true);
    engine::Input::Sample();
    EXPECT_FALSE(source.GetKeyDown("j")) << "J no longer does";
    // L was not taken by another command, so there was no swap and J does not kick either.
    EXPECT_FALSE(source.GetKeyDown("k"));
    engine::Input::Reset();
}

struct StoredValue {
    const char* name;
    const char* key;
    int value;
};

class KeyBindingsDamageTest : public ::testing::TestWithParam<StoredValue> {};

// Each case spoils one stored value and compares all bindings with the defaults, so a bad value
// must not disturb its neighbours either.
TEST_P(KeyBindingsDamageTest, AnUnusableValueKeepsTheDefaultWithALogLine) {
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(":memory:"));
    ASSERT_TRUE(store.SetInt(GetParam().key, GetParam().value));
    // Clears earlier lines, so the one found below was written by this load.
    engine::Log::Clear();
    const KeyBindings loaded = KeyBindings::Load(store);
    const KeyBindings defaults;
    EXPECT_EQ(loaded.keys, defaults.keys);
    EXPECT_EQ(loaded.punchButtons, defaults.punchButtons);
    EXPECT_EQ(loaded.kickButtons, defaults.kickButtons);
    EXPECT_TRUE(engine::Log::Contains("controls: ")) << GetParam().name;
}

// The key cases cover both ends of the range and a menu key that is in range but not allowed. The
// gamepad cases cover an empty mask, one with bits past the last button and one that clashes with
// Punch.
INSTANTIATE_TEST_SUITE_P(
    Values, KeyBindingsDamageTest,
    ::testing::Values(StoredValue{"NegativeKey", "Controls key Punch", -3},
                      StoredValue{"KeyPastTheLast", "Controls key Punch", 400},
                      StoredValue{"MenuKey", "Controls key Up", static_cast<int>(Key::Escape)},
                      StoredValue{"NoPadButton", "Controls pad Kick", 0},
                      StoredValue{"PadButtonsPastTheLast", "Controls pad Kick", 99},
                      StoredValue{"SharedPadButton", "Controls pad Kick", 1}),
    [](const ::testing::TestParamInfo<StoredValue>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game
