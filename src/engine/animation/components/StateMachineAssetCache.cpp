/*
 * Puts one shared resource cache behind static calls, with parsing left to the asset's own loader.
 */
#include "engine/animation/components/StateMachineAssetCache.h"

#include "engine/animation/components/ResourceCache.h"

namespace engine {
namespace {

ResourceCache<StateMachineAsset>& Cache() {
    // Built on the first call, so callers need no set-up order; `Get` and `Clear` reach this same
    // instance.
    static ResourceCache<StateMachineAsset> cache("state machine", &StateMachineAsset::LoadResource);
    return cache;
}

}  // namespace

std::shared_ptr<const StateMachineAsset> StateMachineAssetCache::Get(std::string_view resourcePath,
                                                                     std::vector<std::string>* errors) {
    return Cache().Get(resourcePath, errors);
}

void StateMachineAssetCache::Clear() {
    Cache().Clear();
}

}  // namespace engine
