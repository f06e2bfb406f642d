/*
 * Exercises the static input state that devices, keys and the pointer write to and that game code
 * reads by name. Sample turns what was written into one frame with held, down and up states, so
 * each test writes, samples and then reads. An injected frame takes the place of the devices for
 * one sample. The state outlives a test, so the fixture resets it before and after.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ButtonEdgesShowForOneFrameEachAndHoldBetween) {
    struct Frame {
        bool press;  // device state written before the sample
        bool held, down, up;
    };
    // One press from start to end: idle, pressed, kept, released, idle. The order matters, because
    // an edge depends on the frame before it.
    const Frame frames[] = {
        {false, false, false, false}, {true, true, true, false},    {true, true, false, false},
        {false, false, false, true},  {false, false, false, false},
    };
    for (const Frame& f : frames) {
        Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Punch, f.press);
        Input::Sample();
        EXPECT_EQ(Input::GetButton("Punch"), f.held);
        EXPECT_EQ(Input::GetButtonDown("Punch"), f.down);
        EXPECT_EQ(Input::GetButtonUp("Punch"), f.up);
        EXPECT_FALSE(Input::GetButton("Kick"));
    }
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenOnceThenReleased) {
    // Both events arrive before the sample, when the key is already up again. The press must still
    // be shown for one frame, which puts the release on the next.
    Input::SetKey(Key::K, true);
    Input::SetKey(Key::K, false);
    Input::Sample();
    EXPECT_TRUE(Input::GetKeyDown(Key::K));
    EXPECT_TRUE(Input::GetButton("Kick"));  // the keyboard drives the virtual buttons
    EXPECT_TRUE(Input::GetButtonDown("Kick"));
    Input::Sample();
    EXPECT_TRUE(Input::GetKeyUp("k"));
    EXPECT_TRUE(Input::GetButtonUp("Kick"));
    EXPECT_FALSE(Input::GetButton("Kick"));
}

TEST_F(InputTest, KeyboardMovesTheAxesAndOpposingKeysCancel) {
    struct Case {
        std::vector<Key> keys;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},           {{Key::Right}, 1, 0},        {{Key::A}, -1, 0}, {{Key::W, Key::D}, 1, 1},
        {{Key::Down}, 0, -1}, {{Key::Left, Key::D}, 0, 0},
    };
    for (const Case& c : cases) {
        // Keys stay held until they are written as up, so without this the keys of one case would
        // leak into the next.
        Input::Reset();
        for (Key k : c.keys) Input::SetKey(k, true);
        Input::Sample();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical);
    }
    Input::Reset();
    // Cuts the keyboard off from the virtual controls only; the key itself still reads as held.
    Input::SetKeyboardDrivesControls(false);
    Input::SetKey(Key::Right, true);
    Input::Sample();
    EXPECT_TRUE(Input::GetKey(Key::Right));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, DevicesCombineByLargestAxisAndAnyHeldButton) {
    // The value with the largest magnitude wins and keeps its sign. Horizontally 5 is clamped to 1
    // and beats 0.4 and -0.7; vertically -0.9 beats 0.2 and the NaN is passed over. Once the
    // script lets go, -0.7 wins over 0.4.
    Input::SetDeviceAxes(InputDevice::Gamepad, 0.4f, -0.9f);
    Input::SetDeviceAxes(InputDevice::Touch, -0.7f, 0.2f);
    Input::SetDeviceAxes(InputDevice::Script, 5, std::numeric_limits<float>::quiet_NaN());
    Input::Sample();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);  // clamped to the range
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.9f);
    Input::SetDeviceAxes(InputDevice::Script, 0, 0);
    Input::Sample();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.7f);

    Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Kick, true);
    Input::SetDeviceButton(InputDevice::Touch, VirtualButton::Kick, true);
    Input::Sample();
    Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Kick, false);
    Input::Sample();
    EXPECT_TRUE(Input::GetButton("Kick"));  // still held on the other device: no release
    EXPECT_FALSE(Input::GetButtonUp("Kick"));
}

TEST_F(InputTest, AnInjectedFrameIsExactlyWhatTheNextSampleReads) {
    InputFrame replayed;
    replayed.horizontal = -0.5f;
    // Held and down are both filled in by hand, because an injected frame is taken as it is,
    // without edges being worked out for it.
    replayed.buttons = replayed.buttonsDown = ButtonBit(VirtualButton::Punch);
    replayed.keys = KeyBit(Key::Escape);
    Input::SetKey(Key::J, true);  // a live device is ignored for that frame
    Input::InjectFrame(replayed);
    Input::Sample();
    EXPECT_EQ(Input::frame(), replayed);
    EXPECT_TRUE(Input::GetKey("Esc"));
    EXPECT_FALSE(Input::GetKey(Key::J));
    Input::Sample();  // then the devices again
    EXPECT_TRUE(Input::GetKey(Key::J));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, PointerPressMoveAndReleaseHaveEdges) {
    Input::PointerDown({100, 200});
    Input::Sample();
    EXPECT_TRUE(Input::pointer().pressed);
    EXPECT_TRUE(Input::pointer().held);
    Input::PointerMove({150, 220});
    Input::Sample();
    // The press shows for one sample, while held lasts until the release.
    EXPECT_FALSE(Input::pointer().pressed);
    EXPECT_EQ(Input::pointer().position, (Vector2{150, 220}));
    Input::PointerUp({160, 230});
    Input::Sample();
    EXPECT_TRUE(Input::pointer().released);
    EXPECT_FALSE(Input::pointer().held);
}

TEST_F(InputTest, UnknownNamesReadNothingAndAreLoggedOnce) {
    Input::SetDeviceButton(InputDevice::Gamepad, VirtualButton::Punch, true);
    Input::Sample();
    EXPECT_FALSE(Input::GetButton("punch"));  // names are exact
    EXPECT_FALSE(Input::GetButton("punch"));
    // An unknown axis reads 0, just like one at rest, so the log line is what tells a misspelt
    // name from an idle stick.
    EXPECT_EQ(Input::GetAxis("Horizontall"), 0);
    EXPECT_FALSE(Input::GetKey("F13"));
    // Four failed lookups leave three lines, because the second "punch" adds none.
    EXPECT_EQ(Log::Lines().size(), 3u);
    EXPECT_TRUE(Log::Contains("unknown button \"punch\""));
    EXPECT_TRUE(Log::Contains("unknown axis \"Horizontall\""));
}

TEST_F(InputTest, KeysByNameRoundTrip) {
    // Counts through the enumerators, which must run from 0 to Count without gaps. A key without a
    // name of its own fails here, since its name would not lead back to it.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        EXPECT_EQ(KeyByName(KeyName(key)), key);
    }
    // Key names are looser than button names: another letter case and an alias both find the key.
    EXPECT_EQ(KeyByName("ESC"), Key::Escape);
    EXPECT_EQ(KeyByName("Return"), Key::Enter);
    EXPECT_FALSE(KeyByName("tab").has_value());
}

}  // namespace
}  // namespace engine
