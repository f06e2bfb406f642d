#pragma once

// The process-wide cache of skeleton data by resource path ("Skeletons/enemy3"), and of the
// animation files the skeletons share. Main thread only.

#include <memory>
#include <string_view>

#include "engine/animation/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
  public:
    /// The shared data of `resourcePath`, parsed on first use; null with a log line naming the path
    /// when the file is missing or broken (a SkeletonAnimation given null shows nothing).
    static std::shared_ptr<const SkeletonData> Get(std::string_view resourcePath);
    /// Forgets every entry (tests, a content reload); data already handed out stays valid.
    static void Clear();
};

}  // namespace engine
