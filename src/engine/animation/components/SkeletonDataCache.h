#pragma once

// The process-wide cache of skeleton data by resource path ("Skeletons/enemy3"). Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
  public:
    /// The shared data of `resourcePath`, parsed on first use; null with a log line naming the path
    /// when the file is missing or broken, with its faults in `errors` when given (a SkeletonAnimation given
    /// null shows nothing).
    static std::shared_ptr<const SkeletonData> Get(std::string_view resourcePath,
                                                   std::vector<std::string>* errors = nullptr);
    /// Forgets every entry (tests, a content reload); data already handed out stays valid.
    static void Clear();
};

}  // namespace engine
