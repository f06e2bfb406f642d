#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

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
    bar.fillOrigin = Image::FillOrigin::End;
    bar.SetColour({1, 0, 0, 1});
    auto& timer = ui.Widget("Timer", {400, 0, 200, 100}, &hud).AddComponent<engine::Text>();
    timer.text = "99";
    timer.fontSize = 48;
    ui.Widget("Hidden", {0, 0, 10, 10}, &hud).AddComponent<Image>();
    hud.FindChild("Hidden")->SetActive(false);
    ui.Widget("Off", {0, 0, 10, 10}, &hud).AddComponent<Image>().SetEnabled(false);
    ui.Widget("Empty", {0, 0, 10, 10}, &hud).AddComponent<Image>().SetFillAmount(0);
    GameObject& list = ui.Widget("List", {0, 200, 300, 100});
    list.AddComponent<engine::RectMask>();
    ui.Widget("Card", {0, 0, 500, 100}, &list).AddComponent<Image>().sprite = "card";

    engine::RecordingDrawTarget target;
    engine::UiRenderer::DrawScene(ui.scene, target);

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

}  // namespace
