/*
 * Lays out small scroll lists on a test canvas and checks where they come to rest and how their
 * two buttons are dimmed. ListFixture wires a ScrollViewController to a scroll rect, its content
 * and the buttons, and runs one frame before a test touches it. Tests then release the list at a
 * position, step it or refill it, and read back the index, the normalised position and the alpha
 * of the buttons. The unrestricted variant is held between pixel limits and is set up by hand in
 * its own test.
 */
#include "game/ui/ScrollViewController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestCanvas.h"
#include "game/ui/ScrollUnrestricted.h"

namespace {

constexpr float kFrame = 1 / 60.f;

// Six items of 90 pixels with 10 between, three shown: the content is 600 wide in a 300 wide
// view, three steps of 100 pixels.
struct ListFixture : uitest::UiTestCanvas {
    // The widgets and components are members with initialisers, so they exist before this body
    // links them. They are declared in order of need: the view before its content and before the
    // components added to it.
    ListFixture() {
        scroll.SetContent(&content);
        list.content = &content;
        list.scroll = &scroll;
        list.itemWidth = 90;
        list.itemSpace = 10;
        list.itemCount = 6;
        list.itemShowCount = 3;
        list.buttons = {&next, &prev};
        scene.Frame(kFrame);
    }
    /// The list let go at normalised position `a`, then left to settle.
    void ReleaseAt(float a) {
        // The position is set before OnEndDrag, since the snap is chosen from where the list was
        // let go.
        scroll.SetHorizontalNormalizedPosition(a);
        list.OnEndDrag();
        scene.Frame(kFrame);
        scene.Frame(kFrame);
    }
    float Position() const { return scroll.horizontalNormalizedPosition(); }

    engine::GameObject& view = Widget("View", {0, 0, 300, 100});
    engine::GameObject& content = Widget("Content", {0, 0, 600, 100}, &view);
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    engine::Image& next = Widget("Next", {0, 200, 50, 50}).AddComponent<engine::Image>();
    engine::Image& prev = Widget("Prev", {100, 200, 50, 50}).AddComponent<engine::Image>();
    game::ScrollViewController& list = view.AddComponent<game::ScrollViewController>();
};

// An alpha of 0.3 marks a button with nowhere left to go, 1 one that can still step.
struct SnapCase {
    const char* name;
    float releasedAt;
    int32_t index;
    float nextAlpha;
    float prevAlpha;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, ReleasedListSnapsToTheNearerStep) {
    const SnapCase& c = GetParam();
    ListFixture ui;
    ui.ReleaseAt(c.releasedAt);
    EXPECT_EQ(ui.list.curIndex, c.index);
    // Three items are hidden, so the stops lie at 0, 1/3, 2/3 and 1.
    EXPECT_FLOAT_EQ(ui.Position(), static_cast<float>(c.index) / 3);
    EXPECT_FLOAT_EQ(ui.next.colour().a, c.nextAlpha);
    EXPECT_FLOAT_EQ(ui.prev.colour().a, c.prevAlpha);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SnapTest,
    ::testing::Values(SnapCase{"AtTheStart", 0, 0, 1, 0.3f}, SnapCase{"JustPastTheStart", 0.1f, 0, 1, 0.3f},
                      SnapCase{"AtFourTenths", 0.4f, 1, 1, 1}, SnapCase{"AtSixTenths", 0.6f, 2, 1, 1},
                      SnapCase{"OnATieTakesTheUpper", 0.5f, 2, 1, 1}, SnapCase{"AtTheEnd", 1, 3, 0.3f, 1}),
    [](const ::testing::TestParamInfo<SnapCase>& param) { return std::string(param.param.name); });

TEST(ScrollViewController, NextAndPrevStepOneItemAndDimTheEndReached) {
    ListFixture ui;
    // Leaves the list on stop 2, one short of the end.
    ui.ReleaseAt(0.6f);
    ui.list.Next();
    EXPECT_EQ(ui.list.curIndex, 3);
    // No frame has run since the click, so Next itself must have moved the content and set the
    // alphas.
    EXPECT_FLOAT_EQ(ui.Position(), 1);
    EXPECT_FLOAT_EQ(ui.next.colour().a, 0.3f);
    ui.list.Next();
    EXPECT_EQ(ui.list.curIndex, 3) << "no step past the end";
    for (int i = 0; i < 3; ++i) ui.list.Prev();
    EXPECT_EQ(ui.list.curIndex, 0);
    EXPECT_FLOAT_EQ(ui.prev.colour().a, 0.3f);
    EXPECT_FLOAT_EQ(ui.next.colour().a, 1);
}

TEST(ScrollViewController, ANewFillGoesBackToTheStart) {
    ListFixture ui;
    ui.ReleaseAt(1);
    ui.list.SetUpNewItems(10);
    // Ten items less the three shown leave seven hidden, and seven steps of 90 + 10 pixels make
    // 700.
    EXPECT_EQ(ui.list.itemHideCount, 7);
    EXPECT_FLOAT_EQ(ui.list.maxPosContent, 700);
    EXPECT_EQ(ui.list.curIndex, 0);
    EXPECT_FLOAT_EQ(ui.Position(), 0);
    EXPECT_FLOAT_EQ(ui.prev.colour().a, 0.3f);
}

TEST(ScrollViewController, AListWithNothingHiddenStaysAtTheStartWithBothButtonsDimmed) {
    // None of these counts exceeds the three shown, so there are zero steps. Dividing the position
    // by that number would give a value that is not finite, which the check on newPos would catch.
    for (int32_t count : {0, 2, 3}) {
        ListFixture ui;
        ui.list.SetUpNewItems(count);
        ui.ReleaseAt(0.7f);
        EXPECT_EQ(ui.list.curIndex, 0) << count;
        EXPECT_TRUE(std::isfinite(ui.list.newPos)) << count;
        EXPECT_FLOAT_EQ(ui.list.newPos, 0) << count;
        ui.list.Next();
        ui.list.Prev();
        EXPECT_EQ(ui.list.curIndex, 0) << count;
        EXPECT_FLOAT_EQ(ui.next.colour().a, 0.3f) << count;
        EXPECT_FLOAT_EQ(ui.prev.colour().a, 0.3f) << count;
    }
}

TEST(ScrollUnrestricted, HoldsTheContentBetweenItsLimitsAndDimsTheEndReached) {
    uitest::UiTestCanvas ui;
    engine::GameObject& view = ui.Widget("View", {0, 0, 300, 100});
    engine::GameObject& content = ui.Widget("Content", {0, 0, 900, 100}, &view);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    engine::Image& next = ui.Widget("Next", {0, 200, 50, 50}).AddComponent<engine::Image>();
    engine::Image& prev = ui.Widget("Prev", {100, 200, 50, 50}).AddComponent<engine::Image>();
    auto& list = view.AddComponent<game::ScrollUnrestricted>();
    list.scroll = &scroll;
    // The limits are positions of the content's anchor: 0 is the start, and -400 is as far left as
    // it may go.
    list.max = 0;
    list.min = -400;
    list.buttons = {&next, &prev};
    auto* rect = content.GetComponent<engine::RectTransform>();
    // Set 100 pixels past the limit; the next frame must pull it back to -400 and dim the button
    // for that end.
    rect->anchoredPosition = {-500, 0};
    ui.scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -400);
    EXPECT_FLOAT_EQ(next.colour().a, 0.3f);
    rect->anchoredPosition = {-200, 0};
    ui.scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(next.colour().a, 1);
    EXPECT_FLOAT_EQ(prev.colour().a, 1);
    // From -200 one step reaches the start and dims prev, again with no frame in between.
    list.Prev();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(prev.colour().a, 0.3f);
}

}  // namespace
