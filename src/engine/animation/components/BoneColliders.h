#pragma once

// Places a skeleton object's bone-following children and their colliders in one pass a frame,
// reading each bone once and writing the shapes straight in the object's own body frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/components/AnimationSystem.h"
#include "engine/animation/components/SkeletonLink.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/scene/Component.h"

namespace engine {

class BoneFollower;

/// On an object with a `SkeletonAnimation` (and usually a `Rigidbody2D`): every direct child whose
/// `BoneFollower` follows this skeleton with rotation is placed here instead of by the follower,
/// to the same local pose. A collider on such a child, carried by this object's rigidbody, gets
/// its shape from the bone: centre = bone origin + the offset along the bone (mirrored with the
/// object's facing) - the object's position, x axis along the bone, in the body's frame. A fighter's
/// hit zones and strike boxes ride this way. Children are gathered again when their number changes
/// or a follower or collider goes. The shapes move as soon as the bones are posed, not at the next
/// step.
class BoneColliders : public ComponentOf<BoneColliders>, private ShapePlacer {
  public:
    BoneColliders() = default;
    /// A template copy gathers its own children.
    BoneColliders(const BoneColliders& other);
    ~BoneColliders() override;

    void Awake() override;
    /// Switched off, it hands its children back to their followers and their colliders to their
    /// own following; switched on, it takes them again at the next frame.
    void OnDisable() override;
    void OnDestroy() override;

    /// Places the children and shapes from the skeleton's pose now. Called by the scene's
    /// animation stage after the skeletons advanced.
    void Place();

    /// The followers placed here now (gathered at the last `Place`).
    std::size_t placedCount() const { return zones_.size(); }

    std::uint64_t creationOrder() const { return order_.value(); }

  private:
    friend class BoneFollower;

    struct Zone {
        BoneFollower* follower;
        Collider2D* collider;  // null when the child has none
    };

    /// This object's skeleton animation (looked up again after it goes), or null.
    SkeletonAnimation* Bound();
    /// Takes over the followers (and their colliders) of the children now.
    void Gather(SkeletonAnimation& skeleton);
    /// Hands every follower and collider back to its own following.
    void ReleaseAll();
    /// A follower placed here is going: gather again before the next placing.
    void Forget(const BoneFollower& follower);
    void ColliderGone(const Collider2D& collider) override;

    CreationOrder order_;
    std::vector<Zone> zones_;
    SkeletonLink skeleton_;  // the one the zones were gathered for
    std::size_t seenChildren_ = 0;
    bool stale_ = true;
};

}  // namespace engine
