#pragma once

// The process-wide cache of state machine assets by resource path ("StateMachines/blade"). Main
// thread only.

#include <memory>
#include <string_view>

#include "engine/animation/StateMachineAsset.h"

namespace engine {

class StateMachineAssetCache {
  public:
    /// The shared asset of `resourcePath`, parsed on first use; null with a log line naming the path
    /// when the file is missing or broken (an Animator refuses null and keeps its asset).
    static std::shared_ptr<const StateMachineAsset> Get(std::string_view resourcePath);
    /// Forgets every entry (tests, a content reload); assets already handed out stay valid.
    static void Clear();
};

}  // namespace engine
