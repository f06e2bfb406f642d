/*
 * Feeds UI images and one text through a render target, then reads back what the renderer recorded
 * in its draw list and text list. The first four commands are checked by index, so the order of
 * the first two draw calls matters, while later ones are only counted by kind. An image name the
 * target does not know must still leave a mark on screen and a line in the log.
 */
#include "engine/render/UiRendererTarget.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

TEST(UiRendererTargetTest, ImagesBecomeShapesCutToTheirFill) {
    Log::SetEcho(false);
    // The log is shared state, so it is emptied first; an older message could otherwise satisfy
    // the Contains check below.
    Log::Clear();
    Renderer renderer;
    renderer.BeginFrame(Hex(0));
    UiRendererTarget target(renderer);
    target.AddShape(
        {"gem", {{{{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}, Hex(0xffffff), std::nullopt, 0}}});
    const CanvasRect bar{100, 50, 800, 40}, half{100, 50, 400, 40};
    target.DrawImage(bar, half, Image::kRectangle, {1, 0, 0, 1});  // a health bar half full
    target.DrawImage(bar, half, Image::kRoundedRectangle, {0, 1, 0, 1});
    target.DrawImage(bar, bar, Image::kCircle, {0, 0, 1, 1});
    target.DrawImage(bar, bar, "gem", {1, 1, 1, 0.5f});
    target.DrawImage(bar, bar, "noSuchIcon", {1, 1, 1, 1});
    target.DrawText(bar, "Player", 30, {1, 1, 1, 1}, Text::Alignment::Right);

    const DrawList& list = renderer.drawList();
    ASSERT_GE(list.commands().size(), 7u);
    EXPECT_EQ(list.commands()[0].kind, DrawKind::Rect);
    EXPECT_EQ(list.commands()[0].rect, (RectF{100, 50, 400, 40}));
    EXPECT_EQ(list.commands()[0].colour, Hex(0xff0000));
    EXPECT_EQ(list.commands()[1].kind, DrawKind::PushClip);  // the rounded bar is cut, not squeezed
    EXPECT_EQ(list.commands()[1].rect, (RectF{100, 50, 400, 40}));
    EXPECT_EQ(list.commands()[2].kind, DrawKind::Polygon);
    EXPECT_EQ(list.commands()[3].kind, DrawKind::PopClip);
    EXPECT_EQ(list.Count(DrawKind::Circle), 1);
    EXPECT_EQ(list.Count(DrawKind::Shape), 1);
    EXPECT_EQ(list.Count(DrawKind::Rect), 2);  // the bar and the unknown icon's stand-in
    EXPECT_TRUE(Log::Contains("no vector shape named \"noSuchIcon\""));
    ASSERT_EQ(list.texts().size(), 1u);
    EXPECT_EQ(list.texts()[0].align, TextAlign::Right);
}

}  // namespace
}  // namespace engine
