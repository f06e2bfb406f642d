#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Case {
    int width, height;
    RectF viewport;
};

TEST(LetterboxTest, FitsTheCanvasCentredWithBarsOnTheSpareSides) {
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},      // 16:9 fills the window
        {1920, 1080, {0, 0, 1920, 1080}},    // canvas size: one to one
        {1280, 1024, {0, 152, 1280, 720}},   // 5:4: bars above and below
        {2560, 1080, {320, 0, 1920, 1080}},  // 21:9: bars left and right
        {1000, 1000, {0, 218, 1000, 563}},   // square: 562.5 rounds to a whole pixel
        {801, 451, {0, 0, 801, 451}},        // odd sizes near 16:9
        {300, 2000, {0, 915, 300, 169}},     // tall and thin
        {0, 0, {0, 0, 1, 1}},                // a minimised window still maps
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.width, c.height);
        EXPECT_EQ(box.viewport, c.viewport) << c.width << "x" << c.height;
    }
}

TEST(LetterboxTest, PointerPositionsMapToTheCanvasAndBack) {
    struct Pointer {
        int width, height;
        Vector2 window, canvas;
    };
    const Pointer cases[] = {
        {1280, 720, {640, 360}, {960, 540}},     // centre to centre
        {1280, 720, {0, 0}, {0, 0}},             // corner to corner
        {1280, 1024, {640, 152}, {960, 0}},      // top edge of a letterboxed canvas
        {1280, 1024, {640, 100}, {960, -78}},    // on the bar: above the canvas
        {2560, 1080, {320, 540}, {0, 540}},      // left edge behind the left bar
        {2560, 1080, {2400, 540}, {2080, 540}},  // on the right bar: past the canvas
    };
    for (const Pointer& c : cases) {
        const Letterbox box = Letterbox::Fit(c.width, c.height);
        const Vector2 canvas = box.WindowToCanvas(c.window);
        EXPECT_NEAR(canvas.x, c.canvas.x, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas.y, c.canvas.y, 0.5f) << c.width << "x" << c.height;
        const Vector2 back = box.CanvasToWindow(canvas);
        EXPECT_NEAR(back.x, c.window.x, 0.01f);
        EXPECT_NEAR(back.y, c.window.y, 0.01f);
    }
}

}  // namespace
}  // namespace engine
