/*
 * Checks the text form of vector shapes in both directions: a shape is written, compared with the
 * exact expected text, read back and written again. A table of faulty texts then goes through the
 * reader one by one, and each must yield no shape and an error that mentions the field or rule at
 * fault. Files of this form are compared character by character here, so a change of spacing,
 * number format or field order breaks the first test.
 */
#include "engine/render/VectorShapeJson.h"

#include <gtest/gtest.h>

#include "engine/render/Colour.h"

namespace {

TEST(VectorShapeJsonTest, WritesAndReadsBackTheSameShape) {
    engine::VectorShape shape{"icon", {}};
    shape.parts.push_back(
        {{{0, 0}, {1, 0}, {0.5f, 0.25f}}, engine::Hex(0x336699), engine::kOutlineColour, 3});
    // Alpha 128 is 80 in hexadecimal, which gives "#FFFFFF80"; the opaque part above is written
    // without an alpha pair. With no outline, both outline fields are left out.
    shape.parts.push_back(
        {{{0.1f, 0.1f}, {0.2f, 0.1f}, {0.2f, 0.2f}}, engine::Hex(0xffffff, 128), std::nullopt, 0});
    const std::string text = engine::VectorShapeToJson(shape);
    EXPECT_EQ(
        text,
        "{\"parts\":[\n"
        "{\"points\":[0,0,1,0,0.5,0.25],\"fill\":\"#336699\",\"outline\":\"#16141C\",\"outlineWidth\":3},\n"
        "{\"points\":[0.1,0.1,0.2,0.1,0.2,0.2],\"fill\":\"#FFFFFF80\"}\n"
        "]}\n");
    std::string error;
    const std::optional<engine::VectorShape> back = engine::VectorShapeFromJson("icon", text, error);
    ASSERT_TRUE(back.has_value()) << error;
    ASSERT_EQ(back->parts.size(), 2u);
    EXPECT_EQ(back->parts[0].points.size(), 3u);
    EXPECT_EQ(back->parts[1].fill.a, 128);
    EXPECT_FALSE(back->parts[1].outline.has_value());
    // Writing the shape again and comparing texts covers the coordinates and colours not checked
    // one by one above.
    EXPECT_EQ(engine::VectorShapeToJson(*back), text);
}

struct BadShape {
    const char* name;
    const char* text;
    const char* names;  // what the error must mention
};

// The first field becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. OddCoordinates has seven numbers, which leaves the last x without a y.
const BadShape kBad[] = {
    {"NotJson", "{", "JSON"},
    {"NoParts", "{}", "parts"},
    {"TwoCorners", R"({"parts":[{"points":[0,0,1,1],"fill":"#000000"}]})", "points"},
    {"OddCoordinates", R"({"parts":[{"points":[0,0,1,1,0,1,0],"fill":"#000000"}]})", "points"},
    {"FarOutside", R"({"parts":[{"points":[0,0,9,1,0,1],"fill":"#000000"}]})", "outside"},
    {"BadFill", R"({"parts":[{"points":[0,0,1,1,0,1],"fill":"red"}]})", "fill"},
    {"NegativeOutline",
     R"({"parts":[{"points":[0,0,1,1,0,1],"fill":"#000000","outline":"#000000","outlineWidth":-1}]})",
     "outlineWidth"},
};

class BadVectorShapeTest : public ::testing::TestWithParam<BadShape> {};

TEST_P(BadVectorShapeTest, IsRefusedNamingTheField) {
    std::string error;
    EXPECT_FALSE(engine::VectorShapeFromJson("x", GetParam().text, error).has_value());
    EXPECT_NE(error.find(GetParam().names), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Texts, BadVectorShapeTest, ::testing::ValuesIn(kBad),
                         [](const ::testing::TestParamInfo<BadShape>& p) { return p.param.name; });

}  // namespace
