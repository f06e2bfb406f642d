/*
 * Draws through the renderer and inspects the resulting draw list of commands, indices, vertices
 * and texts, so no window or graphics device is involved. A frame opens with BeginFrame, which
 * empties the list and returns to canvas space; drawing after UseWorld passes through a camera
 * instead. Filled shapes are judged by the area their triangles cover, which does not depend on
 * how a polygon was cut up. The remaining tests cover clip nesting, the refusal of bad input and
 * what a new frame resets.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Tessellator.h"

namespace engine {
namespace {

/// Area covered by the triangles of one command, canvas pixels squared.
float CoveredArea(const DrawList& list, const DrawCommand& command) {
    float area = 0;
    // A command owns a run of the shared index list, three indices to a triangle, and each index
    // points into the shared vertex list.
    for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3) {
        const DrawVertex& a = list.vertices()[static_cast<size_t>(list.indices()[static_cast<size_t>(i)])];
        const DrawVertex& b =
            list.vertices()[static_cast<size_t>(list.indices()[static_cast<size_t>(i + 1)])];
        const DrawVertex& c =
            list.vertices()[static_cast<size_t>(list.indices()[static_cast<size_t>(i + 2)])];
        // Half the cross product of two edges: corners (0,0), (2,0) and (0,2) give 4 / 2 = 2. The
        // absolute value ignores winding, and since areas are added one by one, overlapping
        // triangles count twice and push the sum above the true area.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

TEST(RendererTest, CameraPutsItsPositionAtTheCanvasCentreWithYUp) {
    Camera2D camera;
    camera.position = {2, 1};
    // The orthographic size is half the visible height, so 1080 canvas pixels span 10.8 units,
    // which makes 100 a unit.
    camera.orthographicSize = 5.4f;  // 100 canvas pixels a world unit
    struct Case {
        Vector2 world, canvas;
    };
    // World y grows upwards and canvas y downwards, so one unit up goes from 540 to 440. The last
    // point lies 9.6 units left of the camera and 5.4 below it, which is the bottom left corner of
    // the canvas.
    for (const Case& c : {Case{{2, 1}, {960, 540}}, Case{{3, 1}, {1060, 540}}, Case{{2, 2}, {960, 440}},
                          Case{{-7.6f, -4.4f}, {0, 1080}}}) {
        const Vector2 canvas = camera.WorldToCanvas(c.world);
        EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f);
        const Vector2 back = camera.CanvasToWorld(canvas);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
    camera.orthographicSize = 2.7f;  // zooming in doubles the scale
    // At 200 pixels a unit, a point one unit right of the camera lands at 960 + 200 = 1160.
    EXPECT_NEAR(camera.WorldToCanvas(Vector2{3, 1}).x, 1160, 1e-3f);
}

TEST(RendererTest, ConcavePolygonsAreFilledExactly) {
    std::vector<Vector2> star;  // five points, ten corners
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees with the radius switching between 100 and 40 make every second
        // corner point inwards.
        const float angle = static_cast<float>(i) * 0.6283185f, radius = i % 2 ? 40.0f : 100.0f;
        star.push_back({500 + radius * std::cos(angle), 500 + radius * std::sin(angle)});
    }
    const std::vector<Vector2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The shape is taken by value, so reversing it changes only this copy. The reversed pass runs
    // the corners in the opposite winding, which must be filled just the same.
    for (std::vector<Vector2> shape : {lShape, star}) {
        for (bool reversed : {false, true}) {
            if (reversed) std::reverse(shape.begin(), shape.end());
            Renderer renderer;
            renderer.BeginFrame(Hex(0));
            renderer.FillPolygon(shape, Hex(0xff0000));
            const DrawList& list = renderer.drawList();
            ASSERT_EQ(list.Count(DrawKind::Polygon), 1);
            // A simple polygon with n corners splits into n - 2 triangles: 4 for the L shape and 8
            // for the star.
            EXPECT_EQ(list.TriangleCount(), static_cast<int>(shape.size()) - 2);
            // Covering exactly the polygon's area means no triangle overlaps or spills out.
            EXPECT_NEAR(CoveredArea(list, list.commands()[0]), std::fabs(Tessellator::SignedArea2(shape)) / 2,
                        1e-2f)
                << shape.size() << " corners, reversed " << reversed;
        }
    }
}

TEST(RendererTest, OutlinesFollowTheEdgesWithTheirWidth) {
    Renderer renderer;
    renderer.BeginFrame(Hex(0));
    renderer.FillRect({100, 100, 200, 100}, Hex(0x00ff00), Stroke{10});
    const DrawList& list = renderer.drawList();
    ASSERT_EQ(list.commands().size(), 2u);
    // The outline comes as a separate command after the fill, so it is painted on top of it.
    EXPECT_EQ(list.commands()[0].kind, DrawKind::Rect);
    EXPECT_EQ(list.commands()[1].kind, DrawKind::Outline);
    // The stroke gives only a width here, so the colour must be the default one.
    EXPECT_EQ(list.commands()[1].colour, kOutlineColour);
    // A band 10 wide centred on a 200x100 rectangle's edges: 210x110 minus 190x90.
    EXPECT_NEAR(CoveredArea(list, list.commands()[1]), 210 * 110 - 190 * 90, 1e-2f);
}

TEST(RendererTest, WorldDrawingLandsOnTheCanvasThroughTheCamera) {
    Renderer renderer;
    renderer.BeginFrame(Hex(0));
    Camera2D camera;
    camera.orthographicSize = 5.4f;
    renderer.UseWorld(camera);
    renderer.FillCircle({0, 0}, 1, Hex(0xffffff), Stroke{0.1f});
    renderer.DrawText("KO", Vector2{0, 1}, 0.5f, Hex(0xffffff));
    const DrawList& list = renderer.drawList();
    // Both start beyond any expected position, on the opposite side, so the first vertex replaces
    // them.
    float minX = 1e9f, maxX = -1e9f;
    const DrawCommand& circle = list.commands()[0];
    for (int i = circle.firstIndex; i < circle.firstIndex + circle.indexCount; ++i) {
        const float x = list.vertices()[static_cast<size_t>(list.indices()[static_cast<size_t>(i)])].x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    // The circle's centre lands at x 960 and its radius of one unit is 100 pixels, giving 860 to
    // 1060.
    EXPECT_NEAR(minX, 860, 1.0f);  // a corner sits at +x; at -x a segment may fall just short
    EXPECT_NEAR(maxX, 1060, 1e-3f);
    // The band's area is about circumference times width, 2 * pi * 100 * 10 or roughly 6283. The
    // wide tolerance allows for a ring built from straight segments.
    EXPECT_NEAR(CoveredArea(list, list.commands()[1]), 2 * 3.14159f * 100 * 10, 150);  // ring 10 px wide
    ASSERT_EQ(list.texts().size(), 1u);
    // Text goes through the same camera: one unit up is canvas y 440, and a size of 0.5 units
    // becomes 50 pixels.
    EXPECT_NEAR(list.texts()[0].box.y, 440, 1e-3f);
    EXPECT_NEAR(list.texts()[0].fontSize, 50, 1e-3f);
}

TEST(RendererTest, VectorShapesStayUprightInBothSpacesAndTakeTheTint) {
    // Shape corners are given as fractions of the target box with y running down, so the tip at
    // (0.5, 0) is at the top.
    VectorShape arrow{"arrow", {{{{0.5f, 0}, {1, 1}, {0, 1}}, Hex(0xffffff), std::nullopt, 0}}};
    for (bool world : {false, true}) {
        Renderer renderer;
        renderer.BeginFrame(Hex(0));
        Camera2D camera;
        camera.orthographicSize = 5.4f;
        if (world) renderer.UseWorld(camera);
        // Both rectangles cover the same pixels: world y from 0 to 1 is canvas y from 540 up to
        // 440. That is why the checks below hold for either space.
        renderer.DrawShape(arrow, world ? RectF{0, 0, 1, 1} : RectF{960, 440, 100, 100}, Hex(0x808080));
        const DrawList& list = renderer.drawList();
        ASSERT_EQ(list.vertices().size(), 3u);
        // The tip (first corner) is on top on the canvas, whichever space drew it.
        EXPECT_NEAR(list.vertices()[0].y, 440, 1e-3f) << (world ? "world" : "canvas");
        EXPECT_NEAR(list.vertices()[1].y, 540, 1e-3f);
        // White multiplied by the tint gives the tint itself.
        EXPECT_EQ(list.vertices()[0].colour, Hex(0x808080));
    }
}

TEST(RendererTest, ClipsNestByIntersectionAndAnUnmatchedPopIsIgnored) {
    Log::SetEcho(false);
    Log::Clear();
    Renderer renderer;
    renderer.BeginFrame(Hex(0));
    renderer.PushClip({100, 100, 400, 400});
    renderer.PushClip({300, 0, 400, 200});
    renderer.PopClip();
    renderer.PopClip();
    renderer.PopClip();
    const auto& commands = renderer.drawList().commands();
    // Each of the two pushes and the two matched pops records the clip now in force; the third pop
    // records nothing.
    ASSERT_EQ(commands.size(), 4u);
    // The clips overlap from x 300 to 500 and from y 100 to 200, which leaves a 200 by 100
    // rectangle.
    EXPECT_EQ(commands[1].rect, (RectF{300, 100, 200, 100}));
    EXPECT_EQ(commands[2].rect, (RectF{100, 100, 400, 400}));  // back to the outer clip
    // With no clip left, the whole canvas is in force again.
    EXPECT_EQ(commands[3].rect, (RectF{0, 0, 1920, 1080}));
    EXPECT_TRUE(Log::Contains("PopClip without a matching PushClip"));
}

TEST(RendererTest, NonFiniteShapesAreRefusedAndCounted) {
    Log::SetEcho(false);
    Log::Clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Renderer renderer;
    renderer.BeginFrame(Hex(0));
    const std::array<Vector2, 3> bad{{{0, 0}, {nan, 1}, {1, 0}}};
    // A single bad corner refuses the whole shape, outline included, and this counts as one
    // refusal rather than two.
    renderer.FillPolygon(bad, Hex(0xffffff), Stroke{2});
    renderer.FillCircle({0, 0}, nan, Hex(0xffffff));
    const std::array<Vector2, 3> good{{{0, 0}, {0, 1}, {1, 0}}};
    // Three points have indices 0 to 2, so index 3 is one past the end and the call is refused
    // even though the points are finite.
    const std::array<int, 3> outOfRange{0, 1, 3};
    renderer.FillTriangles(good, outOfRange, Hex(0xffffff));
    EXPECT_EQ(renderer.drawList().rejected(), 3);
    EXPECT_TRUE(renderer.drawList().commands().empty());
    // A refused shape must not leave some of its vertices behind, as later commands share the same
    // list.
    EXPECT_TRUE(renderer.drawList().vertices().empty());
    EXPECT_TRUE(Log::Contains("non-finite"));
}

TEST(RendererTest, BeginFrameStartsEmptyInCanvasSpace) {
    Renderer renderer;
    renderer.BeginFrame(Hex(0));
    // Leaves the first frame in world space with a clip still pushed and a shape recorded, so that
    // the second BeginFrame has each of these to reset.
    renderer.UseWorld(Camera2D{});
    renderer.PushClip({0, 0, 10, 10});
    renderer.FillRect({0, 0, 1, 1}, Hex(0xffffff));
    renderer.BeginFrame(Hex(0x102030));
    EXPECT_FALSE(renderer.inWorld());
    EXPECT_TRUE(renderer.drawList().commands().empty());
    EXPECT_EQ(renderer.drawList().background(), Hex(0x102030));
    renderer.PushClip({0, 0, 5000, 5000});  // no clip left over from the last frame narrows it
    // The rectangle is larger than the canvas and comes back unchanged, so the first clip of a
    // frame is not cut to the canvas either.
    EXPECT_EQ(renderer.drawList().commands()[0].rect, (RectF{0, 0, 5000, 5000}));
}

}  // namespace
}  // namespace engine
