#pragma once

// A scene component that places its object on a named bone of the SkeletonAnimation on a parent
// object, every frame after that skeleton advanced: the object's world position becomes the bone's
// world position, and its rotation the direction of the bone's x axis in its parent's own frame,
// before the parent's scale. So under a fighter facing left (negative x scale) a bone pointing
// forward gives 0 degrees, and the fighter's mirror carries the object's children and collider
// offsets onto the bone as drawn. Hit-zone and strike colliders ride on such objects.

#include <cstdint>
#include <string>

#include "engine/animation/components/AnimationSystem.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/animation/components/SkeletonLink.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class BoneColliders;

class BoneFollower : public ComponentOf<BoneFollower> {
  public:
    BoneFollower() = default;
    /// Follows `boneName`; with `followRotation` false only the position follows.
    explicit BoneFollower(std::string boneName, bool followRotation = true);
    /// Copies the settings (bone, rotation flag) for a template copy; the skeleton is looked up again.
    BoneFollower(const BoneFollower& other);
    ~BoneFollower() override;

    void Awake() override;
    void OnDestroy() override;

    const std::string& boneName() const { return boneName_; }
    void SetBoneName(std::string boneName);
    bool followRotation() const { return followRotation_; }
    void SetFollowRotation(bool follow) { followRotation_ = follow; }

    /// The followed skeleton: the nearest SkeletonAnimation on the parent or its ancestors (looked
    /// up again when the object's parent changes), or null.
    SkeletonAnimation* skeletonAnimation();

    /// Moves the object to the bone. An unknown bone is logged once (per skeleton data) and the
    /// object stays where it is. Called by the scene's animation stage, unless a `BoneColliders`
    /// on the parent places the object.
    void Follow();
    /// The index of the followed bone in `skeleton`, or -1 when it has none (logged once per
    /// skeleton data).
    /// Inline: a fighter's zone pass asks for each zone every frame.
    int BoneIndexIn(const Skeleton& skeleton) {
        return skeleton.DataPtr() == resolvedData_ ? bone_ : ResolveBone(skeleton);
    }
    /// The pass placing this object instead of `Follow`, or null.
    const BoneColliders* placedBy() const { return placedBy_; }

    std::uint64_t creationOrder() const { return order_.value(); }

    /// The world direction `axis` in the frame of a parent turned by `parentDegrees` with world
    /// scale `parentScale`: turned back, then divided by the scale, as `GameObject::SetPosition`
    /// carries a position.
    static Vector2 AxisInParentFrame(Vector2 axis, float parentDegrees, Vector2 parentScale) {
        // A parent facing left (negative x scale) takes the mirror off again, so its own scale
        // mirrors the object, its children and its collider offsets back onto the drawn bone.
        if (parentDegrees != 0) axis = TurnedBack(axis, parentDegrees);
        return {parentScale.x != 0 ? axis.x / parentScale.x : axis.x,
                parentScale.y != 0 ? axis.y / parentScale.y : axis.y};
    }
    /// The direction of `axis` in degrees, in (-180, 180].
    static float DegreesOf(Vector2 axis);

  private:
    friend class BoneColliders;

    std::string Where() const;
    /// Looks the bone up in a skeleton's data met for the first time.
    int ResolveBone(const Skeleton& skeleton);
    /// `axis` turned by `-degrees`.
    static Vector2 TurnedBack(Vector2 axis, float degrees);

    std::string boneName_;
    bool followRotation_ = true;
    CreationOrder order_;

    SkeletonLink skeleton_;
    const GameObject* boundParent_ = nullptr;
    std::shared_ptr<const SkeletonData> resolvedData_;  // the data `bone_` was looked up in
    int bone_ = -1;
    bool reportedNoSkeleton_ = false;
    BoneColliders* placedBy_ = nullptr;
};

}  // namespace engine
