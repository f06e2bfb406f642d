#pragma once

// Skeletons loaded with their shared animation and skin files taken from texts in memory rather
// than from resources.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"

namespace testfiles {

/// The file of `files` at a resource path, parsed by `parse` and named "shared/<path>.json" in
/// messages; null for a path `files` does not hold. `files` must outlive the function.
template <class File>
std::function<std::shared_ptr<const File>(std::string_view)> SharedFilesFromMemory(
    const std::map<std::string, std::string>& files,
    std::shared_ptr<const File> (*parse)(std::string_view, std::string_view, std::vector<std::string>*)) {
    return [&files, parse](std::string_view path) -> std::shared_ptr<const File> {
        const auto it = files.find(std::string(path));
        if (it == files.end()) return nullptr;
        return parse(it->second, "shared/" + it->first + ".json", nullptr);
    };
}

/// A skeleton with one value replaced, and the fault its load must give.
struct RefusalCase {
    const char* name;
    const char* pointer;  ///< JSON pointer into the skeleton whose value is replaced
    const char* value;    ///< replacement JSON
    const char* fault;    ///< expected fragment of the skeleton's first message
};

/// A quiet log, and skeletons ("Skeletons/fighter.json" in messages) whose shared files are the
/// texts in `animationFiles` and `skinFiles` by resource path.
class SharedFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    std::shared_ptr<const engine::SkeletonData> Load(const engine::json::Json& skeleton,
                                                     std::vector<std::string>* errors = nullptr) {
        return engine::SkeletonJson::Load(
            skeleton.dump(), "Skeletons/fighter.json", errors,
            SharedFilesFromMemory(animationFiles, &engine::SkeletonJson::LoadAnimationFile),
            SharedFilesFromMemory(skinFiles, &engine::SkeletonJson::LoadSkinFile));
    }
    /// Expects `skeleton` with the case's value in place to be refused, its first fault naming the
    /// skeleton's file and holding the case's fault.
    void ExpectRefused(engine::json::Json skeleton, const RefusalCase& refusal) {
        skeleton[engine::json::Json::json_pointer(refusal.pointer)] =
            engine::json::Json::parse(refusal.value);
        std::vector<std::string> errors;
        EXPECT_EQ(Load(skeleton, &errors), nullptr);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("Skeletons/fighter.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(refusal.fault), std::string::npos) << errors[0];
    }

    /// Expects `parse` to refuse `text` with one fault, "shared/file.json: " followed by `fault`,
    /// and `skeleton`, which lists the file at `path` of `files`, to be refused with a log line
    /// holding `listed`.
    template <class File>
    void ExpectBrokenFileRefused(std::shared_ptr<const File> (*parse)(std::string_view, std::string_view,
                                                                      std::vector<std::string>*),
                                 std::map<std::string, std::string>& files, const std::string& path,
                                 const std::string& text, const std::string& fault,
                                 const engine::json::Json& skeleton, const std::string& listed) {
        files[path] = text;
        std::vector<std::string> errors;
        EXPECT_EQ(parse(text, "shared/file.json", &errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("shared/file.json: " + fault), std::string::npos) << errors[0];
        engine::Log::Clear();
        EXPECT_EQ(Load(skeleton), nullptr);
        EXPECT_TRUE(engine::Log::Contains(listed));
    }

    std::map<std::string, std::string> animationFiles;
    std::map<std::string, std::string> skinFiles;
};

}  // namespace testfiles
