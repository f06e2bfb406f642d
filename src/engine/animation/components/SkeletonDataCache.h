#pragma once

// The process-wide cache of skeleton data by resource path ("Skeletons/enemy3"), and of the
// animation and skin files the skeletons share. Safe to call from several threads (start-up reads the
// files side by side).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonJson.h"

namespace engine {

class SkeletonDataCache {
  public:
    /// The shared data of `resourcePath`, parsed on first use; null with a log line naming the path
    /// when the file is missing or broken, with its faults in `errors` when given (a SkeletonAnimation given
    /// null shows nothing).
    static std::shared_ptr<const SkeletonData> Get(std::string_view resourcePath,
                                                   std::vector<std::string>* errors = nullptr);
    /// The shared animation file of `resourcePath` ("Animations/blade"), as the skeletons that
    /// list it get it; null, with its faults in `errors` when given, when it cannot be used.
    static std::shared_ptr<const AnimationFile> GetAnimationFile(std::string_view resourcePath,
                                                                 std::vector<std::string>* errors = nullptr);
    /// The shared skin file of `resourcePath` ("Skins/Weapons"), likewise.
    static std::shared_ptr<const SkinFile> GetSkinFile(std::string_view resourcePath,
                                                       std::vector<std::string>* errors = nullptr);
    /// Forgets every entry (tests, a content reload); data already handed out stays valid.
    static void Clear();
};

}  // namespace engine
