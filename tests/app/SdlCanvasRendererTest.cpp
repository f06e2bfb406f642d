#include "app/SdlCanvasRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

namespace app {
namespace {

/// A software renderer over a surface of a given size, read back pixel by pixel.
class SdlCanvasRendererTest : public ::testing::Test {
  protected:
    void Open(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Uint32 Pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlCanvasRendererTest, DrawsTheCanvasLetterboxedWithBlackBars) {
    Open(1280, 1024);  // 5:4: the canvas is 1280x720 at y 152
    engine::Renderer drawing;
    drawing.BeginFrame(engine::Hex(0x0000ff));
    drawing.FillRect({0, 0, 960, 1080}, engine::Hex(0xff0000));  // the canvas's left half
    const engine::Letterbox box = SdlCanvasRenderer(renderer).Draw(drawing.drawList());
    EXPECT_EQ(box.viewport, (engine::RectF{0, 152, 1280, 720}));
    EXPECT_EQ(Pixel(640, 50), 0xff000000u);    // top bar
    EXPECT_EQ(Pixel(640, 1000), 0xff000000u);  // bottom bar
    EXPECT_EQ(Pixel(300, 500), 0xffff0000u);   // left half red
    EXPECT_EQ(Pixel(1000, 500), 0xff0000ffu);  // right half the background
}

TEST_F(SdlCanvasRendererTest, ClipsCutDrawingAndTextsLeaveInk) {
    Open(1920, 1080);
    engine::Renderer drawing;
    drawing.BeginFrame(engine::Hex(0x000000));
    drawing.PushClip({0, 0, 1920, 540});
    drawing.FillCircle({960, 540}, 300, engine::Hex(0x00ff00));
    drawing.PopClip();
    drawing.DrawText("Clashborn", engine::RectF{100, 900, 600, 100}, 80, engine::Hex(0xffffff));
    SdlCanvasRenderer(renderer).Draw(drawing.drawList());
    EXPECT_EQ(Pixel(960, 400), 0xff00ff00u);  // inside the clip
    EXPECT_EQ(Pixel(960, 700), 0xff000000u);  // the circle's lower half is clipped away
    int ink = 0;
    for (int y = 900; y < 1000; ++y)
        for (int x = 100; x < 700; ++x) ink += Pixel(x, y) != 0xff000000u;
    EXPECT_GT(ink, 2000) << "the title's glyphs are drawn";
}

}  // namespace
}  // namespace app
