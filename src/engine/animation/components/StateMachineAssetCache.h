#pragma once

// The process-wide cache of state machine assets by resource path ("StateMachines/blade"). Main
// thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineAsset.h"

namespace engine {

class StateMachineAssetCache {
  public:
    /// The shared asset of `resourcePath`, parsed on first use; null with a log line naming the path
    /// when the file is missing or broken, with its faults in `errors` when given (an Animator refuses null
    /// and keeps its asset).
    static std::shared_ptr<const StateMachineAsset> Get(std::string_view resourcePath,
                                                        std::vector<std::string>* errors = nullptr);
    /// Forgets every entry (tests, a content reload); assets already handed out stay valid.
    static void Clear();
};

}  // namespace engine
