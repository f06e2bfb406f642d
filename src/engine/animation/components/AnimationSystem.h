#pragma once

// The animation stage of one scene: each frame, with the frame's scaled seconds, every active
// Animator takes its triggers, then every active SkeletonAnimation advances (its callbacks run
// there), then every active BoneFollower moves to its bone. Each kind runs in creation order.
// At 0 seconds (paused) nothing advances and no callback runs: triggers wait, poses hold, and
// only the skeleton roots and followers track their objects.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Animator;
class BoneColliders;
class BoneFollower;
class Scene;
class SkeletonAnimation;

/// A number taken at construction, and a fresh one for a copy: the order components were made in.
class CreationOrder {
  public:
    CreationOrder() : value_(Next()) {}
    CreationOrder(const CreationOrder&) : value_(Next()) {}
    CreationOrder& operator=(const CreationOrder&) { return *this; }
    std::uint64_t value() const { return value_; }

  private:
    static std::uint64_t Next() {
        static std::uint64_t next = 0;
        return ++next;
    }
    std::uint64_t value_;
};

class AnimationSystem {
  public:
    /// The scene's system, made and registered as its Animation stage hook on first use. It lives
    /// as long as that hook (the scene's life).
    static AnimationSystem& For(Scene& scene);
    /// The scene's system, or null when none was made.
    static AnimationSystem* Find(const Scene& scene);

    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// Components join when they awake and leave when destroyed (they call these themselves).
    void Add(Animator& animator);
    void Add(SkeletonAnimation& skeleton);
    void Add(BoneFollower& follower);
    void Add(BoneColliders& pass);
    void Remove(Animator& animator);
    void Remove(SkeletonAnimation& skeleton);
    void Remove(BoneFollower& follower);
    void Remove(BoneColliders& pass);

    /// One frame's animation stage over `seconds` of scaled time (the stage hook calls it).
    void Run(float seconds);

  private:
    explicit AnimationSystem(const Scene& scene) : scene_(&scene) {}

    template <class T>
    struct Members {
        std::vector<T*> items;    // ascending creation order
        std::vector<T*> running;  // this frame's copy: callbacks may add members meanwhile
    };
    template <class T>
    static void Insert(Members<T>& members, T& item);
    template <class T>
    static std::vector<T*>& Snapshot(Members<T>& members);

    const Scene* scene_;
    Members<Animator> animators_;
    Members<SkeletonAnimation> skeletons_;
    Members<BoneFollower> followers_;
    Members<BoneColliders> passes_;
};

}  // namespace engine
