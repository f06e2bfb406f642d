/*
 * Sends pointer events at canvas coordinates into a scene of overlapping widgets and checks which
 * object is hit and whether a button clicks. The raycast tests cover draw order, masks, inactive
 * objects and the sorting order of canvases. The button tests follow a press from down through
 * move to up, including a release elsewhere, a button switched off in between and a scroll view
 * that takes the drag over.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::Button;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Vector2;

// Back to front: a full-screen backdrop, a button, a label over the button that lets the pointer
// through, a switched-off panel and a disabled image over everything, and a masked strip whose
// child pokes out of the mask.
struct HudFixture : uitest::UiTestCanvas {
    HudFixture() {
        Widget("backdrop", {0, 0, 1920, 1080}).AddComponent<Image>();
        // Rectangles are x, y, width and height, so the button covers x from 100 up to 300 and y
        // from 100 up to 200, right and bottom edges excluded.
        GameObject& button = Widget("button", {100, 100, 200, 100});
        button.AddComponent<Image>();
        clicker = &button.AddComponent<Button>();
        clicker->AddListener([this] { ++clicks; });
        Widget("label", {100, 100, 200, 100}).AddComponent<engine::Text>().text = "Play";
        GameObject& panel = Widget("hiddenPanel", {0, 0, 1920, 1080});
        panel.AddComponent<Image>();
        panel.SetActive(false);
        Widget("disabledImage", {0, 0, 1920, 1080}).AddComponent<Image>().SetEnabled(false);
        GameObject& mask = Widget("mask", {1000, 0, 100, 100});
        mask.AddComponent<engine::RectMask>();
        // The position is relative to the mask, so the child spans x from 1000 to 1300 while the
        // mask shows just the part up to 1100.
        Widget("masked", {0, 0, 300, 100}, &mask).AddComponent<Image>();
    }
    void Click(Vector2 down, Vector2 up) {
        events.PointerDown(down);
        events.PointerUp(up);
    }
    // The scene belongs to the base class and is therefore built before this member refers to it.
    EventSystem events{scene};
    Button* clicker = nullptr;
    int clicks = 0;
};

TEST(EventSystem, RaycastTakesTheTopmostActiveTarget) {
    HudFixture ui;
    // The point (1200, 50) lies within the masked child's own rectangle but outside the mask, so
    // the hit must pass through to the backdrop.
    const struct {
        Vector2 point;
        const char* expected;
    } cases[] = {
        {{150, 150}, "button"},    // under a label that is no raycast target
        {{50, 50}, "backdrop"},    // nothing else there; inactive panel and disabled image skipped
        {{1050, 50}, "masked"},    // inside the mask
        {{1200, 50}, "backdrop"},  // the masked child's part outside the mask
        {{299, 199}, "button"},    // last pixel inside
        {{300, 150}, "backdrop"},  // right edge belongs to the next rect
    };
    for (const auto& c : cases) {
        GameObject* hit = ui.events.Raycast(c.point);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.expected) << c.point.x << "," << c.point.y;
    }
    ui.root.SetActive(false);
    EXPECT_EQ(ui.events.Raycast({150, 150}), nullptr) << "a switched-off canvas is not hit";
}

TEST(EventSystem, HigherSortingOrderCanvasIsHitFirst) {
    HudFixture ui;
    GameObject& overlay = ui.scene.CreateGameObject("overlay");
    // The overlay is a canvas of its own beside the root, and its image also covers the point
    // (150, 150) where the button lies.
    overlay.AddComponent<engine::Canvas>().sortingOrder = 5;
    ui.Widget("overlayImage", {0, 0, 400, 400}, &overlay).AddComponent<Image>();
    // With 10 against 5 the root canvas wins although the overlay was created later. Setting it to
    // 0 turns the result round, so the order is looked up anew for a raycast.
    ui.root.GetComponent<engine::Canvas>()->sortingOrder = 10;
    EXPECT_EQ(ui.events.Raycast({150, 150})->name(), "button");
    ui.root.GetComponent<engine::Canvas>()->sortingOrder = 0;
    EXPECT_EQ(ui.events.Raycast({150, 150})->name(), "overlayImage");
}

TEST(Button, ClickNeedsDownAndUpOnTheSameButton) {
    const struct {
        const char* name;
        Vector2 down;
        Vector2 up;
        bool interactable;
        int clicks;
    } cases[] = {
        {"down and up on it", {150, 150}, {160, 160}, true, 1},
        {"released elsewhere", {150, 150}, {500, 500}, true, 0},
        {"pressed elsewhere, released on it", {500, 500}, {150, 150}, true, 0},
        {"not interactable", {150, 150}, {150, 150}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case starts the click count at 0 and leaves no press from the case
        // before.
        HudFixture ui;
        ui.clicker->interactable = c.interactable;
        ui.Click(c.down, c.up);
        EXPECT_EQ(ui.clicks, c.clicks);
        // The press must be gone after the release, whether or not it led to a click.
        EXPECT_FALSE(ui.clicker->isPressed());
    }
}

TEST(Button, IsPressedWhileHeldAndSelectedAfterwards) {
    HudFixture ui;
    ui.events.PointerDown({150, 150});
    EXPECT_TRUE(ui.clicker->isPressed());
    EXPECT_EQ(ui.events.currentSelectedGameObject(), &ui.clicker->gameObject());
    // Wandering off and back without a drag handler to take over keeps the press.
    ui.events.PointerMove({600, 600});
    // The click is decided by where the pointer goes down and up, not by the path between.
    ui.events.PointerUp({150, 150});
    EXPECT_EQ(ui.clicks, 1);
    ui.events.PointerDown({50, 50});
    EXPECT_EQ(ui.events.currentSelectedGameObject(), nullptr) << "the backdrop has no handler";
}

TEST(Button, ButtonSwitchedOffDuringThePressDoesNotClick) {
    HudFixture ui;
    ui.events.PointerDown({150, 150});
    ui.clicker->gameObject().SetActive(false);
    ui.events.PointerUp({150, 150});
    // Switching the button on again before the checks would expose a press that was merely hidden
    // while the object was inactive.
    ui.clicker->gameObject().SetActive(true);
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_FALSE(ui.clicker->isPressed());
}

TEST(Button, DragTakenByAScrollViewCancelsTheClick) {
    uitest::UiTestCanvas ui;
    GameObject& view = ui.Widget("view", {0, 0, 400, 200});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    // The content is 1000 wide in a view of 400, so it has room to scroll to the left, and its
    // start edge is at 0.
    GameObject& content = ui.Widget("content", {0, 0, 1000, 200}, &view);
    scroll.SetContent(&content);
    GameObject& item = ui.Widget("item", {0, 0, 200, 200}, &content);
    item.AddComponent<Image>();
    int clicks = 0;
    item.AddComponent<Button>().AddListener([&clicks] { ++clicks; });

    EventSystem events(ui.scene);
    events.PointerDown({100, 100});
    events.PointerMove({95, 100});  // under the drag threshold: still a press
    EXPECT_TRUE(item.GetComponent<Button>()->isPressed());
    // The pointer is now 60 from where it went down, past the threshold, so the scroll view takes
    // the drag and the button loses its press.
    events.PointerMove({40, 100});
    EXPECT_FALSE(item.GetComponent<Button>()->isPressed());
    EXPECT_TRUE(scroll.isDragging());
    const auto contentX = [&content] {
        return content.GetComponent<engine::RectTransform>()->canvasRect().x;
    };
    // The content follows the step from the previous move, 40 - 95 = -55, and not the -60 from the
    // point of the press.
    EXPECT_FLOAT_EQ(contentX(), -55) << "the move that starts the drag moves the content";
    events.PointerMove({200, 100});
    // The step of 160 would bring the content to -55 + 160 = 105; it stops at 0 so that no gap
    // opens at the left.
    EXPECT_FLOAT_EQ(contentX(), 0) << "held at the start edge";
    // The pointer is released over the item again, so the missing click comes from the cancelled
    // press and not from the position.
    events.PointerUp({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll.isDragging());
}

}  // namespace
