#include "app/SdlCanvasRenderer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

// The cached back layer can leave the front list with nothing in it: it draws as just its
// background (and, under the sanitizers, without arithmetic on the empty list's null storage).
TEST_F(SdlCanvasRendererTest, AnEmptyFrontListOverAFullBackLayerLeavesTheBackLayerShowing) {
    Open(1280, 720);
    engine::Renderer back;
    back.BeginFrame(engine::Hex(0x00ff00));
    back.FillRect({0, 0, 1920, 1080}, engine::Hex(0xff0000));
    engine::DrawList empty;
    SdlCanvasRenderer(renderer).Draw(empty, &back.drawList());
    EXPECT_EQ(Pixel(640, 360), 0xffff0000u);
}

// The back layer is drawn straight onto the output while it changes every frame and kept in a
// texture once it holds still: either way the picture is the one a single list would draw.
TEST_F(SdlCanvasRendererTest, AMovingOrStillBackLayerShowsAsIfDrawnInOneListWithTheFront) {
    Open(1280, 720);
    SdlCanvasRenderer layered(renderer);
    auto drawBack = [](engine::Renderer& r, float x) {
        r.FillRect({x, 200, 700, 500}, engine::Hex(0xff0000));
        r.FillCircle({x + 300, 600}, 150, engine::Hex(0x00ff00), engine::Stroke{6});
    };
    auto drawFront = [](engine::Renderer& r) {
        r.FillCircle({900, 500}, 120, engine::Hex(0xffffff, 128));
        r.DrawText("Clashborn", engine::RectF{100, 900, 600, 100}, 80, engine::Hex(0xffff00));
    };
    auto pixels = [this] {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return std::vector<Uint32>(p, p + surface->h * surface->pitch / 4);
    };
    // Moving, holding still (drawn into the texture, then copied from it), moving again.
    for (float x : {100.0f, 300.0f, 500.0f, 500.0f, 500.0f, 200.0f}) {
        engine::Renderer back, front, whole;
        back.BeginFrame(engine::Hex(0x0000ff));
        drawBack(back, x);
        front.BeginFrame(engine::Hex(0x000000));
        drawFront(front);
        layered.Draw(front.drawList(), &back.drawList());
        const std::vector<Uint32> got = pixels();
        whole.BeginFrame(engine::Hex(0x0000ff));
        drawBack(whole, x);
        drawFront(whole);
        SdlCanvasRenderer(renderer).Draw(whole.drawList());
        EXPECT_EQ(got, pixels()) << "back layer at x " << x;
    }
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

/// Red, green and blue of a pixel, each within 2 of the expected value.
void ExpectColour(Uint32 pixel, int r, int g, int b, const char* where) {
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), r, 2) << where;
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), g, 2) << where;
    EXPECT_NEAR(static_cast<int>(pixel & 0xff), b, 2) << where;
}

// Large translucent circles (the on-screen controls) come from a texture drawn once: they must
// blend over what is under them, respect clips, and follow the circle when it moves.
TEST_F(SdlCanvasRendererTest, LargeTranslucentCirclesBlendOverWhatIsBelowFrameAfterFrame) {
    Open(1920, 1080);
    SdlCanvasRenderer canvas(renderer);
    auto frame = [&](float circleX) {
        engine::Renderer drawing;
        drawing.BeginFrame(engine::Hex(0xffffff));
        drawing.FillRect({0, 0, 960, 1080}, engine::Hex(0xff0000));
        drawing.PushClip({0, 0, 1920, 700});
        drawing.FillCircle({circleX, 540}, 300, engine::Hex(0x0000ff, 128));
        drawing.PopClip();
        canvas.Draw(drawing.drawList());
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        return std::vector<Uint32>(pixels, pixels + surface->h * surface->pitch / 4);
    };
    const std::vector<Uint32> first = frame(960);
    ExpectColour(Pixel(760, 540), 127, 0, 128, "over the red half");
    ExpectColour(Pixel(1160, 540), 127, 127, 255, "over the white background");
    ExpectColour(Pixel(960, 800), 255, 255, 255, "inside the circle, below the clip");
    ExpectColour(Pixel(100, 100), 255, 0, 0, "outside the circle");
    EXPECT_EQ(frame(960), first) << "the same frame again draws the same pixels";
    frame(400);
    ExpectColour(Pixel(1160, 540), 255, 255, 255, "where the circle was before it moved");
    ExpectColour(Pixel(400, 540), 127, 0, 128, "where it is now");
}

// On the software renderer, opaque one-colour shapes go into the output surface as spans once the
// canvas is given it: the picture is the one SDL draws alone, pixel for pixel, letterboxed too,
// with the texts, translucent shapes and clips drawn between the spans in their places.
TEST(SdlCanvasSpansTest, SpansIntoTheOutputDrawThePictureSdlDrawsAlone) {
    engine::Renderer drawing;
    drawing.BeginFrame(engine::Hex(0x204060));
    drawing.FillRect({0, 0, 1920, 600}, engine::Hex(0x3366aa));
    const std::vector<engine::Vector2> star{{300, 100}, {360, 260}, {520, 270}, {390, 370}, {440, 530},
                                            {300, 430}, {160, 530}, {210, 370}, {80, 270},  {240, 260}};
    drawing.FillPolygon(star, engine::Hex(0xffcc00), engine::Stroke{5});
    drawing.FillRect({100.3f, 700.7f, 45.5f, 30.2f}, engine::Hex(0x00ff00), engine::Stroke{2});
    drawing.FillCircle({600, 500}, 60, engine::Hex(0xff0000, 128));
    drawing.DrawText("Clashborn", engine::RectF{500, 800, 600, 100}, 80, engine::Hex(0xffffff));
    drawing.PushClip({700, 300.5f, 400, 301});
    drawing.FillCircle({900, 450}, 200, engine::Hex(0x00ffff), engine::Stroke{6});
    drawing.PopClip();
    engine::Camera2D camera;
    camera.position = {1.3f, 0.7f};
    drawing.UseWorld(camera);
    const std::vector<engine::Vector2> limb{{2, -1}, {2.4f, -0.8f}, {2.1f, 1.5f}, {1.7f, 1.3f}};
    drawing.FillPolygon(limb, engine::Hex(0x884422), engine::Stroke{0.05f});

    for (const auto& [outputWidth, outputHeight] : {std::pair{1280, 720}, std::pair{1280, 1024}}) {
        // Plain copies: clang 14 cannot capture structured bindings in a lambda.
        const int width = outputWidth;
        const int height = outputHeight;
        // The picture drawn by a canvas given its output surface, or not; and whether spans were used.
        auto picture = [&](bool givenOutput) {
            SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
            bool spans = false;
            {
                SdlCanvasRenderer canvas(sdl, givenOutput ? out : nullptr);
                canvas.Draw(drawing.drawList());
                spans = canvas.spansInUse();
            }
            SDL_RenderFlush(sdl);
            const auto* p = static_cast<const Uint32*>(out->pixels);
            std::vector<Uint32> pixels(p, p + height * out->pitch / 4);
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(out);
            return std::pair{pixels, spans};
        };
        const auto [withSpans, spansUsed] = picture(true);
        const auto [alone, spansWithout] = picture(false);
        EXPECT_TRUE(spansUsed);
        EXPECT_FALSE(spansWithout);
        ASSERT_EQ(withSpans.size(), alone.size());
        int differences = 0;
        for (size_t i = 0; i < alone.size(); ++i) differences += withSpans[i] != alone[i];
        EXPECT_EQ(differences, 0) << width << "x" << height;
    }
}

}  // namespace
}  // namespace app
