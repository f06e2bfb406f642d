#include "engine/animation/components/SkeletonDataCache.h"

#include "engine/animation/SkeletonJson.h"
#include "engine/animation/components/ResourceCache.h"

namespace engine {
namespace {

// The skeletons share their weapon families' animation files: each is read once.
ResourceCache<AnimationFile>& AnimationFiles() {
    static ResourceCache<AnimationFile> cache("animation file", &SkeletonJson::LoadAnimationFileResource);
    return cache;
}

std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view resourcePath) {
    return SkeletonJson::LoadResource(resourcePath,
                                      [](std::string_view path) { return AnimationFiles().Get(path); });
}

ResourceCache<SkeletonData>& Cache() {
    static ResourceCache<SkeletonData> cache("skeleton data", &LoadSkeleton);
    return cache;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(std::string_view resourcePath) {
    return Cache().Get(resourcePath);
}

void SkeletonDataCache::Clear() {
    Cache().Clear();
    AnimationFiles().Clear();
}

}  // namespace engine
