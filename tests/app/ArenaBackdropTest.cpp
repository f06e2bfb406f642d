/*
 * Draws a backdrop with two hill layers into an off-screen surface through SDL's software
 * renderer, then scans its pixels. Sky, hills and ground get flat, distinct colours, so a pixel's
 * exact value tells sky from what covers it. One surface serves every camera position and is
 * redrawn before each scan.
 */
#include "app/ArenaBackdrop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/SdlCanvasRenderer.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

// The hills are filled as rectangles and slivers of triangles, which a software renderer rounds
// differently: wherever the camera stands, no pixel of sky may show below a ridge.
TEST(ArenaBackdropTest, TheHillsLeaveNoSeamOfSkyBelowTheirRidgesWhereverTheCameraStands) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        ArenaLook look;
        // A sun would end a column's first run of sky, and the real sky below it would count as a
        // seam.
        look.sunRadius = 0;
        look.hills = {HillLook{0.3f, 1.2f, 0.9f, 7.3f, 0.3f, 2.9f, ""},
                      HillLook{0.6f, 0.4f, 0.6f, 5.1f, 0.25f, 1.7f, ""}};
        ArenaLooks::Colours colours;
        colours.sky = {engine::Hex(0x0000ff)};
        colours.hills = {engine::Hex(0x00ff00), engine::Hex(0xff0000)};
        colours.plank = colours.plankAlt = colours.ground = engine::Hex(0x808080);
        SdlCanvasRenderer canvas(sdl);
        // Opaque 0x0000ff as ARGB8888 holds it, alpha in the top byte.
        const Uint32 sky = 0xff0000ffu;
        for (float x : {0.0f, 0.013f, 0.37f, 1.1f, 2.71f, -3.3f, 12.05f}) {
            engine::Camera2D camera;
            camera.position = {x, 1.6f};
            engine::Renderer drawing;
            drawing.BeginFrame(engine::Hex(0));
            ArenaBackdrop::Draw(drawing, camera, look, colours);
            canvas.Draw(drawing.drawList());
            const auto* pixels = static_cast<const Uint32*>(surface->pixels);
            int seams = 0;
            for (int column = 0; column < surface->w; ++column) {
                int row = 0;
                while (row < surface->h && pixels[row * surface->w + column] == sky) ++row;
                // Below the first pixel that is not sky, sky is a seam: a hill from row 300 with
                // sky at row 410 adds one.
                for (; row < surface->h; ++row) seams += pixels[row * surface->w + column] == sky;
            }
            EXPECT_EQ(seams, 0) << "camera at x " << x;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace app
