/*
 * Drives a scroll view by direct calls and by a simulated pointer, and reads the result from where
 * the content ends up on the canvas. The fixture builds a viewport with larger content under it
 * and links the two. Tests that depend on time step the scene frame by frame, because the glide
 * after a release advances only there.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiTestCanvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vector2;

constexpr float kFrame = 1 / 60.f;

// A 400x200 viewport at (100, 100) over a 1000x600 content: 600 pixels hidden across, 400 down.
struct ScrollFixture : uitest::UiTestCanvas {
    // Runs after the members below are initialised, so the view, the content and the scroll
    // component already exist here.
    ScrollFixture() {
        view.AddComponent<engine::Image>();
        scroll.SetContent(&content);
    }
    // In canvas pixels, so content at rest reads (100, 100), the viewport's own corner, and not
    // (0, 0).
    Vector2 ContentCorner() const {
        const engine::CanvasRect r = content.GetComponent<engine::RectTransform>()->canvasRect();
        return {r.x, r.y};
    }
    // Keep this order: the content is created under the view, and the scroll component is added to
    // it.
    GameObject& view = Widget("View", {100, 100, 400, 200});
    GameObject& content = Widget("Content", {0, 0, 1000, 600}, &view);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
};

TEST(ScrollRect, ContentStaysWithinTheViewport) {
    const struct {
        Vector2 move;
        Vector2 corner;  // content's top-left corner after the move, canvas pixels
        // The share of the hidden distance already scrolled, 0 at the left or top and 1 at the
        // right or bottom: -300 of 600 is 0.5, -100 of 400 is 0.25.
        Vector2 normalized;
    } cases[] = {
        {{-300, -100}, {-200, 0}, {0.5f, 0.25f}},
        {{-5000, 0}, {-500, 100}, {1, 0}},   // held at the right edge
        {{5000, 5000}, {100, 100}, {0, 0}},  // held at the start
        {{0, -5000}, {100, -300}, {0, 1}},   // held at the bottom edge
    };
    for (const auto& c : cases) {
        // Moves are relative, so each row starts from fresh content.
        ScrollFixture ui;
        ui.scroll.MoveContent(c.move);
        EXPECT_EQ(ui.ContentCorner(), c.corner) << c.move.x << "," << c.move.y;
        EXPECT_EQ(ui.scroll.normalizedPosition(), c.normalized);
    }
}

TEST(ScrollRect, NormalizedPositionSetAndClamped) {
    ScrollFixture ui;
    ui.scroll.SetNormalizedPosition({0.5f, 1});
    // Across 100 - 0.5 * 600 = -200, down 100 - 1 * 400 = -300.
    EXPECT_EQ(ui.ContentCorner(), (Vector2{-200, -300}));
    ui.scroll.SetHorizontalNormalizedPosition(1.5f);
    // 1.5 is held at 1, and setting one axis leaves the other as it was.
    EXPECT_EQ(ui.scroll.normalizedPosition(), (Vector2{1, 1}));
    ui.scroll.vertical = false;
    ui.scroll.SetNormalizedPosition({0, 0});
    EXPECT_EQ(ui.scroll.normalizedPosition(), (Vector2{0, 1})) << "a locked axis does not move";
}

TEST(ScrollRect, DragGlidesOnAfterReleaseAndStopsAtTheEdge) {
    ScrollFixture ui;
    ui.scroll.vertical = false;
    int endDrags = 0;
    ui.scroll.onEndDrag.AddListener([&endDrags] { ++endDrags; });
    engine::EventSystem events(ui.scene);
    events.PointerDown({400, 200});
    // Five steps of 20 pixels, each followed by a frame, so the drag has a speed when it ends.
    for (int i = 1; i <= 5; ++i) {
        events.PointerMove({400.f - 20 * i, 200});
        ui.scene.Frame(kFrame);
    }
    // The same point as the last move, so the release itself adds no distance.
    events.PointerUp({300, 200});
    EXPECT_EQ(endDrags, 1);
    const float released = ui.ContentCorner().x;
    // The content started at 100 and followed the pointer for the full 100 pixels.
    EXPECT_FLOAT_EQ(released, 0);
    EXPECT_LT(ui.scroll.velocity().x, 0) << "moving left at release";

    engine::Time::SetTimeScale(0);  // the glide runs in real time
    ui.scene.Frame(kFrame);
    EXPECT_LT(ui.ContentCorner().x, released);
    // Ten seconds, enough for the glide to die out.
    for (int i = 0; i < 600; ++i) ui.scene.Frame(kFrame);
    EXPECT_EQ(ui.scroll.velocity(), (Vector2{0, 0}));
    // The left limit is 100 - 600 = -500.
    EXPECT_GE(ui.ContentCorner().x, -500.f);
    EXPECT_EQ(ui.ContentCorner().y, 100.f);
}

TEST(ScrollRect, ContentMustBeADescendant) {
    ScrollFixture ui;
    GameObject& stranger = ui.Widget("Stranger", {0, 0, 10, 10});
    // The stranger sits beside the view, not under it, so the call is refused and the earlier
    // content stays.
    ui.scroll.SetContent(&stranger);
    EXPECT_EQ(ui.scroll.content(), &ui.content);
    EXPECT_TRUE(engine::Log::Contains("scroll view 'View': content must be a descendant"));
}

}  // namespace
