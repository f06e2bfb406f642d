/*
 * Checks SkeletonJson::Load from both sides: the shared sample must load to the bones, slots,
 * skins and animations its text describes, and damaged text must give null together with messages.
 * Each broken case starts from the same sample, changes the value at one JSON pointer and loads
 * the result, so a table row pairs one fault with the message it must cause. The messages are
 * looked for in the caller's error list and in the log, which the fixture empties before each
 * test.
 */
#include "engine/animation/SkeletonJson.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/SampleContent.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using json::Json;

class SkeletonJsonTest : public ::testing::Test {
  protected:
    // The log is reached through static calls, so a line left by an earlier test could satisfy
    // Log::Contains here if it were not cleared first.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

TEST_F(SkeletonJsonTest, LoadsBonesSlotsSkinsAndAnimations) {
    auto data = test::SampleSkeleton();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->bones.size(), 4u);
    // Parent names become indices into bones: "hand" is bone 3 and its parent "arm" is bone 2.
    EXPECT_EQ(data->bones[3].parent, 2);
    EXPECT_EQ(data->bones[1].y, 1.f);
    // The sample gives root no scale, so this is the default of 1, not 0.
    EXPECT_EQ(data->bones[0].scaleX, 1.f);
    EXPECT_EQ(data->slots[1].bone, data->FindBone("hand"));
    EXPECT_EQ(data->DefaultSkin().name, "default");
    // Find takes a slot index with the attachment name; slot 0 is "body".
    const Attachment* body = data->DefaultSkin().Find(0, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->points.size(), 4u);
    // A six-digit colour gets full alpha: "#336699" loads as 33, 66, 99, FF.
    EXPECT_EQ(body->fill, (Rgba{0x33, 0x66, 0x99, 0xFF}));
    ASSERT_TRUE(body->outline.has_value());
    // The body has an outline but no outlineWidth, so a positive width has to come from the
    // loader.
    EXPECT_GT(body->outlineWidth, 0.f);
    const Attachment* circle = data->DefaultSkin().Find(1, "weapon");
    ASSERT_NE(circle, nullptr);
    // A circle is stored as a polygon of at least 12 corners. Its centre is (0, 0), so a corner's
    // distance from the origin is the radius, 0.1.
    EXPECT_GE(circle->points.size(), 12u);
    EXPECT_NEAR(std::hypot(circle->points[3].x, circle->points[3].y), 0.1f, 1e-6f);
    // With eight digits the last pair is the alpha: "#FFFFFF80" gives 0x80.
    EXPECT_EQ(circle->fill.a, 0x80);
    const Animation* loop = data->FindAnimation("loop");
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->events.size(), 3u);
    EXPECT_EQ(loop->events[0].name, "begin");  // sorted by time
    const Animation* curves = data->FindAnimation("curves");
    // The arm's rotate and scale keys make one timeline each, rotate first.
    ASSERT_EQ(curves->timelines.size(), 2u);
    // A key's curve shapes the segment that starts at that key, so "stepped" on key 0 covers 0 to
    // 1 s and "ease" on key 1 covers 1 to 2 s.
    EXPECT_EQ(curves->timelines[0].keys->curves[0], Curve::Stepped);
    EXPECT_EQ(curves->timelines[0].keys->curves[1], Curve::Ease);
}

struct BrokenCase {
    const char* pointer;  // JSON pointer into the sample whose value is replaced
    const char* value;    // replacement JSON
    const char* fault;    // expected fragment of the message
};

class SkeletonJsonBrokenTest : public SkeletonJsonTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SkeletonJsonBrokenTest, RefusesWithFileAndPath) {
    Json sample = Json::parse(test::kSampleSkeleton);
    // Writing through a pointer replaces a value or adds a missing member. The "colour" case
    // relies on the adding, as does the one that puts a polygon beside the circle.
    sample[Json::json_pointer(GetParam().pointer)] = Json::parse(GetParam().value);
    std::vector<std::string> errors;
    EXPECT_EQ(SkeletonJson::Load(sample.dump(), "fighters/blade.json", &errors), nullptr);
    // Fatal on failure, because the lines below read errors[0].
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("fighters/blade.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().fault), std::string::npos) << errors[0];
    EXPECT_TRUE(Log::Contains(GetParam().fault));
}

// Messages give the place in the pointer's terms: /bones/1/parent is reported as bones[1].parent.
// The key time cases mark the limits: 1.5 lies past the 1 s duration, and 0.5 for key 2 equals key
// 1's time, so equal times are refused as well as earlier ones.
INSTANTIATE_TEST_SUITE_P(
    Faults, SkeletonJsonBrokenTest,
    ::testing::Values(
        BrokenCase{"/slots/1/bone", R"("hnd")", "field 'slots[1].bone' names unknown bone 'hnd'"},
        BrokenCase{"/bones/1/parent", R"("arm")",
                   "field 'bones[1].parent' names bone 'arm', which must come before"},
        BrokenCase{"/bones/2/parent", R"("shoulder")",
                   "field 'bones[2].parent' names unknown bone 'shoulder'"},
        BrokenCase{"/bones/3/name", R"("arm")", "field 'bones[3].name' repeats the name 'arm'"},
        BrokenCase{"/animations/0/bones/0/bone", R"("elbow")",
                   "field 'animations[0].bones[0].bone' names unknown bone 'elbow'"},
        BrokenCase{"/skins/1/attachments/0/slot", R"("shield")",
                   "field 'skins[1].attachments[0].slot' names unknown slot 'shield'"},
        BrokenCase{"/slots/0/attachment", R"("cape")", "field 'slots[0].attachment' names attachment 'cape'"},
        BrokenCase{"/bones/0/colour", R"("red")", "field 'bones[0].colour' is not a known field"},
        BrokenCase{"/bones/0/x", R"("left")", "field 'bones[0].x' must be a finite number"},
        BrokenCase{"/animations/0/duration", "0", "field 'animations[0].duration' must be a positive"},
        BrokenCase{"/animations/0/bones/0/rotate/1/0", "1.5",
                   "field 'animations[0].bones[0].rotate[1][0]' must be a time"},
        BrokenCase{"/animations/0/bones/0/rotate/2/0", "0.5",
                   "rotate[2][0]' must be later than the key before it"},
        BrokenCase{"/animations/0/bones/0/rotate/1", "[0.5]",
                   "field 'animations[0].bones[0].rotate[1]' must be [time, value]"},
        BrokenCase{"/animations/2/bones/0/rotate/0/2", R"("bouncy")", "rotate[0][2]' must be \"linear\""},
        BrokenCase{"/animations/0/events/0/time", "3", "field 'animations[0].events[0].time' must be a time"},
        BrokenCase{"/skins/0/attachments/0/fill", R"("blue")",
                   "field 'skins[0].attachments[0].fill' must be a colour"},
        BrokenCase{"/skins/0/attachments/0/polygon", "[0, 0, 1, 1]",
                   "must hold x, y pairs of at least 3 corners"},
        BrokenCase{"/skins/0/attachments/1/polygon", "[0, 0, 1, 0, 1, 1]",
                   "circle' must not be given beside polygon"},
        BrokenCase{"/skins/0/attachments/1/circle", "[0, 0, -1]", "with radius > 0"},
        BrokenCase{"/slots", "{}", "field 'slots' must be an array"}),
    testnames::IndexAnd([](const BrokenCase& c) { return c.pointer; }));

TEST_F(SkeletonJsonTest, RefusesTextThatIsNotJsonAndMissingMembers) {
    std::vector<std::string> errors;
    EXPECT_EQ(SkeletonJson::Load("{\"bones\": [", "broken.json", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.json"), std::string::npos);
    EXPECT_EQ(SkeletonJson::Load(R"({"bones": []})", "noslots.json", &errors), nullptr);
    // The same vector served the load before, so a count of one shows that Load replaces old
    // errors instead of adding to them.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("field 'slots' is missing"), std::string::npos);
}

}  // namespace
}  // namespace engine
