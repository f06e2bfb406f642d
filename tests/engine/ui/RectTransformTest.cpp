/*
 * Resolves a child's rectangle through two parents and compares it with hand-worked canvas pixels.
 * Each table row gives one placement for the parent and one for the child; Apply copies them onto
 * two objects that have a third, without a rect of its own, between them. The test then asks only
 * the child for its canvas rectangle, so an error at any level of the chain shows up in that one
 * result.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestCanvas.h"

namespace {

using engine::CanvasRect;
using engine::Vector2;

// The rows below fill this by position, so the order of the fields matters. Fields a row leaves
// out keep these defaults: centred on the parent, no size, unscaled.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{};
    Vector2 scale{1, 1};
    Vector2 offset{};  // the object's local position
};

// For example, a centred 200x100 child has its corner at 960 - 100 = 860 and 1080 / 2 - 50 = 490.
struct LayoutCase {
    const char* name;
    Placement parent;
    Placement child;
    CanvasRect expected;
};

// Anchors from corner to corner with a zero size make this rect equal the canvas, so a child's
// numbers can be read as canvas pixels.
const Placement kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, {1, 1}, {}};

// Canvas 1920x1080, y down: anchors and pivots of (0, 0) are the top-left corner.
const LayoutCase kCases[] = {
    {"centred in a stretched parent", kFullScreen, {.size = {200, 100}}, {860, 490, 200, 100}},
    {"top-left corner, pivot top-left",
     kFullScreen,
     {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
     {10, 20, 100, 50}},
    {"bottom-right corner, pivot bottom-right, negative position moves up and left",
     kFullScreen,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}},
     {1810, 1020, 100, 50}},
    {"stretched with a margin",
     kFullScreen,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -20}},
     {20, 10, 1880, 1060}},
    {"horizontal band in a small parent",
     {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}},
     {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 40}},
     {100, 180, 400, 40}},
    {"parent scaled 2x about its centre scales the child and its place",
     {.size = {400, 200}, .scale = {2, 2}},
     {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}},
     {580, 360, 100, 100}},
    {"child scaled about its own pivot",
     kFullScreen,
     {.size = {200, 100}, .scale = {0.5f, 2}},
     {910, 440, 100, 200}},
    {"local position offset adds to the anchored position",
     kFullScreen,
     {.position = {5, 5}, .size = {200, 100}, .offset = {30, -40}},
     {895, 455, 200, 100}},
    {"margins wider than the parent collapse to an empty rect",
     {{0, 0}, {0, 0}, {0, 0}, {}, {100, 100}},
     {{0, 0}, {1, 1}, {0, 0}, {}, {-300, -300}},
     {0, 0, 0, 0}},
};

void Apply(engine::GameObject& o, const Placement& p) {
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.pivot = p.pivot;
    rect.anchoredPosition = p.position;
    // The size adds to the span between the anchors: -40 on a 1920 wide stretch leaves 1880, while
    // -300 on a 100 wide parent would go negative and is expected as 0.
    rect.sizeDelta = p.size;
    // Scale and offset belong to the object, not to the rect.
    o.SetLocalScale(p.scale);
    o.SetLocalPosition(p.offset);
}

TEST(RectTransform, CanvasRectThroughTheParentChain) {
    for (const LayoutCase& c : kCases) {
        // Names the row in a failure, since the rows share the same checks.
        SCOPED_TRACE(c.name);
        uitest::UiTestCanvas ui;
        engine::GameObject& parent = ui.scene.CreateGameObject("parent", &ui.root);
        Apply(parent, c.parent);
        // A plain grouping object between the two is transparent to layout.
        engine::GameObject& group = ui.scene.CreateGameObject("group", &parent);
        engine::GameObject& child = ui.scene.CreateGameObject("child", &group);
        Apply(child, c.child);

        const CanvasRect r = child.GetComponent<engine::RectTransform>()->canvasRect();
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

}  // namespace
