#include "engine/physics/ShapeOverlap.h"

#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <numbers>
#include <ostream>
#include <random>
#include <string>

#include "support/CaseNames.h"

namespace {

using engine::ShapesOverlap;

b2PolygonShape Box(float hx, float hy) {
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    return box;
}

b2Transform At(float x, float y, float angle = 0) {
    return b2Transform(b2Vec2(x, y), b2Rot(angle));
}

// Two unit boxes side by side (or one turned to point a corner at the other's face), `gap` apart
// between their cores. Box2D gives polygons a skin of 0.01 each, so they touch below a gap of 0.02.
struct GapCase {
    const char* name;
    float gap;
    bool cornerFirst;  // the second box turned by 45 degrees, a corner towards the first
    bool touches;
};

void PrintTo(const GapCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeOverlapGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(ShapeOverlapGapTest, AnswersAsBox2DAtEveryGap) {
    const GapCase& c = GetParam();
    const b2PolygonShape box = Box(0.5f, 0.5f);
    const float reach = c.cornerFirst ? 0.5f * std::numbers::sqrt2_v<float> : 0.5f;
    const b2Transform first = At(0, 0);
    const b2Transform second =
        At(0.5f + reach + c.gap, 0.1f, c.cornerFirst ? std::numbers::pi_v<float> / 4 : 0);
    EXPECT_EQ(ShapesOverlap(box, first, box, second), c.touches);
    EXPECT_EQ(ShapesOverlap(box, first, box, second), b2TestOverlap(&box, 0, &box, 0, first, second));
    EXPECT_EQ(ShapesOverlap(box, second, box, first), c.touches);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ShapeOverlapGapTest,
                         ::testing::Values(GapCase{"deep overlap", -0.6f, false, true},
                                           GapCase{"slight overlap", -0.002f, false, true},
                                           GapCase{"faces meet", 0.0f, false, true},
                                           GapCase{"inside the skins", 0.015f, false, true},
                                           GapCase{"at the skins", 0.0195f, false, true},
                                           GapCase{"past the skins", 0.0205f, false, false},
                                           GapCase{"clear", 0.03f, false, false},
                                           GapCase{"far", 3.0f, false, false},
                                           GapCase{"corner inside the skins", 0.0195f, true, true},
                                           GapCase{"corner past the skins", 0.0205f, true, false},
                                           GapCase{"corner clear", 0.05f, true, false},
                                           GapCase{"corner in", -0.05f, true, true}),
                         testnames::IndexAnd([](const GapCase& c) { return std::string(c.name); }));

// Boxes of every size and turn, circles, pentagons and four-sided shapes that are not boxes,
// scattered around the border of touching: the answer is Box2D's every time, whichever way it
// was found.
TEST(ShapeOverlapTest, AgreesWithBox2DOverScatteredShapes) {
    std::mt19937 random(20261225);
    std::uniform_real_distribution<float> half(0.03f, 0.8f), turn(-3.2f, 3.2f), unit(0, 1);
    b2CircleShape circle;
    b2PolygonShape pentagon, trapezoid;
    int touching = 0, apart = 0;
    for (int i = 0; i < 100000; ++i) {
        const b2PolygonShape first = Box(half(random), half(random));
        const b2PolygonShape boxed = Box(half(random), half(random));
        circle.m_radius = half(random);
        b2Vec2 corners[5];
        for (int k = 0; k < 5; ++k) {
            const float at = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 5;
            corners[k] = circle.m_radius * b2Vec2(std::cos(at), std::sin(at));
        }
        pentagon.Set(corners, 5);
        const float r = circle.m_radius;
        const b2Vec2 sides[4] = {{-r, -r}, {r, -r}, {0.3f * r, r}, {-0.3f * r, r}};
        trapezoid.Set(sides, 4);
        const b2Shape& second = i % 10 == 0   ? static_cast<const b2Shape&>(circle)
                                : i % 10 == 5 ? static_cast<const b2Shape&>(pentagon)
                                : i % 10 == 7 ? static_cast<const b2Shape&>(trapezoid)
                                              : boxed;
        const b2Transform frameA = At(unit(random) * 8 - 4, unit(random) * 4, turn(random));
        // Centres from overlapping to a little beyond the farthest corners can reach.
        const float direction = turn(random);
        const float distance = unit(random) * 2.4f;
        const b2Transform frameB = At(frameA.p.x + distance * std::cos(direction),
                                      frameA.p.y + distance * std::sin(direction), turn(random));
        const bool box2d = b2TestOverlap(&first, 0, &second, 0, frameA, frameB);
        ASSERT_EQ(ShapesOverlap(first, frameA, second, frameB), box2d) << "case " << i;
        ++(box2d ? touching : apart);
    }
    EXPECT_GT(touching, 20000);
    EXPECT_GT(apart, 20000);
}

}  // namespace
