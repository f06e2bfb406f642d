// Skeletons that share the animations of animation files, and change some of their timelines.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/animation/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"
#include "support/CaseNames.h"
#include "support/SharedFilesFromMemory.h"

namespace engine {
namespace {

using json::Json;

// Names "hand" before "arm": the skeleton below has them the other way round.
constexpr const char* kSharedFile = R"({"animations": [
  {"name": "idle", "duration": 1, "bones": [
    {"bone": "hand", "rotate": [[0, 10], [1, 20]]},
    {"bone": "arm", "rotate": [[0, 5]], "translate": [[0, 0, 0], [0.5, 0.1, 0.2]]}]},
  {"name": "swing", "duration": 0.5, "bones": [{"bone": "arm", "rotate": [[0, 0], [0.5, 90]]}],
   "events": [{"name": "attack", "time": 0.25}]}
]})";

// The arm comes before the hand here but after it in the shared file, so bones have to be matched
// by name, not by their order. The change to "idle" keeps the key times 0 and 0.5 but ends at
// (0.3, 0.4) where the file ends at (0.1, 0.2), which tells the tests whose keys they are looking
// at.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "hand", "parent": "arm"}],
  "slots": [],
  "animationFiles": ["Animations/blade"],
  "animations": [{"name": "wave", "duration": 1, "bones": [{"bone": "hand", "rotate": [[0, 1]]}]}],
  "animationChanges": [{"name": "idle", "bones": [{"bone": "arm", "translate": [[0, 0, 0], [0.5, 0.3, 0.4]]}]}]
})";

class AnimationFileTest : public testfiles::SharedFilesTest {
  protected:
    void SetUp() override {
        SharedFilesTest::SetUp();
        // Stored under the very path that kSkeleton lists; a test can add further files to the map
        // before it loads.
        animationFiles["Animations/blade"] = kSharedFile;
    }
};

// Takes the first timeline that matches both bone and property, or null when there is none. The
// pointer leads into the animation's own vector, so it holds only while the animation lives and
// its timelines stay as they are.
const Timeline* Find(const Animation& animation, int bone, BoneProperty property) {
    for (const Timeline& t : animation.timelines)
        if (t.bone == bone && t.property == property) return &t;
    return nullptr;
}

TEST_F(AnimationFileTest, SkeletonTakesTheFilesAnimationsOnItsOwnBonesWithItsChanges) {
    const auto data = Load(Json::parse(kSkeleton));
    ASSERT_NE(data, nullptr);
    const int arm = data->FindBone("arm"), hand = data->FindBone("hand");

    const Animation* swing = data->FindAnimation("swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(swing->duration, 0.5f);
    ASSERT_EQ(swing->events.size(), 1u);
    ASSERT_EQ(swing->timelines.size(), 1u);
    EXPECT_EQ(swing->timelines[0].bone, arm);
    // The values leave out the times: the keys [0, 0] and [0.5, 90] become {0, 90}.
    EXPECT_EQ(swing->timelines[0].keys->values, (std::vector<float>{0, 90}));
    ASSERT_NE(data->FindAnimation("wave"), nullptr);  // its own, beside the shared ones

    // The change replaces the arm's translation in place; the arm's rotation and the hand stay shared.
    const Animation& idle = *data->FindAnimation("idle");
    // Three is the file's own count: hand rotation, arm rotation, arm translation. A change
    // appended instead of put in place would make four.
    ASSERT_EQ(idle.timelines.size(), 3u);
    EXPECT_EQ(idle.timelines[0].bone, hand);
    EXPECT_EQ(idle.timelines[0].keys->values, (std::vector<float>{10, 20}));
    EXPECT_EQ(Find(idle, arm, BoneProperty::Rotate)->keys->values, (std::vector<float>{5}));
    EXPECT_EQ(&idle.timelines[2], Find(idle, arm, BoneProperty::Translate));
    // A translation has two numbers a key, so its two keys flatten to four values.
    EXPECT_EQ(idle.timelines[2].keys->values, (std::vector<float>{0, 0, 0.3f, 0.4f}));
}

// Skeletons of two builds hold the keys they do not change once between them, not a copy each.
TEST_F(AnimationFileTest, SkeletonsListingOneFileShareTheKeysTheyDoNotChange) {
    const auto files = testfiles::SharedFilesFromMemory(animationFiles, &SkeletonJson::LoadAnimationFile);
    const auto shared = files("Animations/blade");
    // Both loads get the one file read above, whatever path they ask for, so the skeletons differ
    // only in what loading does with it.
    const auto load = [&](const Json& skeleton) {
        return SkeletonJson::Load(skeleton.dump(), "Skeletons/fighter.json", nullptr,
                                  [&](std::string_view) { return shared; });
    };
    Json plain = Json::parse(kSkeleton);
    plain.erase("animationChanges");
    const auto changed = load(Json::parse(kSkeleton));
    const auto unchanged = load(plain);
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(unchanged, nullptr);
    const int arm = changed->FindBone("arm"), hand = changed->FindBone("hand");
    const Animation& a = *changed->FindAnimation("idle");
    const Animation& b = *unchanged->FindAnimation("idle");
    // These compare the key pointers, not the numbers: a copy with equal values would fail.
    EXPECT_EQ(Find(a, hand, BoneProperty::Rotate)->keys, Find(b, hand, BoneProperty::Rotate)->keys);
    EXPECT_EQ(Find(a, arm, BoneProperty::Rotate)->keys, Find(b, arm, BoneProperty::Rotate)->keys);
    // The changed translation needs keys of its own. Writing the new values into the shared ones
    // would also move the arm of the unchanged skeleton, which must still read 0.1 and 0.2.
    EXPECT_NE(Find(a, arm, BoneProperty::Translate)->keys, Find(b, arm, BoneProperty::Translate)->keys);
    EXPECT_EQ(Find(b, arm, BoneProperty::Translate)->keys->values, (std::vector<float>{0, 0, 0.1f, 0.2f}));
}

TEST_F(AnimationFileTest, AChangeForABoneTheFileDoesNotMoveIsAddedToTheAnimation) {
    Json skeleton = Json::parse(kSkeleton);
    // This replaces the whole bone list of the change to "idle", so the arm's translation is no
    // longer changed. The file has no timeline for the root, so there is nothing to replace and
    // one has to be added.
    skeleton["animationChanges"][0]["bones"] = Json::parse(R"([{"bone": "root", "rotate": [[0, 45]]}])");
    const auto data = Load(skeleton);
    ASSERT_NE(data, nullptr);
    const Timeline* root = Find(*data->FindAnimation("idle"), data->FindBone("root"), BoneProperty::Rotate);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->keys->values, (std::vector<float>{45}));
}

using testfiles::RefusalCase;

// The parameter comes through WithParamInterface because AnimationFileTest is already a gtest
// Test; TestWithParam would bring in a second Test base.
class AnimationFileRefusalTest : public AnimationFileTest,
                                 public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AnimationFileRefusalTest, RefusesTheSkeletonNamingItsFileAndField) {
    // Added for every case, though just one of them lists it: "sweep" moves a bone 'tail' that
    // kSkeleton lacks.
    animationFiles["Animations/tailed"] = R"({"animations": [{"name": "sweep", "duration": 1,
        "bones": [{"bone": "tail", "rotate": [[0, 1]]}]}]})";
    ExpectRefused(Json::parse(kSkeleton), GetParam());
}

// Each case names a place in kSkeleton, the JSON text to put there and the message expected. Index
// 1 of animationFiles is one past the single entry, so that case lists the same file twice, and
// "idle" is the first name to repeat. The late key at 2 is refused because "idle" lasts 1 second,
// a duration the change takes from the file and may not set itself.
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimationFileRefusalTest,
    ::testing::Values(
        RefusalCase{
            "missing file", "/animationFiles/0", R"("Animations/none")",
            "field 'animationFiles[0]' names animation file 'Animations/none', which could not be read"},
        RefusalCase{"not a path", "/animationFiles/0", "7", "field 'animationFiles[0]' must be a string"},
        RefusalCase{
            "bone the skeleton lacks", "/animationFiles/0", R"("Animations/tailed")",
            "field 'animationFiles[0]' names animation file shared/Animations/tailed.json, which moves "
            "bone 'tail' this skeleton does not have"},
        RefusalCase{
            "file given twice", "/animationFiles/1", R"("Animations/blade")",
            "field 'animationFiles[1]' names animation file shared/Animations/blade.json, which repeats "
            "animation 'idle'"},
        RefusalCase{"own animation repeats a shared one", "/animations/0/name", R"("swing")",
                    "field 'animations[0].name' repeats the name 'swing'"},
        RefusalCase{
            "change of an unknown animation", "/animationChanges/0/name", R"("dance")",
            "field 'animationChanges[0].name' names animation 'dance', which this skeleton does not have"},
        RefusalCase{"change past the animation's end", "/animationChanges/0/bones/0/translate/1/0", "2",
                    "field 'animationChanges[0].bones[0].translate[1][0]' must be a time"},
        RefusalCase{"change of an unknown bone", "/animationChanges/0/bones/0/bone", R"("elbow")",
                    "field 'animationChanges[0].bones[0].bone' names unknown bone 'elbow'"},
        RefusalCase{"change of the duration", "/animationChanges/0/duration", "2",
                    "field 'animationChanges[0].duration' is not a known field"}),
    testnames::IndexAnd([](const RefusalCase& c) { return c.name; }));

// The skeleton that lists a broken file is refused too, saying which of its files it could not read.
TEST_F(AnimationFileTest, ABrokenAnimationFileNamesItsOwnFileAndField) {
    // The duration of 0 has to be reported twice: by the file, with the field inside it, and by
    // the skeleton, with the entry of animationFiles that led there.
    ExpectBrokenFileRefused(&SkeletonJson::LoadAnimationFile, animationFiles, "Animations/blade",
                            R"({"animations": [{"name": "idle", "duration": 0}]})",
                            "field 'animations[0].duration' must be a positive", Json::parse(kSkeleton),
                            "field 'animationFiles[0]' names animation file 'Animations/blade'");
}

}  // namespace
}  // namespace engine
