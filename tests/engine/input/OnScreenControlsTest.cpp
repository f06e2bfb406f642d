#include "engine/input/OnScreenControls.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class OnScreenControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        Input::SetOnScreenControls(&controls);
    }
    void TearDown() override { Input::Reset(); }

    OnScreenControls controls;
};

TEST_F(OnScreenControlsTest, StickOffsetsBecomeAxesWithUpPositive) {
    const Vector2 c = controls.joystick.centre;
    const float r = controls.joystick.radius;
    struct Case {
        Vector2 offset;  // canvas pixels from the centre (y down)
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{r, 0}, 1, 0},                 // right
        {{0, -r}, 0, 1},                // canvas up is "Vertical" +1
        {{0, r / 2}, 0, -0.5f},         // half way down
        {{-2 * r, 0}, -1, 0},           // beyond the rim: clamped to the circle
        {{r, r}, 0.70711f, -0.70711f},  // diagonal, beyond the rim
        {{r * 0.1f, r * 0.1f}, 0, 0},   // inside the dead zone
    };
    for (const Case& k : cases) {
        Input::PointerDown(c);
        Input::Sample();
        Input::PointerMove(c + k.offset);
        Input::Sample();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), k.horizontal, 1e-4f) << k.offset.x << "," << k.offset.y;
        EXPECT_NEAR(Input::GetAxis("Vertical"), k.vertical, 1e-4f) << k.offset.x << "," << k.offset.y;
        EXPECT_TRUE(Input::pointer().captured);
        Input::PointerUp(c + k.offset);
        Input::Sample();
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
        EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    }
}

TEST_F(OnScreenControlsTest, APressOutsideTheStickDoesNotMoveItAndIsLeftToWidgets) {
    Input::PointerDown({960, 300});
    Input::Sample();
    Input::PointerMove(controls.joystick.centre);  // dragging onto the stick does not take it
    Input::Sample();
    EXPECT_FALSE(Input::pointer().captured);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(OnScreenControlsTest, ButtonsHoldUntilReleasedEvenWhenThePointerSlidesOff) {
    Input::PointerDown(controls.punch.centre);
    Input::Sample();
    EXPECT_TRUE(Input::GetButtonDown("Punch"));
    EXPECT_FALSE(Input::GetButton("Kick"));
    Input::PointerMove({960, 540});
    Input::Sample();
    EXPECT_TRUE(Input::GetButton("Punch"));
    Input::PointerUp({960, 540});
    Input::Sample();
    EXPECT_TRUE(Input::GetButtonUp("Punch"));

    // A tap between frames still presses for one frame.
    Input::PointerDown(controls.kick.centre);
    Input::PointerUp(controls.kick.centre);
    Input::Sample();
    EXPECT_TRUE(Input::GetButtonDown("Kick"));
    Input::Sample();
    EXPECT_TRUE(Input::GetButtonUp("Kick"));
}

// A press on an interface element that lies over a control is the element's, unless touches over
// the interface are set to reach the controls.
TEST_F(OnScreenControlsTest, APressOverAnInterfaceElementReachesTheControlsOnlyWhenAllowed) {
    const Vector2 stick = controls.joystick.centre, punch = controls.punch.centre;
    Input::SetInterfaceHitTest([stick, punch](Vector2 p) { return p == stick || p == punch; });
    for (bool reach : {false, true}) {
        Input::SetTouchesOverInterfaceReachControls(reach);
        Input::PointerDown(stick);
        Input::Sample();
        Input::PointerMove(stick + Vector2{controls.joystick.radius, 0});
        Input::Sample();
        EXPECT_EQ(Input::pointer().captured, reach) << "reach " << reach;
        EXPECT_EQ(Input::GetAxis("Horizontal"), reach ? 1.0f : 0.0f) << "reach " << reach;
        Input::PointerUp(stick);
        Input::Sample();
        Input::PointerDown(punch);
        Input::Sample();
        EXPECT_EQ(Input::GetButton("Punch"), reach) << "reach " << reach;
        Input::PointerUp(punch);
        Input::Sample();
    }
    // Beside the interface the controls take the press whatever the setting.
    Input::SetTouchesOverInterfaceReachControls(false);
    Input::PointerDown(controls.kick.centre);
    Input::Sample();
    EXPECT_TRUE(Input::GetButton("Kick"));
}

TEST_F(OnScreenControlsTest, DrawsTheStickAndBothLabelledButtons) {
    Renderer renderer;
    renderer.BeginFrame(Hex(0));
    controls.Draw(renderer);
    const DrawList& list = renderer.drawList();
    EXPECT_EQ(list.Count(DrawKind::Circle), 4);  // stick base and knob, two buttons
    ASSERT_EQ(list.texts().size(), 2u);
    EXPECT_EQ(list.texts()[0].text, "Punch");
    EXPECT_EQ(list.texts()[1].text, "Kick");
}

}  // namespace
}  // namespace engine
