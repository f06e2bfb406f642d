/*
 * Checks that the two static asset caches hand out one object per resource path, and that a
 * fighter built from a failed load stays empty. The fixture points the resource root at a
 * temporary folder and empties both caches around each test. A test writes JSON files below that
 * root, or leaves them out, then asks for them by path and reads the result and the log.
 */
#include "engine/animation/components/SkeletonDataCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/animation/components/FighterFixture.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

class CacheTest : public test::FighterTest {
  protected:
    void SetUp() override {
        test::FighterTest::SetUp();
        Resources::SetRoot(assets_.Path());
        SkeletonDataCache::Clear();
        StateMachineAssetCache::Clear();
    }
    // The caches and the root are process-wide, so a later test could otherwise be answered with
    // entries loaded from this test's folder.
    void TearDown() override {
        SkeletonDataCache::Clear();
        StateMachineAssetCache::Clear();
        Resources::SetRoot("");
        test::FighterTest::TearDown();
    }
    // Adds the extension that lookups leave out: "Skeletons/good" is written to
    // Skeletons/good.json. The folders come first because an ofstream does not create them, and
    // the temporary stream is closed by the end of its statement, before a lookup reads the file.
    void Write(const std::string& resourcePath, const std::string& text) {
        const std::filesystem::path file = assets_ / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    testing::TempFolder assets_;
};

// Both caches: one shared object per path; a missing or broken file gives null and a line naming it.
TEST_F(CacheTest, SharesByPathAndReportsMissingOrBrokenFiles) {
    const struct {
        const char* folder;
        const char* goodText;
        // Reduces both result types to a plain address, so one loop can compare identity for
        // either cache.
        std::function<const void*(std::string_view)> get;
    } caches[] = {
        {"Skeletons", test::kFighterSkeleton,
         [](std::string_view p) { return SkeletonDataCache::Get(p).get(); }},
        {"StateMachines", test::kBladeMachine,
         [](std::string_view p) { return StateMachineAssetCache::Get(p).get(); }},
    };
    for (const auto& cache : caches) {
        SCOPED_TRACE(cache.folder);
        const std::string folder = cache.folder;
        Write(folder + "/good", cache.goodText);
        // The text stops inside an open array, so the file exists but does not parse.
        Write(folder + "/broken", R"({ "bones": [ )");
        const void* first = cache.get(folder + "/good");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cache.get(folder + "/good"), first);
        for (const std::string name : {"missing", "broken"}) {
            Log::Clear();
            EXPECT_EQ(cache.get(folder + "/" + name), nullptr);
            EXPECT_TRUE(Log::Contains("'" + folder + "/" + name + "' could not be loaded")) << name;
        }
    }
}

// A fighter given what a failed load returns shows nothing and plays nothing, without crashing.
TEST_F(CacheTest, FighterWithMissingContentShowsNothing) {
    GameObject& fighter = scene_.CreateGameObject("enemy");
    fighter.AddComponent<Animator>(StateMachineAssetCache::Get("StateMachines/none"));
    SkeletonAnimation& skeleton =
        fighter.AddComponent<SkeletonAnimation>(SkeletonDataCache::Get("Skeletons/none"));
    fighter.AddComponent<BoneFollower>("hand");
    Frames(3);
    // Starts with two shapes, so the empty check proves that the call clears the vector; an empty
    // one would pass even if nothing were done.
    std::vector<DrawShape> shapes(2);
    skeleton.CollectDrawShapes(shapes);
    EXPECT_TRUE(shapes.empty());
    EXPECT_TRUE(Log::Contains("skeleton animation on 'enemy': no skeleton data"));
    EXPECT_TRUE(Log::Contains("animator on 'enemy': no state machine asset"));
}

}  // namespace
}  // namespace engine
