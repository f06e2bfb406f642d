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

// And their weapons' skin files.
ResourceCache<SkinFile>& SkinFiles() {
    static ResourceCache<SkinFile> cache("skin file", &SkeletonJson::LoadSkinFileResource);
    return cache;
}

// A broken animation or skin file's own faults go with the skeleton's, so its file and field are
// named.
std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view resourcePath,
                                                 std::vector<std::string>* errors) {
    return SkeletonJson::LoadResource(
        resourcePath, errors, [errors](std::string_view path) { return AnimationFiles().Get(path, errors); },
        [errors](std::string_view path) { return SkinFiles().Get(path, errors); });
}

ResourceCache<SkeletonData>& Cache() {
    static ResourceCache<SkeletonData> cache("skeleton data", &LoadSkeleton);
    return cache;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(std::string_view resourcePath,
                                                           std::vector<std::string>* errors) {
    return Cache().Get(resourcePath, errors);
}

std::shared_ptr<const AnimationFile> SkeletonDataCache::GetAnimationFile(std::string_view resourcePath,
                                                                         std::vector<std::string>* errors) {
    return AnimationFiles().Get(resourcePath, errors);
}

std::shared_ptr<const SkinFile> SkeletonDataCache::GetSkinFile(std::string_view resourcePath,
                                                               std::vector<std::string>* errors) {
    return SkinFiles().Get(resourcePath, errors);
}

void SkeletonDataCache::Clear() {
    Cache().Clear();
    AnimationFiles().Clear();
    SkinFiles().Clear();
}

}  // namespace engine
