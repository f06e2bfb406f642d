#include "engine/animation/components/SkeletonDataCache.h"

#include "engine/animation/SkeletonJson.h"
#include "engine/animation/components/ResourceCache.h"

namespace engine {
namespace {

ResourceCache<SkeletonData>& Cache() {
    static ResourceCache<SkeletonData> cache("skeleton data", &SkeletonJson::LoadResource);
    return cache;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(std::string_view resourcePath,
                                                           std::vector<std::string>* errors) {
    return Cache().Get(resourcePath, errors);
}

void SkeletonDataCache::Clear() {
    Cache().Clear();
}

}  // namespace engine
