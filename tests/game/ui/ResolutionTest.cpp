/*
 * Checks that Resolution::Compute keeps the orthographic size as the half height and scales the
 * half width by the picture's width over its height.
 */
#include "game/ui/Resolution.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace game {
namespace {

struct ViewCase {
    const char* name;
    float orthographicSize;
    float width;
    float height;
    engine::Vector2 halfExtents;
};

class ResolutionTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ResolutionTest, HalfExtentsAreTheOrthographicSizeWidenedByThePicturesShape) {
    const ViewCase& c = GetParam();
    const engine::Vector2 half = Resolution::Compute(c.orthographicSize, c.width, c.height);
    EXPECT_NEAR(half.x, c.halfExtents.x, 1e-4f);
    EXPECT_NEAR(half.y, c.halfExtents.y, 1e-4f);
}

// The canvas gives 3.6 * 1920 / 1080 = 6.4, the portrait 3.6 * 1080 / 1920 = 2.025. A picture of 0
// by 0 has no ratio to divide out and counts as square.
INSTANTIATE_TEST_SUITE_P(Pictures, ResolutionTest,
                         ::testing::Values(ViewCase{"Canvas", 3.6f, 1920, 1080, {6.4f, 3.6f}},
                                           ViewCase{"FourByThree", 5, 1024, 768, {6.6667f, 5}},
                                           ViewCase{"Portrait", 3.6f, 1080, 1920, {2.025f, 3.6f}},
                                           ViewCase{"NoPicture", 4, 0, 0, {4, 4}}),
                         testnames::IndexAnd([](const ViewCase& c) { return c.name; }));

}  // namespace
}  // namespace game
