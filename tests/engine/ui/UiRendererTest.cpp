/*
 * Draws small widget trees into a target that records commands instead of painting, then checks
 * the commands' order, rectangles, colours and font sizes. The order matters as much as the
 * content: later commands paint over earlier ones, and a clip applies to what lies between its
 * push and its pop.
 */
#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestCanvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecordingDrawTarget.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace {

using engine::CanvasRect;
using engine::GameObject;
using engine::Image;
using Kind = engine::RecordingDrawTarget::Command::Kind;

TEST(UiRenderer, DrawsTheTreeInOrderWithFillsTextsAndClips) {
    uitest::UiTestCanvas ui;
    GameObject& hud = ui.Widget("Hud", {10, 20, 600, 100});
    Image& bar = ui.Widget("Bar", {0, 0, 400, 40}, &hud).AddComponent<Image>();
    bar.SetFillAmount(0.5f);
    // Filling from the end keeps the right half: the bar spans 10 to 410, so the visible part
    // starts at 210 and is 200 wide.
    bar.fillOrigin = Image::FillOrigin::End;
    bar.SetColour({1, 0, 0, 1});
    auto& timer = ui.Widget("Timer", {400, 0, 200, 100}, &hud).AddComponent<engine::Text>();
    timer.text = "99";
    timer.fontSize = 48;
    // This widget and the next two must leave no command: one is inactive, one has its image
    // disabled and one has nothing filled.
    ui.Widget("Hidden", {0, 0, 10, 10}, &hud).AddComponent<Image>();
    hud.FindChild("Hidden")->SetActive(false);
    ui.Widget("Off", {0, 0, 10, 10}, &hud).AddComponent<Image>().SetEnabled(false);
    ui.Widget("Empty", {0, 0, 10, 10}, &hud).AddComponent<Image>().SetFillAmount(0);
    // Created after the Hud and beside it, so its commands come after the Hud's.
    GameObject& list = ui.Widget("List", {0, 200, 300, 100});
    list.AddComponent<engine::RectMask>();
    // Wider than the 300 pixel list; the clip around it does the cutting.
    ui.Widget("Card", {0, 0, 500, 100}, &list).AddComponent<Image>().sprite = "card";

    engine::RecordingDrawTarget target;
    engine::UiRenderer::DrawScene(ui.scene, target);

    // Bar, timer, clip start, card, clip end. The assert stops the test here if the count differs,
    // before the list is indexed.
    ASSERT_EQ(target.commands.size(), 5u);
    const auto& c = target.commands;
    EXPECT_EQ(c[0].kind, Kind::Image);
    EXPECT_EQ(c[0].rect, (CanvasRect{10, 20, 400, 40}));
    EXPECT_EQ(c[0].visible, (CanvasRect{210, 20, 200, 40})) << "half, from the right";
    EXPECT_EQ(c[0].colour, (engine::UiColour{1, 0, 0, 1}));
    EXPECT_EQ(c[1].kind, Kind::Text);
    EXPECT_EQ(c[1].content, "99");
    EXPECT_EQ(c[1].rect, (CanvasRect{410, 20, 200, 100}));
    EXPECT_FLOAT_EQ(c[1].fontSize, 48);
    EXPECT_EQ(c[2].kind, Kind::PushClip);
    EXPECT_EQ(c[2].rect, (CanvasRect{0, 200, 300, 100}));
    EXPECT_EQ(c[3].kind, Kind::Image);
    EXPECT_EQ(c[3].content, "card");
    EXPECT_EQ(c[4].kind, Kind::PopClip);
}

TEST(UiRenderer, ScaledParentsScaleTextToo) {
    uitest::UiTestCanvas ui;
    GameObject& label = ui.Widget("Label", {0, 0, 200, 50});
    // The pivot is the top-left corner, so scaling leaves the corner at (0, 0) and doubles the
    // size to 400x100 and the font from 30 to 60.
    label.SetLocalScale({2, 2});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "x2";
    text.fontSize = 30;
    engine::RecordingDrawTarget target;
    engine::UiRenderer::DrawScene(ui.scene, target);
    ASSERT_EQ(target.commands.size(), 1u);
    EXPECT_EQ(target.commands[0].rect, (CanvasRect{0, 0, 400, 100}));
    EXPECT_FLOAT_EQ(target.commands[0].fontSize, 60);
}

TEST(UiRenderer, AnOutlinedTextDrawsItsRimAroundItThenTheLettersAndTheRimFadesWithIt) {
    uitest::UiTestCanvas ui;
    auto& text = ui.Widget("Label", {100, 100, 200, 50}).AddComponent<engine::Text>();
    text.text = "CRITICAL!";
    text.outlineWidth = 4;
    text.outlineColour = {0, 0, 0, 1};
    text.SetColour({1, 0.8f, 0.2f, 0.5f});
    engine::RecordingDrawTarget target;
    engine::UiRenderer::DrawScene(ui.scene, target);
    // Eight copies for the rim, then the letters.
    ASSERT_EQ(target.commands.size(), 9u);
    // Start beyond any real position, so the first copy replaces all four.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (size_t i = 0; i < 8; ++i) {
        const auto& rim = target.commands[i];
        EXPECT_EQ(rim.content, "CRITICAL!");
        // The outline's alpha of 1 times the text's 0.5.
        EXPECT_EQ(rim.colour, (engine::UiColour{0, 0, 0, 0.5f})) << "half faded with the text";
        left = std::min(left, rim.rect.x);
        right = std::max(right, rim.rect.x);
        top = std::min(top, rim.rect.y);
        bottom = std::max(bottom, rim.rect.y);
    }
    // The outermost copies lie one outline width from the text at 100, so 100 - 4 and 100 + 4.
    EXPECT_FLOAT_EQ(left, 96);
    EXPECT_FLOAT_EQ(right, 104);
    EXPECT_FLOAT_EQ(top, 96);
    EXPECT_FLOAT_EQ(bottom, 104);
    EXPECT_EQ(target.commands[8].rect, (CanvasRect{100, 100, 200, 50})) << "the letters last, in place";
    EXPECT_EQ(target.commands[8].colour, (engine::UiColour{1, 0.8f, 0.2f, 0.5f}));
}

}  // namespace
