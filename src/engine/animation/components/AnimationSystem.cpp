/*
 * Runs a scene's animation components in a fixed order of kinds, from one system per scene that is
 * found through a process-wide map. The map holds plain pointers; the stage hook's lambda owns the
 * system, whose destructor removes the map entry. Each kind is kept sorted by creation order and
 * run from a copy, so callbacks may add members during the loop.
 */
#include "engine/animation/components/AnimationSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/BoneColliders.h"
#include "engine/animation/components/BoneFollower.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::unordered_map<const Scene*, AnimationSystem*>& Systems() {
    static std::unordered_map<const Scene*, AnimationSystem*> systems;
    return systems;
}

}  // namespace

AnimationSystem& AnimationSystem::For(Scene& scene) {
    if (AnimationSystem* found = Find(scene)) return *found;
    // The hook owns the system, so it goes with the scene's hooks.
    std::shared_ptr<AnimationSystem> system(new AnimationSystem(scene));
    Systems()[&scene] = system.get();
    scene.AddStageHook(Scene::Stage::Animation, [system](float seconds) { system->Run(seconds); });
    return *system;
}

AnimationSystem* AnimationSystem::Find(const Scene& scene) {
    auto it = Systems().find(&scene);
    return it != Systems().end() ? it->second : nullptr;
}

// Without this, a later scene at the same address would find a dangling pointer.
AnimationSystem::~AnimationSystem() {
    Systems().erase(scene_);
}

// Places by creation order, not by call order: with 2, 5 and 9 present, 6 goes before 9. A second
// Add of the same item does nothing.
template <class T>
void AnimationSystem::Insert(Members<T>& members, T& item) {
    auto& items = members.items;
    if (std::find(items.begin(), items.end(), &item) != items.end()) return;
    const auto at =
        std::upper_bound(items.begin(), items.end(), item.creationOrder(),
                         [](std::uint64_t order, const T* t) { return order < t->creationOrder(); });
    items.insert(at, &item);
}

// Refills a kept vector, so its capacity is reused. A member added while its own kind runs waits
// for the next frame; one of a later kind can still run in this one.
template <class T>
std::vector<T*>& AnimationSystem::Snapshot(Members<T>& members) {
    members.running.assign(members.items.begin(), members.items.end());
    return members.running;
}

void AnimationSystem::Add(Animator& animator) {
    Insert(animators_, animator);
}
void AnimationSystem::Add(SkeletonAnimation& skeleton) {
    Insert(skeletons_, skeleton);
}
void AnimationSystem::Add(BoneFollower& follower) {
    Insert(followers_, follower);
}
void AnimationSystem::Add(BoneColliders& pass) {
    Insert(passes_, pass);
}
void AnimationSystem::Remove(Animator& animator) {
    std::erase(animators_.items, &animator);
}
void AnimationSystem::Remove(SkeletonAnimation& skeleton) {
    std::erase(skeletons_.items, &skeleton);
}
void AnimationSystem::Remove(BoneFollower& follower) {
    std::erase(followers_.items, &follower);
}
void AnimationSystem::Remove(BoneColliders& pass) {
    std::erase(passes_.items, &pass);
}

void AnimationSystem::Run(float seconds) {
    // Destruction waits for the end of the frame, so the members copied here stay alive throughout.
    const float dt = seconds > 0 ? seconds : 0;
    // A negative or NaN input has become 0 by now, and the animators are then skipped so that
    // triggers are not used up while paused.
    if (dt > 0) {
        for (Animator* animator : Snapshot(animators_))
            if (animator->isActiveAndEnabled()) animator->Tick();
    }
    for (SkeletonAnimation* skeleton : Snapshot(skeletons_))
        if (skeleton->isActiveAndEnabled()) skeleton->Advance(dt);
    for (BoneFollower* follower : Snapshot(followers_))
        if (follower->isActiveAndEnabled()) follower->Follow();
    for (BoneColliders* pass : Snapshot(passes_))
        if (pass->isActiveAndEnabled()) pass->Place();
}

}  // namespace engine
