/*
 * Checks a process-wide cache that turns an icon name into a shape read from a JSON file under the
 * current resource root. Each test writes icon.json into a temporary folder, asks for "icon" and
 * then changes the file or the root to see whether the cache reads again. A successful read is
 * kept per folder, while a failed one is not kept and reports its reason through the error string.
 */
#include "engine/render/VectorShapeCache.h"

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"

namespace {

constexpr const char* kTriangle = R"({"parts":[{"points":[0,0,1,0,0.5,1],"fill":"#336699"}]})";
constexpr const char* kSquare = R"({"parts":[{"points":[0,0,1,0,1,1,0,1],"fill":"#FFFFFF"}]})";

class VectorShapeCacheTest : public ::testing::Test {
  protected:
    // The cache is static, so a shape cached under the same name by an earlier test has to be
    // dropped before this one starts.
    VectorShapeCacheTest() {
        engine::Resources::SetRoot(folder.Path());
        engine::VectorShapeCache::Clear();
    }
    // This body runs before the members are destroyed, so the root stops pointing at the temporary
    // folder while that folder object still exists.
    ~VectorShapeCacheTest() override {
        engine::Resources::SetRoot("");
        engine::VectorShapeCache::Clear();
    }
    void Write(const engine::testing::TempFolder& root, const char* text) {
        ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(root / "icon.json", text));
    }

    engine::testing::TempFolder folder;
    std::string error;
};

TEST_F(VectorShapeCacheTest, AShapeIsReadOnceAndHandedOutAgain) {
    Write(folder, kTriangle);
    const auto first = engine::VectorShapeCache::Get("icon", error);
    ASSERT_NE(first, nullptr) << error;
    // The file is not read a second time: its new text is not seen.
    Write(folder, kSquare);
    // The triangle's three points, not the square's four, show that the answer came from memory.
    const auto again = engine::VectorShapeCache::Get("icon", error);
    EXPECT_EQ(again, first);
    ASSERT_EQ(again->parts.size(), 1u);
    EXPECT_EQ(again->parts[0].points.size(), 3u);
}

TEST_F(VectorShapeCacheTest, AnotherAssetsFolderReadsItsOwnFile) {
    Write(folder, kTriangle);
    ASSERT_NE(engine::VectorShapeCache::Get("icon", error), nullptr) << error;
    engine::testing::TempFolder other;
    Write(other, kSquare);
    // Only the root changes here and Clear is not called, so the cache itself has to tell the two
    // folders apart: four points mean the second file was read.
    engine::Resources::SetRoot(other.Path());
    const auto shape = engine::VectorShapeCache::Get("icon", error);
    ASSERT_NE(shape, nullptr) << error;
    EXPECT_EQ(shape->parts[0].points.size(), 4u);
}

TEST_F(VectorShapeCacheTest, AMissingOrBrokenFileNamesItselfAndIsReadAgainOnceMended) {
    EXPECT_EQ(engine::VectorShapeCache::Get("icon", error), nullptr);
    EXPECT_EQ(error, folder / "icon.json" + ": cannot be read");
    // Four numbers make only two corners, too few for a shape, so the error has to name both the
    // file and the "points" field.
    Write(folder, R"({"parts":[{"points":[0,0,1,0],"fill":"#336699"}]})");
    EXPECT_EQ(engine::VectorShapeCache::Get("icon", error), nullptr);
    EXPECT_NE(error.find(folder / "icon.json" + ": "), std::string::npos) << error;
    EXPECT_NE(error.find("points"), std::string::npos) << error;
    Write(folder, kTriangle);
    EXPECT_NE(engine::VectorShapeCache::Get("icon", error), nullptr) << error;
}

}  // namespace
